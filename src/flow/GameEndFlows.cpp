// The game flow at the end of a game: game over with the rating prompt, the
// continue offer, the milestone panel's continue, restarting and going home.
#include <string>

#include "ads/ADScript.h"
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/Once.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "skins/ConfigeManager.h"
#include "ui/ContinuePanel.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// The home panel opens once the panels closing before it are out of the way.
constexpr float kHomeOpenDelaySeconds = 0.4f;
// Every fifth finished game asks for a rating.
constexpr int kGradeEveryGames = 5;
// The lowest star count that leads on to RateGame: 4 does, 3 only closes the prompt.
constexpr int kRatedFromStars = 4;

}  // namespace

// The score is read once, so the stored result and both score reports carry the same number. The
// game is stored before any panel is asked for, so the result does not depend on a panel opening.
void GameManager::GameOver() {
  GamePlayManager& board = *GamePlayManager::Instance();
  GameDataManager& data = *GameDataManager::Instance();
  const int score = board.m_Score;
  data.SaveDataForGameOver(score, 2, board.m_ContinueGame);
  Grade();
  GameUIManager::Instance()->OpenGameOverPanel(
      [] {
        // The panel covers the board; it stays hidden behind it.
        if (GameUIManager::Instance()->UIState()) GamePlayManager::Instance()->Hide();
        // Runs whether or not the board was hidden; only the hiding depends on a panel being open.
        GAEvent::Instance()->Ads_BigEnd_All();
      },
      0);
  GAEvent& events = *GAEvent::Instance();
  events.EveryGameTime();
  events.Score(score);
  events.SubmitScore(score);
  events.DayGameTime(data.m_GameMode);
}

// The timer must be above 0 because 0 % 5 is also 0 and would ask before any game was counted.
// With no rating given yet, 5 and 10 open the prompt while 4 and 6 do not. The result is false in
// either case, and GameOver ignores it.
bool GameManager::Grade() {
  const GameDataManager& data = *GameDataManager::Instance();
  if (!data.m_Grade && data.m_GradeTimer > 0 && data.m_GradeTimer % kGradeEveryGames == 0) {
    GameUIManager::Instance()->OpenGradlePanel(nullptr, 0);
  }
  return false;
}

// The answer is recorded for any star count, low ones included. Below four stars the action stays
// empty and the panel just closes; otherwise RateGame is passed as the closing action.
void GameManager::GradeGame(int starCount) {
  GameDataManager::Instance()->GradeState(true);
  GameUIManager::Action rate;
  if (starCount >= kRatedFromStars) rate = [] { GameManager::Instance()->RateGame(); };
  GameUIManager::Instance()->CloseGradlePanel(rate, 0);
}

// The state changes first, so the board is already waiting while the screenshot is taken. The
// panel opens from the capture's callback, which keeps it out of the picture.
void GameManager::OpenContinuePanel() {
  GamePlayManager::Instance()->ChangeState(State::ContinueWait);
  ConfigeManager::Instance()->CaptureScreenshot([] { GameUIManager::Instance()->OpenContinuePanel(nullptr, 0); });
}

// Both ways out of the continue offer start here, so a video result that arrives late cannot act
// on a decision already made. The awaited type is cleared only when it is test; another type stays
// set. With m_ShowAd off, the next focus no longer takes the branch that waits for a video.
void GameManager::ForgetContinueVideo() {
  ADScript::Instance()->ForgetRewardAD();
  if (m_showVideoType == GAEvent::EAdName::test) SetVideoType(GAEvent::EAdName::unknow);
  m_ShowAd = false;
}

void GameManager::ContinueGame() {
  ForgetContinueVideo();
  GameUIManager& ui = *GameUIManager::Instance();
  ui.TimerState(false);
  // The board resumes from the closing action, not at once, so play does not go on beneath the
  // panel.
  ui.CloseCurrentPanel(Once([] {
                         GamePlayManager& board = *GamePlayManager::Instance();
                         // A revive paid with coins leaves the continue of this game unused.
                         board.ContinueGame(ContinuePanel::m_ReviveTimes == 0);
                         board.AddGameTime();
                       }),
                       0);
}

void GameManager::ContinueToGameOver() {
  ForgetContinueVideo();
  GameUIManager& ui = *GameUIManager::Instance();
  ui.TimerState(false);
  // Set before the panel starts closing: if the app is left meanwhile, SaveOnLeaving does not
  // store this game as one in progress.
  GamePlayManager::Instance()->ChangeState(State::GameOver);
  ui.CloseCurrentPanel(Once([] { GameManager::Instance()->GameOver(); }), 0);
  GAEvent::Instance()->Continueing_Skip();
}

// The board is armed at once, while the ad is requested only after the milestone panel has closed.
void GameManager::AchievementContinue() {
  GamePlayManager::Instance()->GameStartForWait();
  GameUIManager::Instance()->CloseCurrentPanel(
      [this] {
        GAEvent::Instance()->FetchAndShowBigAD(GAEvent::EAdName::end, PlacementShowAction(5, GAEvent::EAdName::end),
                                               nullptr, [] { GAEvent::Instance()->Ads_NO_ALL(); });
      },
      0);
}

// The old game must be stored as ended before ShowNewBoard, which rebuilds the board from the
// player data.
void GameManager::GameRestart() {
  GameDataManager& data = *GameDataManager::Instance();
  GAEvent& events = *GAEvent::Instance();
  game_flow::EndGameForAnother();
  if (!data.m_Course) data.CompleteCourse();
  // Read before the board is rebuilt, because it tells a restart from the pause panel from one
  // after game over, and each has its own event.
  const State state = GamePlayManager::Instance()->State();
  if (state == State::Pause) events.Stop_restart();
  if (state == State::GameOver) events.End_Restart();
  game_flow::ShowNewBoard();
  game_flow::CloseCurrentPanelThenWait();
}

void GameManager::OpenHomeAfterThePanelsClose() {
  engine().routines.After(
      kHomeOpenDelaySeconds, [] { GameUIManager::Instance()->OpenHomePanel(nullptr, 0); }, this);
}

// Closing begins first and the home panel follows 0.4 seconds later. The board's state is checked
// before LeaveGame, while it still shows whether the player came from game over or pause.
void GameManager::GameHome() {
  GameUIManager::Instance()->CloseCurrentPanel(nullptr, 0);
  OpenHomeAfterThePanelsClose();
  GamePlayManager& board = *GamePlayManager::Instance();
  if (board.State() == State::GameOver) GAEvent::Instance()->End_BackToMenu();
  if (board.State() == State::Pause) GAEvent::Instance()->Stop_BackToMenu();
  board.LeaveGame();
}
