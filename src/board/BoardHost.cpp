#include "board/BoardHost.h"

#include "core/DebugManager.h"

namespace {

class MissingBoardHost final : public BoardHost {
 public:
  bool PanelOpen() const override { return Missing("PanelOpen"); }
  bool PanelInTheWay() const override { return Missing("PanelInTheWay"); }
  bool MessageBoxOpen() const override { return Missing("MessageBoxOpen"); }
  void OfferContinue() override { Missing("OfferContinue"); }
  void GameOver() override { Missing("GameOver"); }
  void ShowLevelResult(Action) override { Missing("ShowLevelResult"); }
  void CloseResultThenGameOver(float) override { Missing("CloseResultThenGameOver"); }
  void ShowMilestone(const std::string&, int, Action) override { Missing("ShowMilestone"); }
  void ShowMission(Action) override { Missing("ShowMission"); }
  void ShowCourseFinger() override { Missing("ShowCourseFinger"); }
  void StopCourse() override { Missing("StopCourse"); }
  void CompleteCourse() override { Missing("CompleteCourse"); }

 private:
  // Actions handed to the host are dropped unrun: GameStartForWait reaches StartWait in a level
  // only through ShowMission's action, so without a host that step is never taken.
  static bool Missing(const char* call) {
    DebugManager::Instance()->LogError(std::string("GamePlayManager no game flow is installed: ") + call +
                                       " does nothing");
    return false;
  }
};

}  // namespace

BoardHost& BoardHost::Missing() {
  // Built on first use and kept until exit, so the returned reference stays valid.
  static MissingBoardHost missing;
  return missing;
}
