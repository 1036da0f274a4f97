#pragma once

#include <memory>

class GameApp;

// The browser build's main loop: the page's animation frames drive the
// game's frames, and the page's comings and goings reach the game (see
// PageLoop.cpp). Never returns; the page keeps the app as long as it lives.
void RunInPage(std::unique_ptr<GameApp> app);
