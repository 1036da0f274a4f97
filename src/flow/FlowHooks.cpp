// The game flow's side of the hooks that the board, the panels and the player
// data own: each call goes on to the flow's operation of the same name, or to
// the panel router, which the folders below cannot reach themselves. Neither
// keeps state, so neither can outlive what it calls.
#include "flow/FlowHooks.h"

#include <string>
#include <utility>

#include "ads/AdFlow.h"
#include "ads/GAEvent.h"
#include "ads/SDKCallBack.h"
#include "board/BoardHost.h"
#include "board/GamePlayManager.h"
#include "core/Once.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "ui/GameFlow.h"
#include "ui/GameUIManager.h"

namespace {

// Flow() below works the same way: each looks its manager up again at every call and dereferences
// the result unchecked, so a hook may run only while that manager exists.
GameUIManager& Ui() { return *GameUIManager::Instance(); }
GameManager& Flow() { return *GameManager::Instance(); }

class BoardHostOfTheFlow final : public BoardHost {
 public:
  bool PanelOpen() const override { return Ui().UIState(); }
  // Wider than PanelOpen: a panel that is still leaving counts too, so this can be true when
  // PanelOpen is already false.
  bool PanelInTheWay() const override { return Ui().UIState() || Ui().PanelLeaving(); }
  bool MessageBoxOpen() const override { return Ui().ISMessagePanel(); }
  // Goes straight to the panel router. GameManager::OpenContinuePanel would also put the board in
  // ContinueWait and take a screenshot first; neither happens here.
  void OfferContinue() override { Ui().OpenContinuePanel(nullptr, 0); }
  void GameOver() override { Flow().GameOver(); }
  void ShowLevelResult(Action opened) override { Ui().OpenWinLosePanel(std::move(opened), 0); }
  // GameOver stores and reports the finished game, so running it twice would store and report it
  // twice; the action is therefore wrapped in Once before it is handed on.
  void CloseResultThenGameOver(float delay) override {
    auto gameOver = Once([] { GameManager::Instance()->GameOver(); });
    // Without an open panel the delay is ignored and the game is over before this call returns.
    // Otherwise GameOver runs as the closing panel's action.
    if (!Ui().UIState()) {
      gameOver();  // no banner in this scene to wait for
      return;
    }
    Ui().CloseCurrentPanel(std::move(gameOver), delay);
  }
  void ShowMilestone(const std::string& text, int value, Action opened) override {
    // The text and value are set before the panel is asked to open, so it cannot come up with
    // those of an earlier milestone.
    Ui().SetAchievementText(text, value);
    Ui().OpenAchievementPanel(std::move(opened), 0);
  }
  void ShowMission(Action done) override { Ui().ShowMissionUI(std::move(done)); }
  void ShowCourseFinger() override { Ui().ShowCourseFinger(); }
  void StopCourse() override { Flow().StopCourse(); }
  void CompleteCourse() override { Flow().CompleteCourse(); }
};

class GameFlowOfTheFlow final : public GameFlow {
 public:
  void LoadFinished() override { Flow().isLoaded = true; }
  void PopContinueGame() override { Flow().PopContinueGame(); }
  void PopNewGame() override { Flow().PopNewGame(); }
  void PopGameHome() override { Flow().PopGameHome(); }
  void ContinueGame() override { Flow().ContinueGame(); }
  void ContinueToGameOver() override { Flow().ContinueToGameOver(); }
  void AchievementContinue() override { Flow().AchievementContinue(); }
  void PauseContinue() override { Flow().PauseContinue(); }
  void GameRestart() override { Flow().GameRestart(); }
  void PuaseHome() override { Flow().PuaseHome(); }
  void PauseRank() override { Flow().PauseRank(); }
  void GameAudio() override { Flow().GameAudio(); }
  void GameNoAudio() override { Flow().GameNoAudio(); }
  void GradeGame(int starCount) override { Flow().GradeGame(starCount); }
  void ShowVideo(GAEvent::EAdName type) override { Flow().ShowVideo(type); }
  // The false means the skin is not being reapplied at start: choosing the skin already on changes
  // no picture and only closes the store panel.
  void UseSkin(SkinType type) override { Flow().UseSkin(type, false); }
  void UnlockSkin(SkinType type, int price) override { Flow().UnlockSkin(type, price); }
  void OnClickOpenWatch() override { Flow().OnClickOpenWatch(); }
};

class AdFlowOfTheFlow final : public AdFlow {
 public:
  GAEvent::EAdName VideoType() const override { return Flow().VideoType(); }
  void SetVideoType(GAEvent::EAdName type) override { Flow().SetVideoType(type); }
  void SetIsCallBack(int mark) override { Flow().SetIsCallBack(mark); }
  void RewardVideoEnd(bool state) override { Flow().RewardVideoEnd(state); }
  void RewardVideoGetMoney(bool state) override { Flow().RewardVideoGetMoney(state); }
  void DoubleMoney() override { Flow().DoubleMoney(); }
  void BigVideoEnd(bool state) override { Flow().BigVideoEnd(state); }
};

}  // namespace

void InstallFlowHooks() {
  // The managers receive bare pointers to these three objects. Being function statics, they live
  // until the program exits, and a repeated call installs the same objects again.
  static BoardHostOfTheFlow boardHost;
  static GameFlowOfTheFlow gameFlow;
  static AdFlowOfTheFlow adFlow;
  GamePlayManager::Instance()->SetHost(&boardHost);
  GameUIManager::Instance()->SetFlow(&gameFlow);
  // The ad callback host is the one receiver that may be absent; its hook is then left out and the
  // others are still installed.
  if (SDKCallBack* host = SDKCallBack::Instance()) host->SetFlow(&adFlow);
  // Captures nothing and looks GAEvent up only when a login day is reported, so GAEvent need not
  // exist yet at installation.
  GameDataManager::Instance()->m_ReportLoginDay = [](int day) { GAEvent::Instance()->EventLogin(day); };
}
