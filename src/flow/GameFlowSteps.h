#pragma once

namespace qv {
class Component;
}

// Steps that several of the game flow's operations take alike.
namespace game_flow {

// The panel's pictures and labels made ready over the quiet frames to come,
// as a panel that may open next (nothing when the scene has no such panel).
void PrepareAhead(const qv::Component* panel);
// The board shown for play: the pause panel is the next that may open.
void ShowBoardForPlay();

// A hard game counts itself and reports the count.
void CountHardStart();
// The game left behind stored as ended (no score, no board), and the next
// one counted in: a hard game's start, a level's data reloaded, the play-time
// clock outside levels.
void EndGameForAnother();
// The board shown for play and rebuilt from the player data, for a new game.
void ShowNewBoard();
// The waiting board arms once the covering panels have closed, or at once
// when no panel covers it.
void CloseCurrentPanelThenWait();

}  // namespace game_flow
