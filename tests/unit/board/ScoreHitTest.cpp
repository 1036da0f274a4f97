// The floating score of a merge: made from the shipped template under the
// spawner, it reads "+N", appears 280 units above the merge point, drifts by
// its offset in its time and is then gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ScoreHitManager.h"
#include "board/ScoreTweener.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "unit/board/BoardSceneFixture.h"

namespace qv::test {
namespace {

// The spawner sits off the origin under a moved parent, so positions that
// must be local show it. Steps run as the frame loop runs them, tweens included.
class ScoreHitTest : public BoardSceneFixture {
 protected:
  ScoreHitTest() : BoardSceneFixture(ResourceRoot::Build) {
    GameObject& board = scene_->CreateObject("Board");
    board.SetLocalPosition({15, -60});
    GameObject& hits = scene_->CreateObject("ScoreHits", &board);
    hits.SetLocalPosition({-20, 35});
    manager_ = hits.AddComponent<ScoreHitManager>();
  }

  GameObject& hits() const { return manager_->gameObject(); }
  // A floating score from the shipped template, not yet shown.
  ScoreTweener* MakeScore() {
    GameObject* object = scene_->Instantiate("Prefabs/ScoreHit", &hits());
    EXPECT_NE(object, nullptr);
    return object ? object->GetComponent<ScoreTweener>() : nullptr;
  }
  static void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
  }

  ScoreHitManager* manager_ = nullptr;
};

struct ShownScore {
  int score;
  Vec2 position;
  const char* text;
};

const ShownScore kShownScores[] = {
    {24, {30, -100}, "+24"},
    {0, {0, 0}, "+0"},
    {16384, {-236, -411}, "+16384"},  // scores are plain decimal, never grouped
};

TEST_F(ScoreHitTest, ShowScoreMakesAnActiveCopyUnderTheSpawner) {
  for (const ShownScore& shown : kShownScores) {
    SCOPED_TRACE(shown.text);
    scene_->DestroyChildren(hits());
    Steps(1);
    manager_->ShowScore(shown.score, shown.position);
    ASSERT_EQ(hits().childCount(), 1u);
    GameObject& copy = *hits().Child(0);
    EXPECT_TRUE(copy.activeInHierarchy());
    const auto* tweener = copy.GetComponent<ScoreTweener>();
    ASSERT_NE(tweener, nullptr);
    ASSERT_TRUE(tweener->m_Score);
    EXPECT_EQ(&tweener->m_Score->gameObject(), &copy);  // its own text, not the template's
    EXPECT_EQ(tweener->m_Score->text, shown.text);
    EXPECT_EQ(copy.localPosition(), (shown.position + Vec2{0, 280}));
    EXPECT_EQ(copy.localScale(), (Vec2{1, 1}));
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ScoreHitTest, EveryMergeGetsItsOwnScore) {
  manager_->ShowScore(8, {0, -57});
  Steps(20);
  manager_->ShowScore(16, {118, -175});
  ASSERT_EQ(hits().childCount(), 2u);
  EXPECT_EQ(hits().Child(0)->GetComponent<Text>()->text, "+8");
  EXPECT_EQ(hits().Child(1)->GetComponent<Text>()->text, "+16");
  Steps(40);  // the first one's second is up
  ASSERT_EQ(hits().childCount(), 1u);
  EXPECT_EQ(hits().Child(0)->GetComponent<Text>()->text, "+16");
}

struct Drift {
  const char* name;
  float time;
  Vec2 offset;
  int steps;  // the time in steps of 1/60 s
};

const Drift kDrifts[] = {
    {"the shipped drift", -1, {}, 60},  // the template's own time and offset
    {"half a second sideways", 0.5f, {-40, 0}, 30},
    {"no offset stays put for its time", 1, {0, 0}, 60},
    {"a longer climb", 1.5f, {10, 150}, 90},
};

TEST_F(ScoreHitTest, DriftsByItsOffsetInItsTimeAndIsThenDestroyed) {
  for (const Drift& drift : kDrifts) {
    SCOPED_TRACE(drift.name);
    ScoreTweener* made = MakeScore();
    ASSERT_NE(made, nullptr);
    if (drift.time > 0) {
      made->m_time = drift.time;
      made->m_Offset = drift.offset;
    } else {
      EXPECT_GT(made->m_Offset.y, 0);  // the shipped score floats up, off the merged brick
    }
    const Vec2 offset = made->m_Offset;
    const Ref<GameObject> object = &made->gameObject();
    made->Show(24, {30, -100});
    const Vec2 start{30, 180};
    EXPECT_EQ(object->localPosition(), start);

    Steps(drift.steps / 2);
    ExpectNear(object->localPosition(), Vec2::Lerp(start, start + offset, EaseAt(engine_.tweens().defaultEase(), 0.5f)));
    Steps(drift.steps / 2 - 1);
    ASSERT_TRUE(object);
    Steps(1);
    EXPECT_FALSE(object);
  }
  EXPECT_EQ(hits().childCount(), 0u);
  EXPECT_TRUE(Errors().empty());
}

struct BrokenTemplate {
  const char* path;
  const char* error;
};

const BrokenTemplate kBrokenTemplates[] = {
    {"Prefabs/NoSuchScore", "ScoreHitManager.ShowScore no score from Prefabs/NoSuchScore"},
    {"Prefabs/Site", "ScoreHitManager.ShowScore no score from Prefabs/Site"},  // a template without a ScoreTweener
};

TEST_F(ScoreHitTest, TemplateWithoutAScoreIsReportedAndLeavesNothing) {
  for (const BrokenTemplate& broken : kBrokenTemplates) {
    SCOPED_TRACE(broken.path);
    engine_.log.ClearCaptured();
    manager_->m_ScoreHit = broken.path;
    manager_->ShowScore(24, {0, 0});
    const auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), broken.error);
    Steps(1);
    EXPECT_EQ(hits().childCount(), 0u);
  }
}

TEST_F(ScoreHitTest, ScoreWithoutTextIsReportedAndRemoved) {
  GameObject& bare = scene_->CreateObject("Bare", &hits());
  auto* tweener = bare.AddComponent<ScoreTweener>();
  tweener->Show(24, {30, -100});
  EXPECT_EQ(Errors(), std::vector<std::string>{"ScoreTweener.Show m_Score is null"});
  Steps(1);
  EXPECT_EQ(hits().childCount(), 0u);
}

}  // namespace
}  // namespace qv::test
