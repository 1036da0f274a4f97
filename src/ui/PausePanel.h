#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// Covers the board while a game is paused, in front of a picture of the
// board as it was when the pause was pressed: back to the game, restart,
// home, the leaderboard (the level select in level mode) and the sound switch.
class PausePanel : public GameShow {
 public:
  qv::Ref<qv::Image> imageBackGround;  // the game flow puts the paused frame here
  qv::Ref<qv::GameObject> m_Audio;     // sound is on: pressing it turns sound off
  qv::Ref<qv::GameObject> m_NOAudio;   // sound is off: pressing it turns sound on
  qv::Ref<qv::Text> m_ScoreText;       // the score, or the level in level mode; its first child is cleared
  qv::Ref<qv::GameObject> m_rank;
  qv::Ref<qv::GameObject> m_LevelSelect;
  // The captions over m_ScoreText, one for each thing it can show.
  qv::Ref<qv::GameObject> m_ScoreCaption;
  qv::Ref<qv::GameObject> m_LevelCaption;

  void Open(Action callBack, float delay) override;
  // The picture of the paused frame stands behind the panel in place of its
  // own until the panel has hidden: a window's worth of pixels is not kept
  // through the game that goes on.
  void SetPausedFrame(qv::SpritePtr frame);
  void Hide() override;
  // The sound switch shows the stored sound setting.
  void RefreshSoundButtons();

  // The buttons.
  void Continue();
  void Restart();
  void Home();
  void Rank();
  void GameAudio();
  void GameNoAudio();
  // The level select button: the paused game is given up for the level select.
  void Level();

 private:
  qv::SpritePtr m_OwnBackground;  // the scene's picture while a paused frame stands in for it
};
