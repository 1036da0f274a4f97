#pragma once

#include <ostream>

struct Flags;

// Plays the games of --bot, one after the other, each on an empty store in a
// scratch folder of its own (removed after the run): one JSON line a game
// on out, and a closing summary on err. A rule the game broke prints the
// game's seed, the step and the command that plays that game again on err,
// and the run ends there with 1; 0 when every game kept the rules.
int RunBotGames(const Flags& flags, std::ostream& out, std::ostream& err);
