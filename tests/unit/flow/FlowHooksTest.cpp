// The hooks the board, the panels and the player data own, which the game
// flow installs at start-up: until then a call is one error line and does
// nothing; once installed it reaches the flow.
#include "flow/FlowHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "support/EngineFixture.h"
#include "ui/GameUIManager.h"

namespace qv::test {
namespace {

// Puts the three hook owners and the game flow on one object without connecting them. Both tests
// walk the same table of calls, one before and one after InstallFlowHooks. GAEvent is there
// because the installed login report ends in it.
class FlowHooksTest : public EngineFixture {
 protected:
  FlowHooksTest() {
    GameObject& managers = scene_->CreateObject("Managers");
    board_ = managers.AddComponent<GamePlayManager>();
    data_ = managers.AddComponent<GameDataManager>();
    ui_ = managers.AddComponent<GameUIManager>();
    flow_ = managers.AddComponent<GameManager>();
    managers.AddComponent<GAEvent>();
    // Drops whatever building the managers logged.
    engine_.log.ClearCaptured();
  }

  // Filtering by level lets one call be checked for its errors and its info lines separately.
  std::vector<std::string> Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const LogLine& line : engine_.log.Captured()) {
      if (line.level == level) lines.push_back(line.text);
    }
    return lines;
  }

  GamePlayManager* board_;
  GameDataManager* data_;
  GameUIManager* ui_;
  GameManager* flow_;
};

struct HookCase {
  const char* name;
  // Rows share one fixture within a test, so a call first resets the state that its reached check
  // will read.
  std::function<void(FlowHooksTest&, GamePlayManager&, GameDataManager&, GameUIManager&)> call;
  const char* missingLine;  // the error line while nothing is installed
  // What the installed hook did, read after the call.
  std::function<bool(GameManager&, GameDataManager&, const std::vector<std::string>& info)> reached;
};

// Each row pairs a call with its error line and its visible effect. PanelOpen answers false with
// or without the flow here, so its reached check has nothing to look at and returns true; the
// missing error line is the evidence.
const std::vector<HookCase> kHooks = {
    {"the board asks the flow to complete the tutorial",
     [](auto&, GamePlayManager& board, GameDataManager& data, auto&) {
       // The course starts out as not completed, so finding m_Course true afterwards proves that
       // the flow acted.
       data.m_GameMode = 0;
       data.m_Course = false;
       board.Host().CompleteCourse();
     },
     "GamePlayManager no game flow is installed: CompleteCourse does nothing",
     [](GameManager&, GameDataManager& data, const auto&) { return data.m_Course; }},
    {"the board asks whether a panel covers it",
     [](auto&, GamePlayManager& board, auto&, auto&) { EXPECT_FALSE(board.Host().PanelOpen()); },
     "GamePlayManager no game flow is installed: PanelOpen does nothing",
     [](GameManager&, GameDataManager&, const auto&) { return true; }},
    {"a panel's button tells the flow loading has finished",
     [](auto&, auto&, auto&, GameUIManager& ui) { ui.Flow().LoadFinished(); },
     "GameUIManager no game flow is installed: LoadFinished does nothing",
     [](GameManager& flow, GameDataManager&, const auto&) { return flow.isLoaded; }},
    {"the player data reports a login day as it loads",
     [](auto&, auto&, GameDataManager& data, auto&) {
       // From state 0 the load counts as login day 1, which gives the day in the error line and in
       // event_login_1.
       data.m_GALoginState = 0;
       data.Load();
     },
     "GameDataManager.Load no login report is installed: login day 1 goes unreported",
     [](GameManager&, GameDataManager&, const std::vector<std::string>& info) {
       // The report leaves its trace as an info line in the log.
       return std::find(info.begin(), info.end(), "event_login_1") != info.end();
     }},
};

TEST_F(FlowHooksTest, NotInstalledEachCallIsOneErrorLine) {
  for (const HookCase& c : kHooks) {
    SCOPED_TRACE(c.name);
    engine_.log.ClearCaptured();
    c.call(*this, *board_, *data_, *ui_);
    // Comparing with a one-line list rejects both a silent call and a second complaint.
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{c.missingLine});
  }
}

TEST_F(FlowHooksTest, InstalledEachCallReachesTheGameFlow) {
  // Called once, after the constructor has added the managers, and in force for all rows.
  InstallFlowHooks();
  for (const HookCase& c : kHooks) {
    SCOPED_TRACE(c.name);
    engine_.log.ClearCaptured();
    c.call(*this, *board_, *data_, *ui_);
    // Rules out the fallback, which would have logged its line.
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    EXPECT_TRUE(c.reached(*flow_, *data_, Lines(LogLevel::Info)));
  }
}

}  // namespace
}  // namespace qv::test
