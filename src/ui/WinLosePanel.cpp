/*
 * Runs the base opening, then reads GameWin afresh and shows one text while hiding the other.
 */
#include "ui/WinLosePanel.h"

#include <utility>

#include "board/GamePlayManager.h"
#include "ui/SetShown.h"

void WinLosePanel::Open(Action callBack, float delay) {
  GameShow::Open(std::move(callBack), delay);
  const bool won = GamePlayManager::Instance()->GameWin;
  SetShown(m_winText, won);
  SetShown(m_loseText, !won);
}
