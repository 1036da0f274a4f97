/*
 * Answers the win rule from the board's live columns and merge counters, copying nothing; an
 * absent column, row, brick or counter reads as 0.
 */
#include "board/BoardForTheMission.h"

#include "board/Brick.h"
#include "board/GamePlayManager.h"

int BoardForTheMission::ValueAt(int column, size_t row) const {
  const auto bricks = board_.m_BricksDic.find(column);
  // Rows start at 0: a column of three bricks answers rows 0 to 2.
  if (bricks == board_.m_BricksDic.end() || bricks->second.size() <= row) return 0;
  const Brick* brick = bricks->second[row].get();
  return brick ? brick->m_Number : 0;
}

int BoardForTheMission::MergedCount(int value) const {
  const auto made = board_.m_BrickNumDic.find(value);
  return made == board_.m_BrickNumDic.end() ? 0 : made->second;
}

int BoardForTheMission::CountOnBoard(int value) const { return board_.GetMapNumCount(value); }
