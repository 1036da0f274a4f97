#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// Shown at start-up over an unfinished game: resume it, start a new one, or
// go home.
class PopPanel : public GameShow {
 public:
  qv::Ref<qv::Text> scoreText;  // the unfinished game's score

  // Its buttons, each handing over to the game flow.
  void Home();
  void Continue();
  void NewGame();

 protected:
  // The score of the board as it was restored.
  void OnEnable() override;
};
