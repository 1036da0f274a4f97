#pragma once

#include <string>
#include <vector>

#include "app/Flags.h"

// The monkey of --monkey N: N random actions (MonkeyActions) played on a
// fresh launch, the game's invariants (GameInvariants) checked after every
// frame. The seed chooses the actions and the player the run starts as (a
// fresh install at the age gate, a player with coins to spend, an unfinished
// game about to end, a level player, ...). Every launch runs in a child
// process, so a sanitizer stop or a crash is a failure like a broken rule.
// A failure is shrunk by delta debugging over its actions, each candidate
// replayed from a fresh launch, and the shortest list that still fails the
// same way is printed on standard output as a runner script, headed by the
// command line that replays it with --check; the summary goes to standard
// error. args are the command line's words, for that replay line.
// Returns 0 when every rule held, 3 on a failure, 1 when the game would not load.
int RunMonkey(const Flags& flags, const std::vector<std::string>& args);
