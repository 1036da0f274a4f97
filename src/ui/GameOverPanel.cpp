#include "ui/GameOverPanel.h"

// Later: the count-up of the coin display.
void GameOverPanel::NumAnim(bool /*isDouble*/, int /*num*/) {}
