#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// The level mode's short banner: the level won or lost.
class WinLosePanel : public GameShow {
 public:
  qv::Ref<qv::Text> m_winText;
  qv::Ref<qv::Text> m_loseText;

  // Opens with the text the board's result calls for.
  void Open(Action callBack, float delay) override;
};
