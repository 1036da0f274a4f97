/*
 * Plays bursts from one emitter setup and checks their launch ranges, fall, end and repeatability.
 * Time advances by running the scene's frame calls, so a test calls Play first and then steps.
 * Particles draw on the engine's random source, so seeding it alike before each Play repeats the
 * burst.
 */
#include "platform/render/ParticleBurst.h"

#include "render/RenderFixture.h"

namespace qv::test {
namespace {

class ParticleBurstTest : public RenderFixture {
 protected:
  ParticleBurst& Emitter() {
    auto& burst = *Widget("Burst", {0, 0}, {10, 10}).AddComponent<ParticleBurst>();
    burst.count = 50;
    burst.lifetimeMin = 0.5f;
    burst.lifetimeMax = 1.0f;
    burst.speedMin = 100;
    burst.speedMax = 300;
    burst.direction = 90;
    burst.spread = 60;
    burst.gravity = 600;
    return burst;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene().RunFrameCalls();
  }
};

TEST_F(ParticleBurstTest, ABurstFliesWithinItsConeFallsAndDiesOnTime) {
  ParticleBurst& burst = Emitter();
  burst.Play();
  ASSERT_EQ(burst.particles().size(), 50u);
  for (const auto& p : burst.particles()) {
    EXPECT_GE(p.velocity.Length(), 100 - 1e-3);
    EXPECT_LE(p.velocity.Length(), 300 + 1e-3);
    // The spread of 60 is the whole cone, 30 degrees either side of 90; cos 30 is 0.866, so a
    // speed of 200 needs at least 173.2 upward.
    EXPECT_GE(p.velocity.y, p.velocity.Length() * 0.866f - 1e-3);  // within 30 degrees of straight up
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1.0f);
  }
  const float firstVy = burst.particles()[0].velocity.y;
  Steps(15);  // a quarter second
  EXPECT_NEAR(burst.particles()[0].velocity.y, firstVy - 600 * 0.25f, 1e-2);
  // Holds even for the slowest launch, about 86.6 upward: 86.6 * 0.25 - 0.5 * 600 * 0.25 * 0.25
  // leaves about 2.9.
  EXPECT_GT(burst.particles()[0].position.y, 0);
  EXPECT_NEAR(burst.SizeOf(burst.particles()[0]),
              burst.startSize + (burst.endSize - burst.startSize) * burst.particles()[0].progress(), 1e-4);
  // With the 15 before, 61 steps of a sixtieth pass the 1.0 second maximum.
  Steps(46);  // past the longest lifetime
  EXPECT_FALSE(burst.isPlaying());
}

TEST_F(ParticleBurstTest, TheSameSeedMakesTheSameBurst) {
  ParticleBurst& burst = Emitter();
  engine().random.Seed(7);
  burst.Play();
  // A copy, so the values outlast Stop and the next Play.
  const auto first = burst.particles();
  burst.Stop();
  EXPECT_FALSE(burst.isPlaying());
  engine().random.Seed(7);
  burst.Play();
  ASSERT_EQ(burst.particles().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(burst.particles()[i].velocity, first[i].velocity);
    EXPECT_EQ(burst.particles()[i].lifetime, first[i].lifetime);
  }
  burst.Play();  // a second burst joins the first
  EXPECT_EQ(burst.particles().size(), 2 * first.size());
}

}  // namespace
}  // namespace qv::test
