#pragma once

#include <functional>

// The action, to run once however often the result is called: the router
// runs a close's completion action once for every panel it closes, and a
// game-flow step handed to it must still run once.
std::function<void()> Once(std::function<void()> action);
