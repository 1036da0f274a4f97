#pragma once

// Steps that several of the game flow's operations take alike.
namespace game_flow {

// A hard game counts itself and reports the count.
void CountHardStart();
// The game left behind stored as ended (no score, no board), and the next
// one counted in: a hard game's start, a level's data reloaded, the play-time
// clock outside levels.
void EndGameForAnother();
// The board shown and rebuilt from the player data, for a new game.
void ShowNewBoard();
// The waiting board arms once the covering panels have closed, or at once
// when no panel covers it.
void CloseCurrentPanelThenWait();

}  // namespace game_flow
