/*
 * Checks how shared managers come into being, are found again and are let go. Instance on a
 * component manager first looks for one in the scene and otherwise makes one on an object named
 * "Main" and runs its Init, while the plain singletons are made on first request and dropped by
 * Release or a scene teardown. The small types below count Init calls or call each other, so a
 * test can tell which path was taken. Tests share the fixture's scene and engine log, and some
 * replace the scene midway to see what survives it.
 */
#include <gtest/gtest.h>

#include "core/DebugManager.h"
#include "core/MonoSingleton.h"
#include "core/PlainSingletons.h"
#include "support/EngineFixture.h"

namespace {

class Radio : public Toolkit::MonoSingleton<Radio> {
 public:
  // Tells a manager that Instance made (1) from one it merely found in the scene (0).
  int inits = 0;
  void Init() override { ++inits; }
  // Reads the base's flag directly, because calling Instance to find out could itself create a
  // manager.
  static bool Registered() { return !instanceIsNull; }
};

class Lamp : public Toolkit::MonoSingleton<Lamp> {};

// Two absent managers whose Init reach each other: Instance is re-entrant.
class Mixer;
class Deck : public Toolkit::MonoSingleton<Deck> {
 public:
  void Init() override;
};
class Mixer : public Toolkit::MonoSingleton<Mixer> {
 public:
  // Keeps what the nested Instance call returned, to be compared with the deck the outer call
  // hands back.
  Deck* seen = nullptr;
  void Init() override { seen = Deck::Instance(); }
};
// Closes the circle: making the Deck runs this, which makes the Mixer, whose Init asks for the
// Deck again. It ends only if the Deck is already registered before its Init runs.
void Deck::Init() { Mixer::Instance(); }

struct Ledger : SingleInstance<Ledger> {
  int entries = 0;
};
struct Wallet : Global::SingletonTemplate<Wallet> {
  int coins = 0;
};

class SingletonTest : public qv::test::EngineFixture {};

TEST_F(SingletonTest, AManagerPlacedInTheSceneIsFoundBeforeItsCreationStep) {
  // As a scene comes up, an earlier object asks for a manager that sits on a
  // later object whose creation step has not run yet.
  struct Caller : qv::Component {
    Radio* seen = nullptr;
    void OnCreate() override { seen = Radio::Instance(); }
  };
  qv::GameObject& sceneRoot = scene_->CreateObject("Scene");
  // An inactive parent holds back the creation steps of what is added below it, so the whole tree
  // stands before any of them runs.
  sceneRoot.SetActive(false);
  Caller* caller = scene_->CreateObject("Early", &sceneRoot).AddComponent<Caller>();
  Radio* placed = scene_->CreateObject("Late", &sceneRoot).AddComponent<Radio>();
  // Runs the held creation steps, "Early" before "Late", so the caller asks while the placed Radio
  // has not had its own.
  sceneRoot.SetActive(true);
  EXPECT_EQ(caller->seen, placed);
  EXPECT_EQ(Radio::Instance(), placed);
  EXPECT_EQ(placed->inits, 0) << "a manager found in the scene is not initialised by Instance";
  // No "Main" object means nothing was made on the side.
  EXPECT_EQ(scene_->Find("Main"), nullptr);
}

TEST_F(SingletonTest, AManagerOnAnInactiveObjectIsStillTheOne) {
  // A scene file's later roots are not active yet while its earlier ones come
  // up, and a manager may sit in a part of the scene that starts hidden.
  qv::GameObject& hidden = scene_->CreateObject("Hidden");
  hidden.SetActive(false);
  Radio* placed = hidden.AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), placed);
  EXPECT_EQ(scene_->Find("Main"), nullptr);
}

TEST_F(SingletonTest, AManagerMadeWhileASceneLoadsIsAnErrorLineNamingIt) {
  scene_->SetLoading(true);
  Radio* made = Radio::Instance();
  scene_->SetLoading(false);
  ASSERT_NE(made, nullptr) << "the game still gets a manager";
  EXPECT_EQ(made->inits, 1);
  // Made with the loading flag off, so it must add no line: the single line expected below belongs
  // to the Radio alone.
  Lamp::Instance();
  const auto& lines = engine_.log.Captured();
  ASSERT_EQ(lines.size(), 1u) << "a manager made once the scene has loaded is no error";
  EXPECT_EQ(lines[0].level, qv::LogLevel::Error);
  EXPECT_EQ(lines[0].text, "MonoSingleton.Instance Radio is not in the scene: made while the scene was loading");
}

TEST_F(SingletonTest, AbsentManagersAreCreatedUnderOneMainObjectAndInitialised) {
  Radio* radio = Radio::Instance();
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->inits, 1);
  qv::GameObject* main = scene_->Find("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(&radio->gameObject(), main);
  EXPECT_TRUE(main->survivesSceneChanges());
  Lamp* lamp = Lamp::Instance();
  EXPECT_EQ(&lamp->gameObject(), main) << "later absent managers join the same object";
  // Two managers but one child of the root: both sit on the same object.
  EXPECT_EQ(scene_->root().childCount(), 1u);
  EXPECT_EQ(Radio::Instance(), radio);
  EXPECT_EQ(radio->inits, 1);
}

TEST_F(SingletonTest, AnAbsentManagersInitMayReachBackThroughAnother) {
  Deck* deck = Deck::Instance();
  ASSERT_NE(deck, nullptr);
  // The inner call during Init got the very deck the outer call returned, not a second one.
  EXPECT_EQ(Mixer::Instance()->seen, deck);
}

TEST_F(SingletonTest, TheFirstToRegisterWinsAndLaterOnesAreLeftAlone) {
  Radio* first = scene_->CreateObject("A").AddComponent<Radio>();
  Radio* second = scene_->CreateObject("B").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), first);
  // The losing manager stays alive, which is what lets it take over in the next test.
  EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(SingletonTest, ADestroyedRegistrationIsReplaced) {
  qv::GameObject& a = scene_->CreateObject("A");
  a.AddComponent<Radio>();
  Radio* other = scene_->CreateObject("B").AddComponent<Radio>();
  scene_->Destroy(a);
  // Destroy only queues the object; the flush carries it out, and only then must Instance look for
  // another.
  scene_->FlushDestroys();
  EXPECT_EQ(Radio::Instance(), other);
  // Copied now because the object is gone after the flush. Ids are compared instead of pointers,
  // since a new object may land on the old address.
  const int otherId = other->GetInstanceID();
  scene_->Destroy(other->gameObject());
  scene_->FlushDestroys();
  Radio* fresh = Radio::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->GetInstanceID(), otherId);
  EXPECT_EQ(fresh->gameObject().name(), "Main");
  EXPECT_EQ(fresh->inits, 1);
}

TEST_F(SingletonTest, AManagerFoundButNeverCreatedIsNotKeptPastItsEnd) {
  // As the scene comes up, an earlier object finds the manager and then hides
  // the part of the scene it sits in (as start-up hides the board): the
  // manager never gets its creation step, so no destruction step either, yet
  // its registration must not outlive it.
  struct Starter : qv::Component {
    Radio* seen = nullptr;
    void OnCreate() override {
      seen = Radio::Instance();
      // Child 0 is the Board, so its Holder turns inactive before its turn to be created comes.
      gameObject().Child(0)->SetActive(false);
    }
  };
  qv::GameObject& sceneRoot = scene_->CreateObject("Scene");
  sceneRoot.SetActive(false);
  Starter* starter = sceneRoot.AddComponent<Starter>();
  qv::GameObject& board = scene_->CreateObject("Board", &sceneRoot);
  Radio* placed = scene_->CreateObject("Holder", &board).AddComponent<Radio>();
  sceneRoot.SetActive(true);
  ASSERT_EQ(starter->seen, placed);

  scene_->DestroyImmediate(sceneRoot);
  Radio* next = Radio::Instance();
  ASSERT_NE(next, nullptr);
  // A registration left behind by the destroyed Radio would show up here as a dead component.
  EXPECT_FALSE(next->IsDestroyed());
  EXPECT_EQ(next->gameObject().name(), "Main");
}

TEST_F(SingletonTest, TeardownReleasesEveryRegistration) {
  Radio::Instance();
  Ledger::Instance()->entries = 5;
  Wallet::Instance()->coins = 9;
  scene_.reset();
  EXPECT_FALSE(Radio::Registered());
  EXPECT_EQ(Radio::Instance(), nullptr) << "no scene, no manager";
  scene_ = std::make_unique<qv::Scene>(engine_);
  // A zero instead of the 5 set above shows that a new object was made, not the old one handed out
  // again.
  EXPECT_EQ(Ledger::Instance()->entries, 0);
  EXPECT_EQ(Wallet::Instance()->coins, 0);
  EXPECT_EQ(Radio::Instance()->inits, 1);
}

TEST_F(SingletonTest, PlainSingletonsAreMadeOnceAndReleasable) {
  Ledger* ledger = Ledger::GetInstance();
  EXPECT_EQ(Ledger::Instance(), ledger);
  Ledger::Release();
  EXPECT_EQ(Ledger::m_Instance, nullptr);
  EXPECT_NE(Ledger::GetInstance(), nullptr);
  EXPECT_EQ(Wallet::Instance(), Wallet::Instance());
}

TEST_F(SingletonTest, DebugManagerWritesOnlyWhileSwitchedOn) {
  DebugManager* debug = DebugManager::Instance();
  EXPECT_TRUE(debug->DEBUG);
  debug->Log("Button_2:start");
  // A number is accepted too and logged as its text, "42".
  debug->LogError(42);
  // The switch silences both levels: four calls are made in all, and two lines remain.
  debug->DEBUG = false;
  debug->Log("hidden");
  debug->LogError("hidden error");
  const auto& lines = engine_.log.Captured();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, qv::LogLevel::Info);
  EXPECT_EQ(lines[0].text, "Button_2:start");
  EXPECT_EQ(lines[1].level, qv::LogLevel::Error);
  EXPECT_EQ(lines[1].text, "42");
}

}  // namespace
