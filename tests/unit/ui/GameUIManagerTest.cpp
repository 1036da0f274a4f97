/*
 * Checks the router against tables of rules: which panels Init hides, which ones count as covering
 * the board, which ones CloseCurrentPanel closes, and which panel an operation drives. The fixture
 * holds a panel for each router field, reachable by the field's name, and logs their calls in
 * calls_ so that order can be compared. Tests open panels directly or through the router, let time
 * pass and read the flags and the log. Rows share the panels, so each loop closes what is still
 * open before its next row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "unit/ui/RouterFixture.h"

namespace {

using qv::Vec2;
using Action = GameUIManager::Action;

class GameUIManagerTest : public qv::test::RouterFixture {
 protected:
  // Reads UIState from the fixture's own panels rather than asking the router, so the router's
  // answers can be checked against it. Exiting panels are left out, because their flag drops as
  // the exit starts.
  std::set<std::string> OpenPanels() {
    std::set<std::string> open;
    for (const auto& [field, panel] : panels_) {
      if (panel->UIState) open.insert(field);
    }
    return open;
  }
};

// The router's rules for each panel, as the game has them: Init starts
// every panel hidden but the loading cover and the loading dots, which stay
// as the scene has them; every open panel covers the board but the loading
// cover and the watch panel; closing the current panel closes every panel
// but the message box and the watch panel.
struct PanelRule {
  const char* field;
  bool initialised;  // Init starts it hidden
  bool covers;       // UIState() is true while it is open
  bool closed;       // CloseCurrentPanel closes it
};

// clang-format off
const PanelRule kPanelRules[] = {
    // field               initialised covers closed
    {"m_Course",           true,       true,  true},
    {"m_LoadingPanel",     true,       true,  true},
    {"m_Home",             true,       true,  true},
    {"m_Agree",            true,       true,  true},
    {"m_Continue",         true,       true,  true},
    {"m_Purchase",         true,       true,  true},
    {"m_Pause",            true,       true,  true},
    {"m_GameOver",         true,       true,  true},
    {"m_Store",            true,       true,  true},
    {"m_Grade",            true,       true,  true},
    {"m_Loading",          false,      false, true},
    {"m_Load",             false,      true,  true},
    {"m_Pop",              true,       true,  true},
    {"m_Achievement",      true,       true,  true},
    {"m_gameOverWatch",    true,       false, false},
    {"m_levelSelectPanel", true,       true,  true},
    {"m_WinLosePanel",     true,       true,  true},
    {"m_messageBox",       true,       true,  false},
};
// clang-format on

TEST_F(GameUIManagerTest, EachPanelIsInitialisedCoversTheBoardAndClosesWithTheCurrentPanelAsItsRuleSays) {
  std::set<std::string> ruled;
  for (const PanelRule& rule : kPanelRules) ruled.insert(rule.field);
  std::set<std::string> placed;
  for (const auto& [field, panel] : panels_) placed.insert(field);
  // ASSERT stops here if a panel has no rule, or a rule no panel. Otherwise a newly added panel
  // could go unchecked, or the lookup below could be asked for a field that is not there.
  ASSERT_EQ(ruled, placed) << "one rule for every panel the router holds";

  for (const PanelRule& rule : kPanelRules) {
    SCOPED_TRACE(rule.field);
    GameShow& panel = Panel(rule.field);
    // Shown at its shown values, as the scene may have it.
    panel.Show();
    // Forces the state opposite to the one Init should leave. A panel that was hidden already
    // would pass the checks below even if Init skipped it.
    panel.In();
    ui_->Init();
    EXPECT_EQ(!panel.gameObject().activeSelf(), rule.initialised) << "Init hides it";
    EXPECT_EQ(panel.m_ShowList[0].m_Object->localPosition() == (Vec2{0, -400}), rule.initialised)
        << "Init puts it at its hidden values";

    // The panels Init leaves alone are still visible here, m_Load among them, and yet nothing
    // counts as open: the query follows the panels' open flag and not whether their objects are
    // active.
    EXPECT_FALSE(ui_->UIState()) << "nothing open";
    panel.Open(nullptr, 0);
    EXPECT_EQ(ui_->UIState(), rule.covers) << "opening it covers the board";
    Seconds(1);
    EXPECT_EQ(ui_->UIState(), rule.covers) << "and once it is open";

    ui_->CloseCurrentPanel(nullptr, 0);
    EXPECT_EQ(!panel.UIState, rule.closed) << "CloseCurrentPanel closes it";
    Seconds(1);
    EXPECT_EQ(!panel.gameObject().activeSelf(), rule.closed) << "and its exit hides it";
    // Needed for the message box and the watch panel, which CloseCurrentPanel left open; either
    // would otherwise stay open into the next row.
    panel.Close(nullptr, 0);
    Seconds(1);
  }
}

// Rebuilds log entries from a call and the field names, so "Close" with m_Pop gives "Close m_Pop",
// the form in which the fixture logs calls.
std::vector<std::string> Prefixed(const std::string& call, const std::vector<std::string>& fields) {
  std::vector<std::string> calls;
  for (const std::string& field : fields) calls.push_back(call + " " + field);
  return calls;
}

TEST_F(GameUIManagerTest, InitStartsThePanelsInTheGamesOrder) {
  ui_->Init();
  std::vector<std::string> inits;
  for (const std::string& call : calls_) {
    // Keeps the Init entries alone, since the log holds other kinds of calls too. The expected
    // list has 16 entries: the 18 panels less m_Loading and m_Load.
    if (call.starts_with("Init ")) inits.push_back(call);
  }
  EXPECT_EQ(inits, Prefixed("Init", {"m_Course", "m_Home", "m_Continue", "m_Pause", "m_GameOver", "m_Store",
                                     "m_Grade", "m_Pop", "m_Achievement", "m_gameOverWatch", "m_levelSelectPanel",
                                     "m_messageBox", "m_WinLosePanel", "m_LoadingPanel", "m_Purchase", "m_Agree"}));
}

TEST_F(GameUIManagerTest, CloseCurrentPanelStartsTheExitsInTheGamesOrderAndTheirActionsRunInIt) {
  for (const auto& [field, panel] : panels_) panel->Open(nullptr, 0);
  Seconds(1);
  // Drops the entries of the openings, so the comparison covers exactly what CloseCurrentPanel
  // does.
  calls_.clear();
  ui_->CloseCurrentPanel([this] { calls_.push_back("action"); }, 0);
  const std::vector<std::string> order = {
      "m_Pop",  "m_Grade", "m_Achievement", "m_Loading", "m_WinLosePanel", "m_levelSelectPanel",
      "m_Home", "m_Agree", "m_Continue",    "m_Pause",   "m_GameOver",     "m_Store",
      "m_Load", "m_Course", "m_LoadingPanel", "m_Purchase"};
  // The whole log is compared, so this also proves that no action and no hiding happened inside
  // the call.
  EXPECT_EQ(calls_, Prefixed("Close", order));

  calls_.clear();
  Seconds(1);
  std::vector<std::string> ends;
  // The one action handed in runs for each of the 16 panels, giving 32 entries: "action", "Hide
  // m_Pop", "action", "Hide m_Grade" and so on. The pairing shows that an action runs while its
  // panel is still visible.
  for (const std::string& field : order) {
    ends.push_back("action");
    ends.push_back("Hide " + field);
  }
  EXPECT_EQ(calls_, ends) << "exits as long as each other end as they started, each running the action, then hiding";
}

// What the router's queries say while exactly one panel is open.
struct QueryCase {
  const char* field;
  bool covering;  // UIState()
  bool message;
  bool pop;
  bool homeOrGameOver;
  bool home;
};

const QueryCase kQueryCases[] = {
    {"m_Course", true, false, false, false, false},
    {"m_LoadingPanel", true, false, false, false, false},
    {"m_Home", true, false, false, true, true},
    {"m_Agree", true, false, false, false, false},
    {"m_Continue", true, false, false, false, false},
    {"m_Purchase", true, false, false, false, false},
    {"m_Pause", true, false, false, false, false},
    {"m_GameOver", true, false, false, true, false},
    {"m_Store", true, false, false, false, false},
    {"m_Grade", true, false, false, false, false},
    {"m_Loading", false, false, false, false, false},
    {"m_Load", true, false, false, false, false},
    {"m_Pop", true, false, true, false, false},
    {"m_Achievement", true, false, false, false, false},
    {"m_gameOverWatch", false, false, false, false, false},
    {"m_levelSelectPanel", true, false, false, false, false},
    {"m_WinLosePanel", true, false, false, false, false},
    {"m_messageBox", true, true, false, false, false},
};

// One panel is open at a time, so a true answer can come only from the panel of that row. The
// queries are made with no time passed since Open, and the last check with none since Close, which
// ties the answers to the start of the animations and not to their end.
TEST_F(GameUIManagerTest, TheQueriesReadTheOpenPanelsAndIgnoreTheCoverAndTheWatch) {
  EXPECT_FALSE(ui_->UIState()) << "nothing open";
  for (const QueryCase& row : kQueryCases) {
    SCOPED_TRACE(row.field);
    GameShow& panel = Panel(row.field);
    panel.Open(nullptr, 0);
    EXPECT_EQ(ui_->UIState(), row.covering) << "a panel covers the board from the start of its entrance";
    EXPECT_EQ(ui_->ISMessagePanel(), row.message);
    EXPECT_EQ(ui_->ISPopOpen(), row.pop);
    EXPECT_EQ(ui_->IsHomeOrGmaeOver(), row.homeOrGameOver);
    EXPECT_EQ(ui_->IsHomeState(), row.home);
    panel.Close(nullptr, 0);
    EXPECT_FALSE(ui_->UIState()) << "and stops covering it as soon as its exit starts";
    Seconds(1);
  }
}

struct CloseAllCase {
  const char* name;
  std::vector<std::string> open;
  int runs;                        // of the action handed to CloseCurrentPanel
  std::set<std::string> stayOpen;  // never closed by it
};

// Has to stand above kCloseAllCases, which copies it: within one source file such objects are
// initialised in the order they are written.
const std::vector<std::string> kEveryPanel = {
    "m_Course",  "m_LoadingPanel", "m_Home",        "m_Agree",          "m_Continue",      "m_Purchase",
    "m_Pause",   "m_GameOver",     "m_Store",       "m_Grade",          "m_Loading",       "m_Load",
    "m_Pop",     "m_Achievement",  "m_gameOverWatch", "m_levelSelectPanel", "m_WinLosePanel", "m_messageBox"};

// The counts follow from which open panels get closed. The cover counts once although it does not
// cover the board, and all 18 panels give 16 runs, as the message box and the watch panel stay
// open.
const CloseAllCase kCloseAllCases[] = {
    {"home and rating", {"m_Home", "m_Grade"}, 2, {}},
    {"only the message box", {"m_messageBox"}, 0, {"m_messageBox"}},
    {"only the watch panel", {"m_gameOverWatch"}, 0, {"m_gameOverWatch"}},
    {"the cover", {"m_Loading"}, 1, {}},
    {"nothing", {}, 0, {}},
    {"every panel", kEveryPanel, 16, {"m_messageBox", "m_gameOverWatch"}},
};

TEST_F(GameUIManagerTest, CloseCurrentPanelClosesEveryOpenPanelButTheMessageBoxAndTheWatch) {
  for (const CloseAllCase& row : kCloseAllCases) {
    SCOPED_TRACE(row.name);
    for (const std::string& field : row.open) Panel(field).Open(nullptr, 0);
    Seconds(1);
    int runs = 0;
    ui_->CloseCurrentPanel([&runs] { ++runs; }, 0.5f);
    EXPECT_EQ(OpenPanels(), row.stayOpen);
    // With the 0.5 s delay the exits end between 0.75 s and 0.85 s, so an exit that ignored the
    // delay would already have run the action by now.
    Seconds(0.75);
    EXPECT_EQ(runs, 0) << "the delay reaches every exit";
    Seconds(0.1);
    EXPECT_EQ(runs, row.runs) << "the action runs once per closed panel";
    // A further second catches an action that runs again late, and lets the closed panels be
    // hidden before their active flags are read.
    Seconds(1);
    EXPECT_EQ(runs, row.runs);
    for (const auto& [field, panel] : panels_) {
      EXPECT_EQ(panel->gameObject().activeSelf(), row.stayOpen.count(field) == 1) << field;
    }
    // These two survive CloseCurrentPanel, so they are closed by hand; left open, they would
    // appear in the next row's set of open panels.
    ui_->m_messageBox->Close(nullptr, 0);
    ui_->m_gameOverWatch->Close(nullptr, 0);
    Seconds(1);
  }
}

// The single-panel operations hand their action and delay to the panel's
// Open or Close; the home and game-over screens also put the watch away.
struct OperationCase {
  const char* name;
  // Holds a pointer to a member function; the router is then passed as the first argument, ahead
  // of the action and the delay.
  std::function<void(GameUIManager&, Action, float)> call;
  const char* field;
  bool opens;
  bool closesWatch;
};

// OpenGameOverWatch is expected to open its panel with no home or game-over screen below. The
// router just passes the call on; the limit to those two screens is tested with GameOverWatch
// itself.
const OperationCase kOperationCases[] = {
    {"OpenHomePanel", &GameUIManager::OpenHomePanel, "m_Home", true, true},
    {"OpenGameOverPanel", &GameUIManager::OpenGameOverPanel, "m_GameOver", true, true},
    {"OpenPasuePanel", &GameUIManager::OpenPasuePanel, "m_Pause", true, false},
    {"OpenContinuePanel", &GameUIManager::OpenContinuePanel, "m_Continue", true, false},
    {"OpenPopPanel", &GameUIManager::OpenPopPanel, "m_Pop", true, false},
    {"OpenWinLosePanel", &GameUIManager::OpenWinLosePanel, "m_WinLosePanel", true, false},
    {"OpenAchievementPanel", &GameUIManager::OpenAchievementPanel, "m_Achievement", true, false},
    {"OpenGameOverWatch", &GameUIManager::OpenGameOverWatch, "m_gameOverWatch", true, false},
    {"CloseGameOverWatch", &GameUIManager::CloseGameOverWatch, "m_gameOverWatch", false, false},
    {"OpenLevelSelectPanel", &GameUIManager::OpenLevelSelectPanel, "m_levelSelectPanel", true, false},
    {"OpenStorePanel", &GameUIManager::OpenStorePanel, "m_Store", true, false},
    {"CloseStorePanel", &GameUIManager::CloseStorePanel, "m_Store", false, false},
    {"OpenPurchasePanel", &GameUIManager::OpenPurchasePanel, "m_Purchase", true, false},
    {"OpenGradlePanel", &GameUIManager::OpenGradlePanel, "m_Grade", true, false},
    {"CloseGradlePanel", &GameUIManager::CloseGradlePanel, "m_Grade", false, false},
    {"OpenAgreement", &GameUIManager::OpenAgreement, "m_Agree", true, false},
    {"OpenLoadingPanelNew", &GameUIManager::OpenLoadingPanelNew, "m_LoadingPanel", true, false},
};

TEST_F(GameUIManagerTest, EachOperationDrivesItsOwnPanelWithTheActionAndDelayGiven) {
  for (const OperationCase& row : kOperationCases) {
    SCOPED_TRACE(row.name);
    const std::string watch = "m_gameOverWatch";
    // An operation that closes needs its panel open first, and one that puts the watch away needs
    // the watch open, or the sets before and after would not differ.
    if (!row.opens) OpenAndSettle({row.field});
    if (row.closesWatch) OpenAndSettle({watch});
    const std::set<std::string> before = OpenPanels();

    int runs = 0;
    row.call(*ui_, [&runs] { ++runs; }, 0.2f);
    // Starts from what was open and applies only the row's own changes. Comparing whole sets then
    // also fails if an operation opens or closes some other panel.
    std::set<std::string> expected = before;
    if (row.opens) {
      expected.insert(row.field);
    } else {
      expected.erase(row.field);
    }
    if (row.closesWatch) expected.erase(watch);
    EXPECT_EQ(OpenPanels(), expected);
    // After a 0.2 s delay the action is due between 0.45 s and 0.55 s. A router that dropped the
    // delay would run it before the first check, and one that dropped the action would fail the
    // second.
    Seconds(0.45);
    EXPECT_EQ(runs, 0);
    Seconds(0.1);
    EXPECT_EQ(runs, 1);

    ui_->CloseCurrentPanel(nullptr, 0);
    Panel(watch).Close(nullptr, 0);
    Seconds(1);
  }
}

TEST_F(GameUIManagerTest, InitHidesEveryListedPanelAndLeavesTheCoverAndTheDotsAsTheyAre) {
  // All panels are shown together before a single Init, so this also covers Init working on them
  // as a group, where the rule test reads one panel per call.
  for (const auto& [field, panel] : panels_) {
    panel->Show();
    panel->In();
  }
  ui_->Init();
  for (const auto& [field, panel] : panels_) {
    SCOPED_TRACE(field);
    const bool untouched = field == "m_Loading" || field == "m_Load";
    EXPECT_EQ(panel->gameObject().activeSelf(), untouched);
    EXPECT_EQ(panel->m_ShowList[0].m_Object->localPosition(), (untouched ? Vec2{0, 0} : Vec2{0, -400}));
  }
}

TEST_F(GameUIManagerTest, ABoughtSkinRefreshesTheOpenStoreHomeAndGameOverPanels) {
  // The store and the home panel are open and due a refresh. Pause and pop are open but not among
  // the panels a skin refreshes, and m_GameOver stays closed, so none of those three counts may
  // move.
  OpenAndSettle({"m_Store", "m_Home", "m_Pause", "m_Pop"});
  const std::vector<std::string> watched = {"m_Store", "m_Home", "m_GameOver", "m_Pause", "m_Pop"};
  std::map<std::string, int> before;
  // Opening refreshes a panel as well, so the counts are compared with their values from just
  // before the skin is unlocked.
  for (const std::string& field : watched) before[field] = Refreshes(field);
  ui_->UnlockSkin(SkinType::City);
  for (const std::string& field : watched) {
    const bool refreshed = field == "m_Store" || field == "m_Home";
    EXPECT_EQ(Refreshes(field) - before[field], refreshed ? 1 : 0) << field;
  }
}

struct RefreshCase {
  const char* name;
  std::vector<std::string> open;
  const char* refreshed;  // none when empty
};

// With both screens open the home panel takes the refresh and the game-over panel gets none. The
// pause panel is open in the other two rows and must not be refreshed in either.
const RefreshCase kRefreshCases[] = {
    {"home before game over", {"m_Home", "m_GameOver"}, "m_Home"},
    {"game over alone", {"m_GameOver", "m_Pause"}, "m_GameOver"},
    {"neither", {"m_Pause"}, ""},
};

TEST_F(GameUIManagerTest, RefreshCurrentPanelRefreshesTheHomePanelElseTheGameOverPanel) {
  for (const RefreshCase& row : kRefreshCases) {
    SCOPED_TRACE(row.name);
    for (const std::string& field : row.open) Panel(field).Open(nullptr, 0);
    Seconds(1);
    const int home = Refreshes("m_Home");
    const int gameOver = Refreshes("m_GameOver");
    const int pause = Refreshes("m_Pause");
    ui_->RefreshCurrentPanel();
    // The std::string makes this a comparison of characters; two char pointers would be compared
    // by address.
    EXPECT_EQ(Refreshes("m_Home") - home, std::string(row.refreshed) == "m_Home" ? 1 : 0);
    EXPECT_EQ(Refreshes("m_GameOver") - gameOver, std::string(row.refreshed) == "m_GameOver" ? 1 : 0);
    EXPECT_EQ(Refreshes("m_Pause"), pause);
    ui_->CloseCurrentPanel(nullptr, 0);
    Seconds(1);
  }
}

TEST_F(GameUIManagerTest, ShowLoadingPutsUpTheCoverWithoutCoveringTheBoardAndRunsTheActionAfterIt) {
  // The 0.5 s of show time plus the exit bring the action between 0.75 s and 0.85 s after the
  // call, which the two waits below bracket.
  ui_->m_Loading->m_ShowTime = 0.5f;
  int runs = 0;
  ui_->ShowLoading([&runs] { ++runs; }, 0);
  // The cover itself counts as open while the router's own query stays false, because that query
  // leaves the cover out.
  EXPECT_TRUE(ui_->m_Loading->UIState);
  EXPECT_FALSE(ui_->UIState());
  Seconds(0.75);
  EXPECT_EQ(runs, 0) << "the cover stays for its show time, then plays its exit";
  Seconds(0.1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ui_->m_Loading->gameObject().activeSelf());
}

TEST_F(GameUIManagerTest, OpenPanelsListsWhatIsOpenInTheFieldsOrderWhateverOrderItOpenedIn) {
  EXPECT_TRUE(ui_->OpenPanels().empty());
  // Opened out of the fields' order; the cover and the watch panel count too.
  OpenAndSettle({"m_WinLosePanel", "m_gameOverWatch", "m_Continue", "m_Loading"});
  std::vector<std::string> open;
  for (const GameShow* panel : ui_->OpenPanels()) open.push_back(panel->gameObject().name());
  // Opened as win/lose, watch, continue, cover, but listed as continue, cover, watch, win/lose.
  // The comparison by name works because the fixture names each panel's object after its field.
  EXPECT_EQ(open, (std::vector<std::string>{"m_Continue", "m_Loading", "m_gameOverWatch", "m_WinLosePanel"}));

  // A panel counts from the start of its exit as closed.
  Panel("m_Continue").Close(nullptr, 0);
  // Calling front on an empty list is undefined, so the test stops here if nothing is left. With
  // m_Continue on its way out, the cover moves up to first place.
  ASSERT_FALSE(ui_->OpenPanels().empty());
  EXPECT_EQ(ui_->OpenPanels().front()->gameObject().name(), "m_Loading");
}

}  // namespace
