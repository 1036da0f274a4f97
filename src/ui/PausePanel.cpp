/*
 * Fits the pause screen to the running mode and hands its buttons to the game flow. Open sets the
 * sound buttons, captions and number afresh each time, while SetPausedFrame and Hide form a pair
 * around the background: the first swaps in the frame, the second puts the scene's picture back.
 */
#include "ui/PausePanel.h"

#include <string>
#include <utility>

#include "ads/ADScript.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "ui/GameUIManager.h"
#include "ui/SetShown.h"

void PausePanel::SetPausedFrame(qv::SpritePtr frame) {
  qv::Image* background = imageBackGround.get();
  if (!background) return;
  // Saved only once: a second frame before Hide would otherwise store the first frame as the
  // panel's own picture, and Hide would restore that.
  if (!m_OwnBackground) m_OwnBackground = background->sprite;
  background->sprite = std::move(frame);
}

void PausePanel::Hide() {
  GameShow::Hide();
  if (qv::Image* background = imageBackGround.get(); background && m_OwnBackground) {
    // The exchange also empties m_OwnBackground, so the next SetPausedFrame saves the scene's
    // picture anew.
    background->sprite = std::exchange(m_OwnBackground, nullptr);
  }
}

void PausePanel::Open(Action callBack, float delay) {
  RefreshSoundButtons();
  GameShow::Open(std::move(callBack), delay);
  const GameDataManager& data = *GameDataManager::Instance();
  const bool levels = data.m_GameMode == kLevelMode;
  SetShown(m_rank, !levels);
  SetShown(m_LevelSelect, levels);
  SetShown(m_ScoreCaption, !levels);
  SetShown(m_LevelCaption, levels);
  if (qv::Text* score = m_ScoreText.get()) {
    // On level 7 of level mode this writes 7 under m_LevelCaption; in other modes it is the
    // board's score under m_ScoreCaption.
    score->text = std::to_string(levels ? data.GameLevel() : GamePlayManager::Instance()->m_Score);
    if (qv::GameObject* child = score->gameObject().Child(0)) {
      if (auto* second = child->GetComponent<qv::Text>()) second->text.clear();
    }
  }
}

void PausePanel::RefreshSoundButtons() {
  const bool audio = GameDataManager::Instance()->m_Audio;
  SetShown(m_NOAudio, !audio);
  SetShown(m_Audio, audio);
}

void PausePanel::Continue() { GameUIManager::Instance()->Flow().PauseContinue(); }

void PausePanel::Restart() { GameUIManager::Instance()->Flow().GameRestart(); }

// Leaving a paused game for home shows the interstitial.
void PausePanel::Home() {
  GameUIManager::Instance()->Flow().PuaseHome();
  ADScript::Instance()->ShowFullAd(nullptr);
}

void PausePanel::Rank() { GameUIManager::Instance()->Flow().PauseRank(); }

void PausePanel::Level() {
  GamePlayManager::Instance()->LeaveGame();
  GameDataManager::Instance()->SaveDataForGameOver(0, 2, true);
  // Comes last, after the game is left and saved. With level mode still locked, this call leads to
  // the unlock offer or a tip instead.
  GameUIManager::Instance()->OnClickOpenLevelSelect();
}

void PausePanel::GameAudio() {
  GameUIManager::Instance()->Flow().GameAudio();
  SetShown(m_Audio, true);
  SetShown(m_NOAudio, false);
}

void PausePanel::GameNoAudio() {
  GameUIManager::Instance()->Flow().GameNoAudio();
  SetShown(m_NOAudio, true);
  SetShown(m_Audio, false);
}
