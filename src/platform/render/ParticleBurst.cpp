/*
 * Play adds particles with random velocity and lifetime; OnFrame moves them and erases those that
 * have reached their lifetime.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>

#include "platform/Engine.h"

namespace qv {

void ParticleBurst::Play() {
  Random& random = engine().random;
  particles_.reserve(particles_.size() + static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    Particle p;
    // The default direction 90 and spread 360 give angles from -90 to 270, the full circle.
    const float angle = direction + random.Range(-spread * 0.5f, spread * 0.5f);
    p.velocity = Vec2{random.Range(speedMin, speedMax), 0}.Rotated(angle);
    p.lifetime = random.Range(lifetimeMin, lifetimeMax);
    particles_.push_back(p);
  }
}

void ParticleBurst::OnFrame() {
  if (particles_.empty()) return;
  const float dt = engine().clock.deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity is updated before position, so each step moves at the new speed.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace qv
