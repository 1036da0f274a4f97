#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

class GameApp;
class GameDataManager;
class GamePlayManager;
class GameShow;
class GameUIManager;
namespace qv {
struct LogLine;
}

// The rules the game keeps whatever the player taps, when and how fast,
// checked after every frame by the monkey and by a script run with --check:
//   - the coins are never below 0, and change only with a logged reason
//     ("coins -50 for a revive, balance 1184"), the lines adding up to the
//     change;
//   - a level is never skipped: the level played, in memory and in the store,
//     never passes the unlocked one, which never falls and rises one at a time;
//   - at most one panel of each kind is open, and one screen at a time (home,
//     the pause panel, the pop-up, the continue offer, game over, the
//     won/lost banner, the milestone, the level select);
//   - the game is never stuck for kStuckSeconds: open panels with no button
//     of theirs a tap reaches and takes (a panel nothing can close), or,
//     with no panel open, a board standing still as if one were (paused, on
//     its way to the continue offer or game over, or at home);
//   - the board has five columns of powers of two from 2 to 8192, or −1 for
//     the bonus brick (a value past the top stands only until the merge
//     pass that turns it into the bonus brick), and the score never falls
//     within a game;
//   - no error line but those a game played only by tapping still writes
//     (kExpectedErrorLines).
// The checker takes the log's captured lines as they come (the launch keeps
// them) and clears them, so a long run holds no more than a frame's worth.
class GameInvariants {
 public:
  // How long the game may seem stuck: longer than any timed step (the
  // loading bar, a won level's banner and fireworks, a panel's slide).
  static constexpr double kStuckSeconds = 10;

  // Reads the game as it stands after loading: the coins, levels and score
  // the rules start from.
  explicit GameInvariants(GameApp& app);

  // The first rule broken since the last frame, as "<rule>: <what was
  // seen>"; empty while all hold.
  std::string Check();

 private:
  // Reads and clears the lines logged since the last frame.
  std::string CheckLog();
  std::string CheckCoins(const GameDataManager& data);
  std::string CheckLevels(const GameDataManager& data);
  std::string CheckPanels();
  std::string CheckBoard(const GamePlayManager& board);
  std::string CheckNotStuck(const GamePlayManager& board);

  GameApp* app_;
  qv::Ref<GameDataManager> data_;
  qv::Ref<GamePlayManager> board_;
  qv::Ref<GameUIManager> ui_;
  std::vector<qv::Ref<GameShow>> panels_;  // every panel of the scene, looked for again now and then
  int money_ = 0;
  int64_t loggedChange_ = 0;          // this frame's logged coin changes, summed
  std::vector<int> loggedBalances_;   // the balances those lines left
  int unlocked_ = 0;
  int score_ = 0;
  uint32_t boardsBuilt_ = 0;
  int64_t stuckSince_ = -1;  // the frame from which the game seemed stuck; -1 while it does not
};
