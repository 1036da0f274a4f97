/*
 * Pins down when the scene calls its components and how objects are created, found, moved and
 * destroyed. Recorder components write each engine call into one global journal, and most cases
 * compare that journal with an exact sequence, so order matters as much as content. Creating,
 * enabling and disabling act at once, first-frame and frame calls come from Step, and ordinary
 * destruction waits for a flush. The harder cases change the scene or start another walk from
 * inside a frame call and check that the walk in progress neither repeats nor loses a component.
 * The remaining cases cover lookup, sibling order, transforms, teardown and application
 * notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

// Shared by the recorders of a whole run, so that calls on different objects keep their relative
// order. It outlives each scene and has to be cleared between cases.
std::vector<std::string> journal;

// Writes every engine call it receives, tagged with its object's name.
class Recorder : public Component {
 public:
  std::function<void(Recorder&)> onCreate;
  // Runs after "frame" is noted, so whatever the hook causes appears in the journal behind that
  // entry.
  std::function<void(Recorder&)> onFrame;

 protected:
  // Reads the object's name at the time of the call, so the object must still be reachable from
  // the component even during OnDestroy.
  void Note(const char* call) { journal.push_back(gameObject().name() + "." + call); }
  void OnCreate() override {
    Note("create");
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame(*this);
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
};

class LifecycleTest : public EngineFixture {
 protected:
  // Drops entries left by the previous case. Cases that care only about frames clear the journal
  // again after building their objects, to remove the create and enable lines.
  LifecycleTest() { journal.clear(); }
};

TEST_F(LifecycleTest, EngineCallsRunInOrderOverAnObjectsLife) {
  GameObject& a = scene_->CreateObject("a");
  a.AddComponent<Recorder>();
  Step();
  Step();
  // Toggling takes effect immediately and adds one disable and one enable. Create and first do not
  // come back, since they belong to the component's whole life and not to each activation.
  a.SetActive(false);
  a.SetActive(true);
  scene_->Destroy(a);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.first", "a.frame", "a.frame",
                                               "a.disable", "a.enable"}))
      << "destroy waits for the end of the step";
  // An enabled component is disabled before it is destroyed, so the last two entries are
  // "a.disable" and "a.destroy".
  scene_->FlushDestroys();
  EXPECT_EQ(journal.back(), "a.destroy");
  EXPECT_EQ(journal[journal.size() - 2], "a.disable");
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnlyWhenFirstActivated) {
  GameObject& parent = scene_->CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = scene_->CreateObject("child", &parent);
  // The child is active itself, but its parent is not, and that alone holds back OnCreate.
  child.AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // Activation runs create and enable at once, without a step; the first-frame call is still to
  // come.
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.create", "child.enable"}));
  // Destroying an object that never became active calls nothing.
  journal.clear();
  GameObject& sleeper = scene_->CreateObject("sleeper");
  sleeper.SetActive(false);
  sleeper.AddComponent<Recorder>();
  scene_->Destroy(sleeper);
  scene_->FlushDestroys();
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DisabledComponentsGetNoFrames) {
  GameObject& a = scene_->CreateObject("a");
  auto* recorder = a.AddComponent<Recorder>();
  // AddComponent has already run create and enable on this active object, so turning the component
  // off adds a disable. The step that follows gives it neither a first-frame nor a frame call.
  recorder->SetEnabled(false);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.disable"}));
  recorder->SetEnabled(true);
  Step();
  EXPECT_EQ(journal.back(), "a.frame");
}

TEST_F(LifecycleTest, RefsReadEmptyOnceTheTargetIsDestroyed) {
  GameObject& a = scene_->CreateObject("a");
  auto* recorder = a.AddComponent<Recorder>();
  Ref<GameObject> object(&a);
  Ref<Recorder> component(recorder);
  // A reference that was never set differs from one whose target is gone: both read as empty, but
  // IsUnset is true only for the former.
  Ref<GameObject> unset;
  EXPECT_TRUE(unset.IsUnset());
  scene_->Destroy(a);
  EXPECT_TRUE(object) << "alive until the end of the step";
  scene_->FlushDestroys();
  EXPECT_FALSE(object);
  // Destroying the object takes its components along, so a reference to the component empties too.
  EXPECT_FALSE(component);
  EXPECT_FALSE(object.IsUnset());
}

TEST_F(LifecycleTest, ObjectsDestroyedDuringAWalkFinishTheStepSafely) {
  GameObject& a = scene_->CreateObject("a");
  GameObject& b = scene_->CreateObject("b");
  // Destroys b in the middle of the walk that is due to reach it next. After this call the
  // reference b must not be used once the step ends, because its memory is released then.
  a.AddComponent<Recorder>()->onFrame = [&](Recorder&) { scene_->DestroyImmediate(b); };
  b.AddComponent<Recorder>();
  Step();
  // b left the tree before its turn: it is skipped, and its memory lives to the step's end.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.first", "a.frame",
                                               "b.disable", "b.destroy"}));
  EXPECT_EQ(scene_->root().childCount(), 1u);
}

// The app-lifecycle code raises notifications from a component's per-frame
// step. Five components, so that the walk's list has room to spare: a walk
// that shared its list with the notification would then neither reallocate
// nor fault, but quietly run b twice and skip e.
TEST_F(LifecycleTest, AFrameCallThatNotifiesLeavesTheWalkWhole) {
  // Objects under the root are walked in the order of creation, giving a, b, c, d, e.
  for (const char* name : {"a", "b", "c", "d", "e"}) scene_->CreateObject(name).AddComponent<Recorder>();
  GameObject& a = *scene_->FindByPath("a");
  bool raised = false;
  scene_->FindByPath("b")->GetComponent<Recorder>()->onFrame = [&](Recorder&) {
    // The second step runs this hook again; without the flag it would create another kid and
    // notify again, and the second journal would not match.
    if (raised) return;
    raised = true;
    // A component earlier in scene order than b joins before the notification.
    scene_->CreateObject("kid", &a).AddComponent<Recorder>();
    // The notification visits what is live at this moment, so the new kid hears the pause right
    // after its parent a. It has no turn in the frame walk already under way, whose components
    // were settled when the step began.
    scene_->Notify(Scene::AppEvent::Pause);
  };
  journal.clear();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.frame", "b.first", "b.frame", "kid.create", "kid.enable",
                                               "a.pause", "kid.pause", "b.pause", "c.pause", "d.pause", "e.pause",
                                               "c.first", "c.frame", "d.first", "d.frame", "e.first", "e.frame"}))
      << "every later component gets its frame call once; the newcomer starts at the next step";
  journal.clear();
  // In the next step kid is walked between a and b, because a parent comes before its children and
  // these come before the parent's next sibling. It gets its first-frame call here.
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.frame", "kid.first", "kid.frame", "b.frame", "c.frame", "d.frame",
                                               "e.frame"}));
}

TEST_F(LifecycleTest, ComponentsTurnedOffEarlierInTheWalkStayOffAcrossANotification) {
  for (const char* name : {"a", "b", "c", "d", "e"}) scene_->CreateObject(name).AddComponent<Recorder>();
  GameObject& d = *scene_->FindByPath("d");
  bool raised = false;
  scene_->FindByPath("b")->GetComponent<Recorder>()->onFrame = [&](Recorder&) {
    if (raised) return;
    raised = true;
    // Both changes come before the notification, so c and d are missing from the quit lines as
    // well. The frame walk must still skip them when it resumes, although another walk has run in
    // between. Component e hears the quit before it has had its first frame.
    scene_->FindByPath("c")->GetComponent<Recorder>()->SetEnabled(false);
    scene_->DestroyImmediate(d);
    scene_->Notify(Scene::AppEvent::Quit);
  };
  journal.clear();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.frame", "b.first", "b.frame", "c.disable", "d.disable",
                                               "d.destroy", "a.quit", "b.quit", "e.quit", "e.first", "e.frame"}))
      << "c and d miss their turn, e has its one";
}

TEST_F(LifecycleTest, AWalkStartedFromInsideAWalkLeavesTheOuterWalkWhole) {
  for (const char* name : {"a", "b", "c"}) scene_->CreateObject(name).AddComponent<Recorder>();
  GameObject& a = *scene_->FindByPath("a");
  bool nested = false;
  a.GetComponent<Recorder>()->onFrame = [&](Recorder&) {
    // The inner walk reaches a again and calls this same hook. The flag stops it from starting one
    // walk inside another without end.
    if (nested) return;
    nested = true;
    scene_->CreateObject("kid", &a).AddComponent<Recorder>();
    scene_->RunFrameCalls();
  };
  journal.clear();
  Step();
  // The inner walk gives a only a frame call, since its first-frame call has already been made. It
  // then makes the first-frame calls of kid, b and c, so the outer walk has only plain frame calls
  // left for b and c. The outer list was taken before kid existed, so kid does not appear in it.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.frame", "kid.create", "kid.enable",
                                               // the inner walk sees everything live when it starts
                                               "a.frame", "kid.first", "kid.frame", "b.first", "b.frame", "c.first",
                                               "c.frame",
                                               // the outer walk goes on over its own list
                                               "b.frame", "c.frame"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAStepStartAtTheNextOne) {
  GameObject& a = scene_->CreateObject("a");
  bool added = false;
  a.AddComponent<Recorder>()->onFrame = [&](Recorder&) {
    if (added) return;
    added = true;
    scene_->CreateObject("late").AddComponent<Recorder>();
  };
  // The new object is last in scene order, so a walk that read the tree live would still reach it
  // in this step. Ending on "late.enable" shows that it does not.
  Step();
  EXPECT_EQ(journal.back(), "late.enable");
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.first", "a.frame", "late.create",
                                               "late.enable", "a.frame", "late.first", "late.frame"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject& a = scene_->CreateObject("a");
  auto* recorder = a.AddComponent<Recorder>();
  // This overload takes a component instead of an object, and it too waits for the flush.
  scene_->Destroy(*recorder);
  scene_->FlushDestroys();
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(scene_->FindByPath("a"), &a);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsSeconds) {
  GameObject& a = scene_->CreateObject("a");
  Ref<GameObject> ref(&a);
  scene_->Destroy(a, 0.5f);
  // The delay ends between the 29th and 30th step, which fits steps of 1/60 second: 29 of them
  // make about 0.483 seconds and 30 make 0.5. No explicit flush follows, because Step itself
  // carries out the destruction that has come due.
  Steps(29);
  EXPECT_TRUE(ref);
  Step();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsAndPathsSeeAll) {
  GameObject& canvas = scene_->CreateObject("Canvas");
  GameObject& board = scene_->CreateObject("Board", &canvas);
  GameObject& score = scene_->CreateObject("Score", &board);
  board.SetActive(false);
  // Score is active itself but hidden by its inactive parent, and Find goes by the state of the
  // whole chain. FindByPath ignores activity. Paths start below the scene's root, whose name is
  // not part of them.
  EXPECT_EQ(scene_->Find("Score"), nullptr);
  EXPECT_EQ(scene_->FindByPath("Canvas/Board/Score"), &score);
  EXPECT_EQ(score.Path(), "Canvas/Board/Score");
  EXPECT_EQ(scene_->FindByPath("Canvas/Nope"), nullptr);
  board.SetActive(true);
  EXPECT_EQ(scene_->Find("Score"), &score);
}

TEST_F(LifecycleTest, SiblingOrderMoves) {
  GameObject& parent = scene_->CreateObject("p");
  for (const char* name : {"a", "b", "c", "d"}) scene_->CreateObject(name, &parent);
  auto order = [&] {
    std::string names;
    for (const auto& child : parent.children()) names += child->name();
    return names;
  };
  // The children start as abcd. Moving a to the end gives bcda, moving it from index 3 to index 1
  // gives bacd, and moving c from index 2 to the front gives cbad.
  parent.Child(0)->SetAsLastSibling();
  EXPECT_EQ(order(), "bcda");
  parent.Child(3)->SetSiblingIndex(1);
  EXPECT_EQ(order(), "bacd");
  parent.Child(2)->SetAsFirstSibling();
  EXPECT_EQ(order(), "cbad");
  EXPECT_EQ(parent.FindChild("a")->GetSiblingIndex(), 2);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPositionWhenAsked) {
  GameObject& left = scene_->CreateObject("left");
  left.SetLocalPosition({100, 0});
  GameObject& right = scene_->CreateObject("right");
  right.SetLocalPosition({-50, 20});
  right.SetLocalScale(2);
  GameObject& item = scene_->CreateObject("item", &left);
  item.SetLocalPosition({10, 10});
  EXPECT_EQ(item.worldPosition(), (Vec2{110, 10}));
  // With true the world position is kept and the local one is worked out anew from the parent's
  // position and scale: (110 + 50) / 2 = 80 and (10 - 20) / 2 = -5.
  item.SetParent(right, true);
  EXPECT_EQ(item.worldPosition(), (Vec2{110, 10}));
  EXPECT_EQ(item.localPosition(), (Vec2{80, -5}));
  // Without the flag the local position is kept instead, so the item's world position changes with
  // its new parent.
  item.SetParent(left);
  EXPECT_EQ(item.localPosition(), (Vec2{80, -5}));
  // An object never becomes its own ancestor.
  left.SetParent(item);
  EXPECT_EQ(left.parent(), &scene_->root());
}

TEST_F(LifecycleTest, WorldTransformFollowsRotationAndScale) {
  GameObject& pivot = scene_->CreateObject("pivot");
  pivot.SetLocalPosition({10, 0});
  pivot.SetLocalRotation(90);
  pivot.SetLocalScale(2);
  GameObject& arm = scene_->CreateObject("arm", &pivot);
  arm.SetLocalPosition({5, 0});
  // The scale turns (5, 0) into (10, 0), the rotation by 90 degrees turns that into (0, 10), and
  // the pivot's position moves it to (10, 10). WorldToLocal undoes these steps in reverse. The
  // comparisons allow a small error because the rotation is computed in floating point.
  const Vec2 world = arm.worldPosition();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 10, 1e-4);
  const Vec2 back = pivot.WorldToLocal(world);
  EXPECT_NEAR(back.x, 5, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(LifecycleTest, TeardownCallsDestroyOnEverythingAndReleasesHooks) {
  scene_->CreateObject("a").AddComponent<Recorder>();
  bool released = false;
  // The hook is registered through the class, not the instance, and writes to a local variable, so
  // the scene has to be torn down before this function returns.
  Scene::AtTeardown([&] { released = true; });
  // Teardown destroys the objects directly; no Destroy or flush is needed first.
  scene_.reset();
  EXPECT_EQ(journal.back(), "a.destroy");
  EXPECT_TRUE(released);
  EXPECT_EQ(Scene::Current(), nullptr);
}

TEST_F(LifecycleTest, AppNotificationsReachLiveComponents) {
  struct Listener : Component {
    std::vector<std::string> heard;
    void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { heard.push_back("quit"); }
  };
  auto* live = scene_->CreateObject("live").AddComponent<Listener>();
  GameObject& off = scene_->CreateObject("off");
  // The component is added while its object is still active and switched off afterwards, so its
  // silence comes from its present state and not from never having been created.
  auto* sleeping = off.AddComponent<Listener>();
  off.SetActive(false);
  // Pause and Resume arrive through one method with true and false, and the two focus events share
  // another in the same way.
  for (auto e : {Scene::AppEvent::Pause, Scene::AppEvent::Resume, Scene::AppEvent::FocusLost,
                 Scene::AppEvent::FocusGained, Scene::AppEvent::Quit}) {
    scene_->Notify(e);
  }
  EXPECT_EQ(live->heard, (std::vector<std::string>{"pause", "resume", "blur", "focus", "quit"}));
  EXPECT_TRUE(sleeping->heard.empty());
}

}  // namespace
}  // namespace qv::test
