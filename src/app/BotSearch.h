#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "app/BotBoard.h"
#include "data/MissionBoard.h"
#include "data/Missiontype.h"

// What the game asks of the player: outside level mode only to last and
// score; in level mode the level's mission, judged by the game's own rule.
struct BotGoal {
  Missiontype kind = static_cast<Missiontype>(0);
  std::map<int, int> data;                       // the mission's parameters, as the level table gives them
  std::function<bool(const MissionBoard&)> met;  // empty outside level mode
};

// The strong player: an expectimax search over the five columns. The first
// shot is the preview's value; every later one is drawn with the chances of
// the game's weights. Each shot is played on the merge pass's own model
// (PlayBotShot), the leaves are judged by how well the board lasts and how
// near the mission is.
class BotSearch {
 public:
  // depth: the shots looked at, 1 or more (2: the preview's and the next).
  BotSearch(BotShotRules rules, BotGoal goal, std::vector<std::pair<int, double>> chances, int depth);

  // The column to shoot the value into.
  int BestColumn(const BotBoard& board, int value) const;

  // How good the board is to go on from, higher better; a lost board is far
  // below any other, a won one far above.
  double Judge(const BotBoard& board) const;

 private:
  // The best of the five shots of the value, played and looked at further.
  double BestShot(const BotBoard& board, int value, int depth, int* column) const;
  // The expected value of the board before a shot whose value is not drawn yet.
  double Expected(const BotBoard& board, int depth) const;
  // How near the mission is: 0 nothing yet, 1 met.
  double MissionProgress(const BotBoard& board) const;
  bool Won(const BotBoard& board) const;

  BotShotRules rules_;
  BotGoal goal_;
  std::vector<std::pair<int, double>> chances_;
  int depth_;
};
