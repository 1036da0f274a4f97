#pragma once

#include <string>

#include "data/BoardSnapshot.h"

class GamePlayManager;
namespace qv {
class PreferenceStore;
}

// The rules a game keeps at every step, as the bot checks them. Each check
// gives what is wrong, or nothing when the rule holds.
namespace BotChecks {

// Five columns, 0 to 4, and every brick a power of two from 2 to 8192 or the
// bonus brick (-1). Between merge passes a merge past the top may stand above
// it (a chain of three 8192s makes 32768) for the frames until the bonus
// step turns it into the bonus brick, so any power of two is allowed while
// the board is not at rest.
std::string BoardProblem(const GamePlayManager& board, bool atRest);

// The store holds the unfinished board as the snapshot has it: every column,
// the merge counters, the creep, the clock, and the score.
std::string StoredBoardProblem(const qv::PreferenceStore& prefs, const BoardSnapshot& board, int score);

// The store holds no unfinished board (after a save that ended the game).
std::string NoStoredBoardProblem(const qv::PreferenceStore& prefs);

// The board rebuilt from the store is the board that was saved.
std::string SameBoardProblem(const BoardSnapshot& saved, const BoardSnapshot& rebuilt);

}  // namespace BotChecks
