#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// The milestone panel of the classic modes: a block of 2048, 4096 or 8192.
class AchievementPanel : public GameShow {
 public:
  qv::Ref<qv::Text> m_textTip;
  qv::Ref<qv::GameObject> m_TipBrick;  // carries the image of the value

  // The text and the current skin's picture of the value.
  void SetText(const std::string& text, int value);
  // Its button: back to the game.
  void Continue();
};
