#pragma once

namespace qv {
class Scene;
}

// The game has come to rest: loading is over and a developer start has
// fired, no panel is opening or closing, no brick moves, and the board is
// neither between a shot and its last merge nor playing the mission banner,
// nor running a timed step of its own (the bonus clear, the continue's
// return, the won level's banner). It waits for the player then, or has
// stopped. The runner's settle and the bot wait for it.
bool GameAtRest(const qv::Scene& scene);
