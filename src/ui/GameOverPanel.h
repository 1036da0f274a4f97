#pragma once

#include "ui/GameShow.h"

// The result screen: score, best score, coins earned, level won or lost.
class GameOverPanel : public GameShow {
 public:
  // Counts the coin display up to the balance (and, doubled, the earned
  // coins with it), num coins a second.
  void NumAnim(bool isDouble, int num);
};
