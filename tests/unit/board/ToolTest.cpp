// The shared helpers: the coin that flies to the counter (its copy, path,
// timing, fade and end), the routine that starts it, colour parsing and alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "board/tool.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "support/SceneFileFixture.h"

namespace qv::test {
namespace {

constexpr int kFlySteps = 60;   // 1 s
constexpr int kFadeSteps = 12;  // 0.2 s
constexpr const char* kCoin = "Prefabs/Coin";
const Color kCoinTint = *Color::ParseHtml("#FFD040");

// A coin template that catches the pointer, and a counter to fly to: placed
// and scaled off the identity, with children already, so that world and
// local positions and the sibling order all show.
class ToolTest : public SceneFileFixture {
 protected:
  ToolTest() {
    // The template is written before anything asks for kCoin by path; its raycastTarget starts
    // true so that a copy with it false shows the switch was made.
    WriteResource("Prefabs/Coin.json", R"({ "object": { "name": "Coin", "components": [
      { "type": "RectTransform", "size": [60, 60] },
      { "type": "Image", "color": "#FFD040", "raycastTarget": true } ] } })");
    parent_ = &scene_->CreateObject("Counter");
    parent_->SetLocalPosition({100, 200});
    // With an offset of (100, 200) and a scale of 2, the world start (-150, -400) is (-125, -300)
    // in the counter's space, so mixing up world and local positions fails the checks.
    parent_->SetLocalScale(2);
    scene_->CreateObject("Icon", parent_);
    scene_->CreateObject("Amount", parent_);
  }

  // The flying copy: the counter's child after its own two.
  GameObject* Flying() const { return parent_->childCount() > 2 ? parent_->Child(2) : nullptr; }

  static void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
  }
  // Takes the curve from the engine's own default ease, so the expected values part of the way
  // along follow that default.
  float Eased(float t) const { return EaseAt(engine_.tweens().defaultEase(), t); }

  GameObject* parent_ = nullptr;
  int arrivals_ = 0;
  const Vec2 from_{-150, -400};
  const Vec2 to_{90, 560};
};

TEST_F(ToolTest, TheFlyingCoinStartsEnlargedOnTopAndIgnoresThePointer) {
  tool::PlayGetRewardAnim(kCoin, parent_, from_, to_, [this] { ++arrivals_; });
  // A Ref tests false once its object is destroyed, so the coin's end can be checked later without
  // touching a dead object.
  const Ref<GameObject> coin = Flying();
  ASSERT_TRUE(coin);
  EXPECT_EQ(parent_->childCount(), 3u);
  EXPECT_EQ(coin->name(), "Coin");
  ExpectNear(coin->worldPosition(), from_);
  EXPECT_EQ(coin->localScale(), (Vec2{1.5f, 1.5f}));
  const Image* image = coin->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->color, kCoinTint);
  EXPECT_EQ(arrivals_, 0);
}

TEST_F(ToolTest, TheCoinArrivesAfterOneSecondThenFadesShrinksAndGoes) {
  tool::PlayGetRewardAnim(kCoin, parent_, from_, to_, [this] { ++arrivals_; });
  const Ref<GameObject> coin = Flying();
  ASSERT_TRUE(coin);
  const Ref<Image> image = coin->GetComponent<Image>();

  Steps(kFlySteps / 2);
  ExpectNear(coin->worldPosition(), from_ + (to_ - from_) * Eased(0.5f));
  // 30 + 29 = 59 steps: one short of the second, so the action must not have run yet.
  Steps(kFlySteps / 2 - 1);
  EXPECT_EQ(arrivals_, 0);
  Steps(1);
  EXPECT_EQ(arrivals_, 1);
  ExpectNear(coin->worldPosition(), to_);
  EXPECT_EQ(coin->localScale(), (Vec2{1.5f, 1.5f}));

  Steps(kFadeSteps / 2);
  // The fade mixes the tint toward white at half alpha, over the same ease as the scale. Red is 1
  // at both ends, so only green, blue and alpha can show the progress.
  const Color half = Color::Lerp(kCoinTint, {1, 1, 1, 0.5f}, Eased(0.5f));
  EXPECT_NEAR(image->color.g, half.g, 0.001f);
  EXPECT_NEAR(image->color.b, half.b, 0.001f);
  EXPECT_NEAR(image->color.a, half.a, 0.001f);
  EXPECT_NEAR(coin->localScale().x, 1.5f - 0.5f * Eased(0.5f), 0.001f);
  // Step 11 of 12. With a linear ease alpha would still be 0.5 / 12, about 0.04, from its end, so
  // the 0.01 tolerance needs a default ease that slows down near its end.
  Steps(kFadeSteps / 2 - 1);
  ASSERT_TRUE(coin);
  EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
  EXPECT_NEAR(coin->localScale().x, 1, 0.01f);
  ExpectNear(coin->worldPosition(), to_);
  // The twelfth fade step completes the fade and destroys the copy; the action is not run a second
  // time.
  Steps(1);
  EXPECT_FALSE(coin);
  EXPECT_EQ(parent_->childCount(), 2u);
  EXPECT_EQ(arrivals_, 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ToolTest, WithNoParentTheCoinFliesAtTheSceneRoot) {
  const size_t before = scene_->root().childCount();
  tool::PlayGetRewardAnim(kCoin, nullptr, from_, to_, {});
  ASSERT_EQ(scene_->root().childCount(), before + 1);
  const Ref<GameObject> coin = scene_->root().Child(before);
  EXPECT_EQ(coin->localPosition(), from_);
  Steps(kFlySteps + kFadeSteps);
  EXPECT_FALSE(coin);
}

// Through the routine, as the board starts it.
TEST_F(ToolTest, DiamondAnimStartsTheFlyAtItsFirstStepAndEndsAFrameLater) {
  // The call only starts the routine; the copy is made when the routine first steps, which leaves
  // a moment in which the fly can still be cancelled.
  const RoutineId routine = tool::DiamondAnim(kCoin, parent_, 1, from_, to_, [this] { ++arrivals_; });
  ASSERT_NE(routine, 0u);
  EXPECT_TRUE(engine_.routines.IsRunning(routine));
  EXPECT_EQ(Flying(), nullptr);
  Steps(1);
  ASSERT_NE(Flying(), nullptr);
  EXPECT_TRUE(engine_.routines.IsRunning(routine));
  Steps(1);
  EXPECT_FALSE(engine_.routines.IsRunning(routine));
  // 1 + 1 + 57 = 59 steps so far, and the coin arrives on the next: the step in which the routine
  // starts the fly already counts toward its 60.
  Steps(kFlySteps - 3);
  EXPECT_EQ(arrivals_, 0);
  Steps(1);  // one second after the first step
  EXPECT_EQ(arrivals_, 1);
  ExpectNear(Flying()->worldPosition(), to_);
  // One coin, one arrival.
  EXPECT_EQ(parent_->childCount(), 3u);
  Steps(kFadeSteps);
  EXPECT_EQ(arrivals_, 1);
  EXPECT_EQ(parent_->childCount(), 2u);
}

struct MissingCase {
  const char* name;
  const char* coinTemplate;
};

TEST_F(ToolTest, AMissingTemplateMakesNothingAndNeverRunsTheAction) {
  const MissingCase cases[] = {{"none set", ""}, {"no such file", "Prefabs/NoSuchCoin"}};
  const size_t rootChildren = scene_->root().childCount();
  for (const MissingCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tool::InstanObj(row.coinTemplate, parent_), nullptr);
    tool::PlayGetRewardAnim(row.coinTemplate, parent_, from_, to_, [this] { ++arrivals_; });
    const RoutineId routine = tool::DiamondAnim(row.coinTemplate, parent_, 1, from_, to_, [this] { ++arrivals_; });
    // Two seconds is well past the 1.2 s of a whole fly, so an arrival that is merely late is
    // caught too.
    Steps(2 * kFlySteps);
    EXPECT_FALSE(engine_.routines.IsRunning(routine));
    EXPECT_EQ(parent_->childCount(), 2u);
    EXPECT_EQ(scene_->root().childCount(), rootChildren);
    EXPECT_EQ(arrivals_, 0);
  }
}

// Whatever ends the routine before its first step cancels the fly.
enum class Cancel { StopHandle, DestroyOwner, DestroyParent };

TEST_F(ToolTest, EndingTheRoutineBeforeItsFirstStepCancelsTheFly) {
  const std::pair<const char*, Cancel> cases[] = {
      {"stopped", Cancel::StopHandle}, {"owner destroyed", Cancel::DestroyOwner}, {"parent destroyed", Cancel::DestroyParent}};
  for (const auto& [name, cancel] : cases) {
    SCOPED_TRACE(name);
    // Made anew for each row, because two of the cases destroy one of these objects.
    GameObject& counter = scene_->CreateObject("Counter");
    GameObject& board = scene_->CreateObject("Board");
    Component* owner = board.AddComponent<Image>();
    // Taken with the counter and the board both in place: destroying either one lowers it by 1,
    // stopping by handle leaves it unchanged, and a stray coin at the root would raise it.
    const size_t rootChildren = scene_->root().childCount();
    const Ref<GameObject> parent = &counter;
    // The last argument ties the routine to a component: when that component's object goes, the
    // routine goes with it.
    const RoutineId routine = tool::DiamondAnim(kCoin, &counter, 1, from_, to_, [this] { ++arrivals_; }, owner);
    switch (cancel) {
      case Cancel::StopHandle: engine_.routines.Stop(routine); break;
      case Cancel::DestroyOwner: scene_->DestroyImmediate(board); break;
      case Cancel::DestroyParent: scene_->DestroyImmediate(counter); break;
    }
    Steps(2 * kFlySteps);
    EXPECT_FALSE(engine_.routines.IsRunning(routine));
    if (parent) {
      EXPECT_EQ(parent->childCount(), 0u);
    }
    EXPECT_EQ(scene_->root().childCount(), rootChildren - (cancel == Cancel::StopHandle ? 0u : 1u));
    EXPECT_EQ(arrivals_, 0);
  }
}

TEST_F(ToolTest, AnOwnerGoneBeforeTheArrivalSkipsTheAction) {
  GameObject& board = scene_->CreateObject("Board");
  const RoutineId routine =
      tool::DiamondAnim(kCoin, parent_, 1, from_, to_, [this] { ++arrivals_; }, board.AddComponent<Image>());
  Steps(kFlySteps / 2);
  // The routine has already ended, so from here on the owner can only be checked at the arrival
  // itself.
  EXPECT_FALSE(engine_.routines.IsRunning(routine));
  scene_->Destroy(board);
  Steps(kFlySteps / 2);
  ASSERT_NE(Flying(), nullptr);
  ExpectNear(Flying()->worldPosition(), to_);
  Steps(kFadeSteps);
  EXPECT_EQ(arrivals_, 0);
  EXPECT_EQ(Flying(), nullptr);
}

struct ColorCase {
  const char* text;
  Color expected;
  bool error;
};

TEST_F(ToolTest, HexcolorTofloatParsesHtmlColoursAndFallsBackToWhite) {
  // 0x80 is 128, hence 128 / 255; three digits are doubled, so #0F0 is #00FF00. A missing #, a
  // digit outside 0-9 and A-F, or a count of five digits gives white and one error.
  const ColorCase cases[] = {
      {"#FF0000", {1, 0, 0, 1}, false},
      {"#00ff80", {0, 1, 128.0f / 255, 1}, false},
      {"#33669980", {0.2f, 0.4f, 0.6f, 128.0f / 255}, false},
      {"#0F0", {0, 1, 0, 1}, false},
      {"black", {0, 0, 0, 1}, false},
      {"FF0000", Color::White(), true},
      {"#GG0000", Color::White(), true},
      {"#12345", Color::White(), true},
      {"", Color::White(), true},
  };
  for (const ColorCase& row : cases) {
    SCOPED_TRACE(row.text);
    const Color got = tool::HexcolorTofloat(row.text);
    EXPECT_NEAR(got.r, row.expected.r, 1e-6f);
    EXPECT_NEAR(got.g, row.expected.g, 1e-6f);
    EXPECT_NEAR(got.b, row.expected.b, 1e-6f);
    EXPECT_NEAR(got.a, row.expected.a, 1e-6f);
    // The whole text is compared, with its leading space, so any rewording of the message has to
    // be made here too.
    EXPECT_EQ(Errors(), row.error ? std::vector<std::string>{" error color translate faild"} : std::vector<std::string>{});
    engine_.log.ClearCaptured();
  }
}

struct AlphaCase {
  float alpha;
  Color expected;
  const char* error;  // none for an accepted alpha
};

TEST_F(ToolTest, ChangeAlphaKeepsTheColourOrRejectsTheAlpha) {
  const Color tint{0.25f, 0.5f, 0.75f, 0.9f};
  // NaN compares false with every number, so a test for alpha < 0 or alpha > 1 would let it
  // through; its row requires it to be rejected like the others. Both ends, 0 and 1, are accepted.
  const AlphaCase cases[] = {
      {0, {0.25f, 0.5f, 0.75f, 0}, nullptr},
      {0.4f, {0.25f, 0.5f, 0.75f, 0.4f}, nullptr},
      {1, {0.25f, 0.5f, 0.75f, 1}, nullptr},
      {-0.5f, {0, 0, 0, 0}, "tool.ChangeAlpha error parma alpha = -0.5"},
      {1.5f, {0, 0, 0, 0}, "tool.ChangeAlpha error parma alpha = 1.5"},
      {255, {0, 0, 0, 0}, "tool.ChangeAlpha error parma alpha = 255"},
      {std::numeric_limits<float>::quiet_NaN(), {0, 0, 0, 0}, "tool.ChangeAlpha error parma alpha = nan"},
  };
  for (const AlphaCase& row : cases) {
    SCOPED_TRACE(row.alpha);
    EXPECT_EQ(tool::ChangeAlpha(tint, row.alpha), row.expected);
    EXPECT_EQ(Errors(), row.error ? std::vector<std::string>{row.error} : std::vector<std::string>{});
    engine_.log.ClearCaptured();
  }
}

TEST_F(ToolTest, SetLocalPositionChangesOneLocalCoordinate) {
  GameObject& child = scene_->CreateObject("Child", parent_);
  child.SetLocalPosition({3, 4});
  tool::SetLocalPositionX(child, -20);
  EXPECT_EQ(child.localPosition(), (Vec2{-20, 4}));
  tool::SetLocalPositionY(child, 55);
  EXPECT_EQ(child.localPosition(), (Vec2{-20, 55}));
  // The parent's offset and scale apply: 100 + 2 * -20 = 60 and 200 + 2 * 55 = 310.
  EXPECT_EQ(child.worldPosition(), (Vec2{60, 310}));
}

}  // namespace
}  // namespace qv::test
