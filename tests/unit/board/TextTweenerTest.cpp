// The frame-driven scale pulse: one step a frame, turning round one step past
// each bound, timed by the loop's steps of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/TextTweener.h"
#include "support/EngineFixture.h"
#include "unit/board/BoardSceneFixture.h"

namespace qv::test {
namespace {

// The tweener sits on "Hint" and pulses its child "Label", so the object that
// is shown and the object that is scaled can be told apart.
class TextTweenerTest : public EngineFixture {
 protected:
  TextTweenerTest() {
    GameObject& hint = scene_->CreateObject("Hint");
    label_ = &scene_->CreateObject("Label", &hint);
    tweener_ = hint.AddComponent<TextTweener>();
    tweener_->m_Object = label_;
    SetBounds(1, 1.2f, 0.02f);
  }

  void SetBounds(float min, float max, float step) {
    tweener_->m_MinValue = min;
    tweener_->m_MaxValue = max;
    tweener_->m_ChangeValue = step;
  }
  GameObject& hint() const { return tweener_->gameObject(); }
  float LabelScale() const { return label_->localScale().x; }
  void ExpectLabelScale(float expected) const {
    EXPECT_NEAR(label_->localScale().x, expected, 1e-4f);
    EXPECT_NEAR(label_->localScale().y, expected, 1e-4f);
  }

  GameObject* label_ = nullptr;
  TextTweener* tweener_ = nullptr;
};

struct PulseCase {
  const char* name;
  float min;
  float max;
  float step;
  std::vector<float> scales;  // the label's scale after each frame
};

const PulseCase kPulses[] = {
    {"rises first, overshoots both bounds by one step", 1, 1.2f, 0.02f,
     {1.02f, 1.04f, 1.06f, 1.08f, 1.10f, 1.12f, 1.14f, 1.16f, 1.18f, 1.20f, 1.22f,         // up past 1.2
      1.20f, 1.18f, 1.16f, 1.14f, 1.12f, 1.10f, 1.08f, 1.06f, 1.04f, 1.02f, 1.00f, 0.98f,  // down past 1
      1.00f, 1.02f}},
    {"a negative step falls first", 0.5f, 1.5f, -0.25f,
     {0.75f, 0.5f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 1.5f, 1.25f, 1.0f}},
    {"equal bounds still swing a step either side", 1, 1, 0.5f, {1.5f, 1.0f, 0.5f, 1.0f, 1.5f, 1.0f}},
};

TEST_F(TextTweenerTest, EndlessPulseMovesOneStepAFrame) {
  for (const PulseCase& pulse : kPulses) {
    SCOPED_TRACE(pulse.name);
    SetBounds(pulse.min, pulse.max, pulse.step);
    tweener_->Show(-1, 0);
    for (size_t frame = 0; frame < pulse.scales.size(); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame + 1));
      Step();
      ExpectLabelScale(pulse.scales[frame]);
      EXPECT_TRUE(tweener_->m_PlayState);
    }
    EXPECT_EQ(hint().localScale(), (Vec2{1, 1}));
  }
}

TEST_F(TextTweenerTest, ShowRestartsFromScaleOne) {
  tweener_->Show(-1, 0);
  Steps(7);
  ExpectLabelScale(1.14f);
  tweener_->Show(-1, 0);
  Step();
  ExpectLabelScale(1.02f);
}

TEST_F(TextTweenerTest, TimedShowWaitsForTheDelayAndEndsAfterItsTime) {
  label_->SetLocalScale(0.7f);
  hint().SetActive(false);
  tweener_->Show(2, 0.5f);
  EXPECT_TRUE(hint().activeSelf());

  Steps(30);  // 0.5 s: the delay counts from Show, so nothing has pulsed yet
  ExpectLabelScale(0.7f);
  EXPECT_FALSE(tweener_->m_PlayState);
  EXPECT_EQ(tweener_->m_Timer, 0);

  // A timed pulse shows the scale each step starts from: 1, then 1.02.
  Step();
  EXPECT_TRUE(tweener_->m_PlayState);
  ExpectLabelScale(1.0f);
  Step();
  ExpectLabelScale(1.02f);

  int pulsed = 2;
  while (tweener_->m_PlayState && pulsed < 200) {
    Step();
    if (tweener_->m_PlayState) ++pulsed;
  }
  // 120 steps of 1/60 s add up to just under 2 in floats, so a 121st runs;
  // that last one leaves the scale where the next step would have started.
  EXPECT_EQ(pulsed, 121);
  EXPECT_GE(tweener_->m_Timer, 2.0f);
  EXPECT_EQ(LabelScale(), tweener_->m_Value);
  ExpectLabelScale(1.02f);

  Steps(90);
  ExpectLabelScale(1.02f);
  EXPECT_TRUE(hint().activeInHierarchy());
  EXPECT_TRUE(tweener_->m_Play);
  EXPECT_FALSE(tweener_->m_PlayState);
}

struct HaltCase {
  const char* name;
  void (*halt)(TextTweener&);
  bool shown;
  bool play;
};

const HaltCase kHalts[] = {
    {"Stop keeps it shown", [](TextTweener& t) { t.Stop(); }, true, false},
    {"Hide keeps the pulse armed", [](TextTweener& t) { t.Hide(); }, false, true},
    {"Init stops and hides", [](TextTweener& t) { t.Init(); }, false, false},
};

TEST_F(TextTweenerTest, EachHaltFreezesTheScale) {
  for (const HaltCase& halt : kHalts) {
    SCOPED_TRACE(halt.name);
    tweener_->Show(-1, 0);
    Steps(3);
    halt.halt(*tweener_);
    Steps(5);
    ExpectLabelScale(1.06f);
    EXPECT_EQ(hint().activeSelf(), halt.shown);
    EXPECT_EQ(tweener_->m_Play, halt.play);
  }
}

TEST_F(TextTweenerTest, PlayResumesAStoppedPulseWithTheScaleAndTimeItHad) {
  tweener_->Show(0.5f, 0);  // 30 steps of pulsing
  Steps(3);
  ExpectLabelScale(1.04f);
  tweener_->Stop();
  Steps(60);
  EXPECT_NEAR(tweener_->m_Timer, 3.0f / 60, 1e-6f);
  tweener_->Play();
  Step();
  ExpectLabelScale(1.06f);
  int pulsed = 1;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    if (tweener_->m_PlayState) ++pulsed;
  }
  EXPECT_EQ(pulsed, 27);  // the 30 steps less the three before the stop
}

TEST_F(TextTweenerTest, WithoutATargetItPulsesItsOwnObject) {
  GameObject& own = scene_->CreateObject("Banner");
  auto* banner = own.AddComponent<TextTweener>();
  banner->m_MaxValue = 1.5f;
  banner->m_ChangeValue = 0.1f;
  banner->Show(-1, 0);
  Steps(2);
  EXPECT_NEAR(own.localScale().x, 1.2f, 1e-5f);
}

using TextTweenerSceneTest = BoardSceneFixture;

TEST_F(TextTweenerSceneTest, TheSceneSetsTheBoundsAndTheTarget) {
  WriteResource("Scenes/Hint.json", R"({ "objects": [
    { "name": "Hint", "components": [ { "type": "TextTweener", "m_Object": "@Hint/Label",
        "m_MinValue": 0.9, "m_MaxValue": 1.1, "m_ChangeValue": 0.01, "m_Value": 1, "m_Play": true,
        "m_Time": 3, "m_Delay": 0.25 } ],
      "children": [ { "name": "Label", "components": [ { "type": "Text", "text": "Tap to shoot" } ] } ] } ] })");

  ASSERT_TRUE(LoadScene("Scenes/Hint")) << FirstError();
  const auto* hint = scene_->FindComponent<TextTweener>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->m_Object.get(), scene_->FindByPath("Hint/Label"));
  EXPECT_FLOAT_EQ(hint->m_MinValue, 0.9f);
  EXPECT_FLOAT_EQ(hint->m_MaxValue, 1.1f);
  EXPECT_FLOAT_EQ(hint->m_ChangeValue, 0.01f);
  EXPECT_TRUE(hint->m_Play);
  EXPECT_FLOAT_EQ(hint->m_Time, 3);
  EXPECT_FLOAT_EQ(hint->m_Delay, 0.25f);
}

}  // namespace
}  // namespace qv::test
