/*
 * Drives a GameShow panel through entrances and exits and checks what they leave behind. The tests
 * fill the panel's move, alpha and scale lists, call Init to put the items at their hidden values,
 * then call Open or Close and advance time in steps. UIState tells the direction of the latest
 * animation, Tweener whether one is running, and the actions record completions. The lists are
 * filled before Init because Init already sets the listed objects.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;
using qv::Vec2;

class GameShowTest : public qv::test::PanelFixture {
 protected:
  // Counts how often the action it hands out runs.
  struct Counter {
    int runs = 0;
    // The action keeps a pointer to this Counter, not a copy of the count. The Counter must stay
    // where it is and outlive any animation that can still run the action, so the tests step past
    // the end before it leaves scope.
    GameShow::Action Action() {
      return [this] { ++runs; };
    }
  };
};

TEST_F(GameShowTest, APanelWithNoItemsCompletesAtTheNextTweenUpdateNeverInsideTheCall) {
  auto* panel = MakePanel("Empty");
  panel->Init();
  Counter opened;
  panel->Open(opened.Action(), 0);
  EXPECT_TRUE(panel->gameObject().activeSelf()) << "Open shows the panel at once";
  EXPECT_TRUE(panel->UIState);
  EXPECT_TRUE(panel->Tweener);
  EXPECT_EQ(opened.runs, 0) << "the completion never runs inside Open";
  Steps(1);
  EXPECT_EQ(opened.runs, 1);
  EXPECT_FALSE(panel->Tweener);

  Counter closed;
  panel->Close(closed.Action(), 0);
  EXPECT_FALSE(panel->UIState) << "a panel stops counting as open as soon as its exit starts";
  // UIState and activeSelf part ways here: the object stays active so that the exit can be seen,
  // and is switched off when the exit ends.
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(closed.runs, 0);
  Steps(1);
  EXPECT_EQ(closed.runs, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(panel->Tweener);
}

// The four states a panel can be in when it is asked to open or close.
enum class Start { Hidden, Entering, Shown, Exiting };

struct StateCase {
  const char* name;
  Start start;
  bool open;  // otherwise close
  bool actionRuns;
  bool activeAtEnd;
  bool openAtEnd;
};

// All eight pairs of a starting state and a request. Only a request for the animation already
// under way is refused, and its action is dropped, not postponed. The panel still ends as that
// request wanted, because the running animation leads there.
const StateCase kStateCases[] = {
    {"open a hidden panel", Start::Hidden, true, true, true, true},
    {"open an entering panel: refused", Start::Entering, true, false, true, true},
    {"open a shown panel: replayed", Start::Shown, true, true, true, true},
    // The earlier exit still ends on its own timer, but it no longer hides the
    // panel that was opened again meanwhile.
    {"open an exiting panel", Start::Exiting, true, true, true, true},
    {"close a hidden panel", Start::Hidden, false, true, false, false},
    {"close an entering panel", Start::Entering, false, true, false, false},
    {"close a shown panel", Start::Shown, false, true, false, false},
    {"close an exiting panel: refused", Start::Exiting, false, false, false, false},
};

TEST_F(GameShowTest, AnEntranceIsRefusedOnlyWhileEnteringAndAnExitOnlyWhileExiting) {
  for (const StateCase& row : kStateCases) {
    SCOPED_TRACE(row.name);
    auto* panel = MakePanel(row.name);
    AddMove(*panel, 0.5f);
    panel->Init();
    // Every state but Hidden is reached through a real Open. The move lasts 0.5 s, or 30 steps, so
    // 5 steps leave an entrance or an exit under way, while one second ends the entrance.
    if (row.start != Start::Hidden) panel->Open(nullptr, 0);
    if (row.start == Start::Entering) Steps(5);
    if (row.start == Start::Shown || row.start == Start::Exiting) Seconds(1);
    if (row.start == Start::Exiting) {
      panel->Close(nullptr, 0);
      Steps(5);
    }
    // The setup may have called Open already, which refreshes too, so only the difference from
    // here on belongs to the request under test.
    const int refreshesBefore = panel->refreshes;

    Counter done;
    if (row.open) {
      panel->Open(done.Action(), 0.25f);
    } else {
      panel->Close(done.Action(), 0.25f);
    }
    EXPECT_EQ(panel->refreshes - refreshesBefore, row.open ? 1 : 0) << "Open refreshes even when refused";
    EXPECT_FLOAT_EQ(panel->m_Dealy, 0.25f) << "the delay is taken even when refused";
    // The new animation needs at most 0.25 s of delay plus 0.5 s of move, so two seconds outlast
    // it and any older one still running.
    Seconds(2);
    EXPECT_EQ(done.runs, row.actionRuns ? 1 : 0);
    EXPECT_EQ(panel->gameObject().activeSelf(), row.activeAtEnd);
    EXPECT_EQ(panel->UIState, row.openAtEnd);
    EXPECT_FALSE(panel->Tweener);
  }
}

// One of the four states, and whether the panel's object is active.
std::string StateOf(const GameShow& panel) {
  // A running tween is an entrance or an exit depending on UIState; with no tween, UIState alone
  // tells shown from hidden. The active flag is added separately because an exiting panel is still
  // active.
  const char* state = panel.Tweener ? (panel.UIState ? "entering" : "exiting") : (panel.UIState ? "shown" : "hidden");
  return std::string(state) + (panel.gameObject().activeSelf() ? " and active" : " and inactive");
}

// A panel opened or closed again before its last animation has ended, from
// outside or from that animation's own action. Every animation takes 0.5 s
// (30 steps); `script` stops just after the older animation has ended.
struct OverlapCase {
  const char* name;
  std::function<void(GameShow& panel, std::vector<std::string>& ran)> script;
  std::vector<std::string> ranWhenTheOlderEnds;
  const char* stateWhenTheOlderEnds;
  std::vector<std::string> ranAtTheEnd;
  const char* stateAtTheEnd;
};

// An overtaken animation is not cancelled: it runs its action at its own time but leaves the
// panel's state to the newer one. Each row is checked just after the older one ends and again at
// rest, so a reopened panel being hidden or an action running twice would show.
TEST_F(GameShowTest, OnlyTheLatestAnimationSettlesThePanelAndEveryActionRunsOnce) {
  const auto note = [](std::vector<std::string>& ran, const char* what) {
    return [&ran, what] { ran.push_back(what); };
  };
  const OverlapCase cases[] = {
      {"reopened during its exit",
       [&](GameShow& panel, std::vector<std::string>& ran) {
         panel.Open(nullptr, 0);
         Seconds(1);
         panel.Close(note(ran, "exit"), 0);
         Steps(10);
         panel.Open(note(ran, "entrance"), 0);
         // The exit starts at step 0 and the entrance at step 10. After these 25 steps the exit is
         // 35 steps old and ended at 30, while the entrance is 25 steps old and has 5 to go.
         Steps(25);
       },
       {"exit"}, "entering and active", {"exit", "entrance"}, "shown and active"},
      {"closed during its entrance",
       [&](GameShow& panel, std::vector<std::string>& ran) {
         panel.Open(note(ran, "entrance"), 0);
         Steps(10);
         panel.Close(note(ran, "exit"), 0);
         Steps(25);
       },
       {"entrance"}, "exiting and active", {"entrance", "exit"}, "hidden and inactive"},
      {"closed by its entrance's action",
       [&](GameShow& panel, std::vector<std::string>& ran) {
         // The exit's action is made beforehand and copied into the lambda, which hands it to
         // Close when the entrance completes at step 30. Whatever the panel does at the end of an
         // entrance must not undo that Close.
         panel.Open(
             [&panel, &ran, exit = note(ran, "exit")] {
               ran.push_back("entrance");
               panel.Close(exit, 0);
             },
             0);
         Steps(35);
       },
       {"entrance"}, "exiting and active", {"entrance", "exit"}, "hidden and inactive"},
      {"reopened by its exit's action",
       [&](GameShow& panel, std::vector<std::string>& ran) {
         panel.Open(nullptr, 0);
         Seconds(1);
         // The reverse nesting: the end of an exit hides the panel, but that must not win over the
         // Open made in the exit's own action.
         panel.Close(
             [&panel, &ran, entrance = note(ran, "entrance")] {
               ran.push_back("exit");
               panel.Open(entrance, 0);
             },
             0);
         Steps(35);
       },
       {"exit"}, "entering and active", {"exit", "entrance"}, "shown and active"},
  };
  for (const OverlapCase& row : cases) {
    SCOPED_TRACE(row.name);
    auto* panel = MakePanel(row.name);
    AddMove(*panel, 0.5f);
    panel->Init();
    // The actions hold a reference to this vector, so all of them must have run before the row
    // ends; the two seconds below see to that.
    std::vector<std::string> ran;
    row.script(*panel, ran);
    EXPECT_EQ(ran, row.ranWhenTheOlderEnds);
    EXPECT_EQ(StateOf(*panel), row.stateWhenTheOlderEnds);
    Seconds(2);
    EXPECT_EQ(ran, row.ranAtTheEnd);
    EXPECT_EQ(StateOf(*panel), row.stateAtTheEnd);
  }
}

// An entrance with one item of each kind: each starts only after its own
// delay plus the panel's, and the completion waits for the last of them.
struct DelayCase {
  const char* name;
  float delay;
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// DelayCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const DelayCase& row, std::ostream* out) { *out << row.name; }

class GameShowDelayTest : public GameShowTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(GameShowDelayTest, ThePanelsDelayMovesEveryItemAndTheCompletion) {
  const float delay = GetParam().delay;
  auto* panel = MakePanel("Delayed");
  // The last two numbers are the duration and the delay. The move runs from 0.1 to 0.3 s, the fade
  // from 0 to 0.3 s and the scale from 0.4 to 0.5 s, so the shortest item decides when the
  // completion comes.
  GameObject& mover = AddMove(*panel, 0.2f, 0.1f);
  GameObject& fader = MakeChild(panel->gameObject(), "Fader");
  auto* image = fader.AddComponent<qv::Image>();
  // The fields are the object, its shown value, its hidden value, the duration and the delay.
  panel->m_ShowAphlaList.push_back({&fader, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.3f, 0});
  GameObject& scaler = MakeChild(panel->gameObject(), "Scaler");
  panel->m_ShowScaleList.push_back({&scaler, {1, 1}, {0, 0}, 0.1f, 0.4f});
  panel->Init();

  Counter opened;
  panel->Open(opened.Action(), delay);
  const int moveStart = StepsOf(0.1 + delay);
  const int fadeStart = StepsOf(0.0 + delay);
  const int scaleStart = StepsOf(0.4 + delay);
  // The end of the scale item, 0.4 + 0.1 s, moved once by the panel's delay: step 30 with no
  // delay, step 60 with half a second.
  const int last = StepsOf(0.5 + delay);
  for (int step = 1; step <= last; ++step) {
    Steps(1);
    SCOPED_TRACE("step " + std::to_string(step));
    if (step < moveStart) {
      EXPECT_EQ(mover.localPosition(), (Vec2{0, -400}));
    }
    if (step < fadeStart) {
      EXPECT_FLOAT_EQ(image->color.a, 0);
    }
    if (step < scaleStart) {
      EXPECT_EQ(scaler.localScale(), (Vec2{0, 0}));
    }
    EXPECT_EQ(opened.runs, step < last ? 0 : 1);
  }
  EXPECT_EQ(mover.localPosition(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(image->color.a, 1);
  EXPECT_EQ(scaler.localScale(), (Vec2{1, 1}));
}

// With reduced motion the scale items stand at their shown size from the
// first moment of the entrance and at their hidden one once the exit ends;
// the moves, the fades and the actions keep their time.
TEST_F(GameShowTest, WithReducedMotionThePanelOpensWithItsScalesShownAndStillFades) {
  data_->ReduceMotionState(true);
  auto* panel = MakePanel("Calm");
  GameObject& mover = AddMove(*panel, 0.2f, 0.1f);
  GameObject& fader = MakeChild(panel->gameObject(), "Fader");
  auto* image = fader.AddComponent<qv::Image>();
  panel->m_ShowAphlaList.push_back({&fader, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.3f, 0});
  GameObject& scaler = MakeChild(panel->gameObject(), "Scaler");
  // With motion this item would stand still until 0.4 s, so its shown size right after Open cannot
  // be the result of growing. The size is 1.5 so that it also differs from a plain scale of 1.
  panel->m_ShowScaleList.push_back({&scaler, {1.5f, 1.5f}, {0, 0}, 0.1f, 0.4f});
  panel->Init();
  ASSERT_EQ(scaler.localScale(), (Vec2{0, 0}));

  Counter opened;
  panel->Open(opened.Action(), 0);
  EXPECT_EQ(scaler.localScale(), (Vec2{1.5f, 1.5f})) << "set at once, not grown";
  // At 0.15 s the fade is halfway through its 0.3 s and the move is 0.05 s past its delay, so both
  // are between their ends.
  Steps(StepsOf(0.15));
  EXPECT_GT(image->color.a, 0) << "the panel fades in";
  EXPECT_LT(image->color.a, 1);
  EXPECT_NE(mover.localPosition(), (Vec2{0, -400})) << "and moves";
  const int last = StepsOf(0.5);
  // Stops one step short of 0.5 s, counting the steps already taken, so that the next single step
  // pins the exact end.
  Steps(last - StepsOf(0.15) - 1);
  EXPECT_EQ(opened.runs, 0) << "the entrance lasts as long as with motion";
  EXPECT_EQ(scaler.localScale(), (Vec2{1.5f, 1.5f}));
  Steps(1);
  EXPECT_EQ(opened.runs, 1);
  EXPECT_FLOAT_EQ(image->color.a, 1);

  Counter closed;
  panel->Close(closed.Action(), 0);
  Steps(last - 1);
  EXPECT_EQ(scaler.localScale(), (Vec2{1.5f, 1.5f})) << "no shrinking while the panel fades out";
  EXPECT_LT(image->color.a, 1);
  EXPECT_EQ(closed.runs, 0);
  Steps(1);
  EXPECT_EQ(closed.runs, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(scaler.localScale(), (Vec2{0, 0})) << "hidden at its hidden size";
}

INSTANTIATE_TEST_SUITE_P(Delays, GameShowDelayTest,
                         ::testing::Values(DelayCase{"none", 0}, DelayCase{"half_a_second", 0.5f}),
                         [](const ::testing::TestParamInfo<DelayCase>& row) { return std::string(row.param.name); });

// One item loses its object after it was listed, the other two never had one. If their 5 s were
// counted, the completion would come long after the 0.2 s of the one move that is left.
TEST_F(GameShowTest, AnItemWithoutItsObjectIsSkippedAndDoesNotLengthenTheAnimation) {
  auto* panel = MakePanel("Gaps");
  AddMove(*panel, 0.2f);
  GameObject& gone = MakeChild(panel->gameObject(), "Gone");
  panel->m_ShowList.push_back({&gone, {0, 0}, {0, -400}, 5, 0});
  panel->m_ShowAphlaList.push_back({nullptr, {1, 1, 1, 1}, {1, 1, 1, 0}, 5, 0});
  panel->m_ShowScaleList.push_back({nullptr, {1, 1}, {0, 0}, 5, 0});
  scene_->DestroyImmediate(gone);
  panel->Init();

  Counter opened;
  panel->Open(opened.Action(), 0);
  Seconds(0.2);
  EXPECT_EQ(opened.runs, 1);
}

TEST_F(GameShowTest, AGroupAlphaItemFadesOnlyTheGroup) {
  auto* panel = MakePanel("Grouped");
  GameObject& faded = MakeChild(panel->gameObject(), "Faded");
  auto* group = faded.AddComponent<qv::CanvasGroup>();
  auto* image = faded.AddComponent<qv::Image>();
  image->color = {0.2f, 0.4f, 0.6f, 0.7f};
  auto* text = MakeChild(faded, "Label").AddComponent<qv::Text>();
  text->color.a = 0.7f;
  panel->m_ShowAphlaList.push_back({&faded, {1, 1, 1, 1}, {1, 1, 1, 0.2f}, 0.3f, 0});

  panel->Init();
  EXPECT_FLOAT_EQ(group->alpha, 0.2f);
  panel->Open(nullptr, 0);
  Seconds(0.1);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 1);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(image->color.a, 0.7f) << "the widgets under a group keep their own alpha";
  EXPECT_FLOAT_EQ(text->color.a, 0.7f);

  // Snapping to the shown values sets the widgets instead and leaves the group.
  group->alpha = 0.3f;
  panel->In();
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(GameShowTest, AnAlphaItemWithoutAGroupFadesTheActiveWidgetsUnderItKeepingTheirColour) {
  auto* panel = MakePanel("Plain");
  GameObject& faded = MakeChild(panel->gameObject(), "Faded");
  auto* image = faded.AddComponent<qv::Image>();
  image->color = {0.2f, 0.4f, 0.6f, 1};
  auto* text = MakeChild(faded, "Label").AddComponent<qv::Text>();
  text->color = {0.9f, 0.8f, 0.1f, 1};
  // This object is put to sleep before Init, because Init already writes the hidden alpha to the
  // widgets it finds. Its 0.5 is neither 0.1 nor 0.9, so either write would show.
  GameObject& asleep = MakeChild(faded, "Asleep");
  auto* hidden = asleep.AddComponent<qv::Image>();
  hidden->color.a = 0.5f;
  asleep.SetActive(false);
  panel->m_ShowAphlaList.push_back({&faded, {1, 1, 1, 0.9f}, {1, 1, 1, 0.1f}, 0.3f, 0});

  panel->Init();
  EXPECT_FLOAT_EQ(image->color.a, 0.1f);
  EXPECT_FLOAT_EQ(text->color.a, 0.1f);
  EXPECT_EQ(image->color.r, 0.2f) << "only the alpha of the colours is used";
  EXPECT_EQ(text->color.g, 0.8f);
  panel->Open(nullptr, 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(image->color.a, 0.9f);
  EXPECT_FLOAT_EQ(text->color.a, 0.9f);
  EXPECT_EQ(image->color.b, 0.6f);
  EXPECT_FLOAT_EQ(hidden->color.a, 0.5f) << "a widget on an inactive object is left alone";
}

TEST_F(GameShowTest, ADisplacedPanelEndsEachAnimationAtThePositionRecordedAtItsCreation) {
  auto* panel = MakePanel("Wanderer", {10, 20});
  AddMove(*panel, 0.3f);
  // Moving the panel before Init shows that Init does not record the position anew: the place
  // given to MakePanel stays the one it returns to.
  panel->gameObject().SetLocalPosition({300, -50});
  panel->Init();
  panel->Open(nullptr, 0);
  Seconds(0.5);
  EXPECT_EQ(panel->gameObject().localPosition(), (Vec2{10, 20}));

  panel->gameObject().SetLocalPosition({-90, 75});
  panel->Close(nullptr, 0);
  Seconds(0.5);
  EXPECT_EQ(panel->gameObject().localPosition(), (Vec2{10, 20}));
}

// Entrance moves and fades ease out, exits ease in; scales overshoot with the
// back eases (in-out on the way in, in on the way out). Each item runs 0.6 s
// and is sampled at the given step.
struct EaseCase {
  const char* name;
  bool entrance;
  int step;
  float moveY;  // the move item's y, from -400 (hidden) to 0 (shown)
  float alpha;  // the alpha item's alpha, from 0 (hidden) to 1 (shown)
};

// Step 18 is half of the 36 steps in 0.6 s. A quadratic ease-out has then covered 1 - 0.5 * 0.5 =
// 0.75 of the way, from -400 to -100. The exit's ease-in has covered 0.5 * 0.5 = 0.25, from 0 to
// -100, so both rows expect the same values. Linear motion would give -200 and 0.5.
const EaseCase kEaseCases[] = {
    {"entrance at half time", true, 18, -100, 0.75f},
    {"exit at half time", false, 18, -100, 0.75f},
};

TEST_F(GameShowTest, EntrancesEaseOutAndExitsEaseIn) {
  for (const EaseCase& row : kEaseCases) {
    SCOPED_TRACE(row.name);
    auto* panel = MakePanel(row.name);
    GameObject& mover = AddMove(*panel, 0.6f);
    auto* image = mover.AddComponent<qv::Image>();
    panel->m_ShowAphlaList.push_back({&mover, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.6f, 0});
    panel->Init();
    if (row.entrance) {
      panel->Open(nullptr, 0);
    } else {
      panel->Open(nullptr, 0);
      Seconds(1);
      panel->Close(nullptr, 0);
    }
    Steps(row.step);
    EXPECT_NEAR(mover.localPosition().y, row.moveY, 0.5f);
    EXPECT_NEAR(image->color.a, row.alpha, 0.01f);
  }
}

TEST_F(GameShowTest, ScalesOvershootTheShownScaleOnTheWayInAndOut) {
  auto* panel = MakePanel("Bouncy");
  GameObject& part = MakeChild(panel->gameObject(), "Part");
  panel->m_ShowScaleList.push_back({&part, {1, 1}, {0, 0}, 0.6f, 0});
  panel->Init();
  panel->Open(nullptr, 0);
  // The item takes 36 steps, so three are left; an ease without overshoot would still be below 1
  // here.
  Steps(33);  // near the end of the entrance
  EXPECT_GT(part.localScale().x, 1) << "in-out-back passes the shown scale before it settles";
  Seconds(1);
  EXPECT_EQ(part.localScale(), (Vec2{1, 1}));
  panel->Close(nullptr, 0);
  Steps(6);  // early in the exit
  EXPECT_GT(part.localScale().x, 1) << "in-back first swells away from the hidden scale";
  Seconds(1);
  EXPECT_EQ(part.localScale(), (Vec2{0, 0}));
}

TEST_F(GameShowTest, InitSnapsToTheHiddenValuesAndHidesInSnapsToTheShownOnes) {
  auto* panel = MakePanel("Snappy");
  GameObject& mover = AddMove(*panel, 0.4f);
  GameObject& scaler = MakeChild(panel->gameObject(), "Scaler");
  panel->m_ShowScaleList.push_back({&scaler, {1.5f, 1.5f}, {0.5f, 0.25f}, 0.4f, 0});
  panel->Init();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(panel->UIState);
  EXPECT_EQ(mover.localPosition(), (Vec2{0, -400}));
  EXPECT_EQ(scaler.localScale(), (Vec2{0.5f, 0.25f}));
  panel->In();
  EXPECT_EQ(mover.localPosition(), (Vec2{0, 0}));
  EXPECT_EQ(scaler.localScale(), (Vec2{1.5f, 1.5f}));
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "In only sets values";
}

TEST_F(GameShowTest, ClearConfigDropsTheItemsWhoseObjectIsMissingKeepingTheOrder) {
  auto* panel = MakePanel("Tidy");
  GameObject& first = AddMove(*panel, 0.1f);
  panel->m_ShowList.push_back({nullptr, {}, {}, 0.1f, 0});
  GameObject& gone = AddMove(*panel, 0.1f);
  // The list now holds a live item, an empty one, one about to lose its object and another live
  // one, so both kinds of gap lie between the survivors.
  GameObject& last = AddMove(*panel, 0.1f);
  panel->m_ShowAphlaList.push_back({nullptr, {}, {}, 0, 0});
  panel->m_ShowAphlaList.push_back({&first, {}, {}, 0, 0});
  panel->m_ShowScaleList.push_back({nullptr, {}, {}, 0, 0});
  scene_->DestroyImmediate(gone);

  panel->ClearConfig();
  ASSERT_EQ(panel->m_ShowList.size(), 2u);
  EXPECT_EQ(panel->m_ShowList[0].m_Object.get(), &first);
  EXPECT_EQ(panel->m_ShowList[1].m_Object.get(), &last);
  ASSERT_EQ(panel->m_ShowAphlaList.size(), 1u);
  EXPECT_EQ(panel->m_ShowAphlaList[0].m_Object.get(), &first);
  EXPECT_TRUE(panel->m_ShowScaleList.empty());
}

TEST_F(GameShowTest, ABoughtSkinRefreshesOnlyAPanelThatCountsAsOpen) {
  auto* panel = MakePanel("Store");
  AddMove(*panel, 0.3f);
  panel->Init();
  panel->UnlockSkin(SkinType::NEON);
  EXPECT_EQ(panel->refreshes, 0) << "hidden";
  panel->Open(nullptr, 0);
  Seconds(0.5);
  const int afterOpen = panel->refreshes;
  panel->UnlockSkin(SkinType::NEON);
  EXPECT_EQ(panel->refreshes, afterOpen + 1) << "shown";
  // No step follows this Close, so the object is still active; the refresh fails to come because
  // UIState is already false.
  panel->Close(nullptr, 0);
  panel->UnlockSkin(SkinType::NEON);
  EXPECT_EQ(panel->refreshes, afterOpen + 1) << "exiting";
}

}  // namespace
