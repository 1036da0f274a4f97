#pragma once

namespace qv {

// Asks to quit that come from outside the game: a signal (SIGTERM, SIGINT,
// SIGHUP) or the window system taking the window away. An ask only records
// why (async-signal-safe); the frame loop takes it between frames and sends
// the app's quit notification, so the game saves as when the window is closed.

// Installs the signal handlers, and tells SDL to leave those signals alone.
// For the game's executable; tests keep their signals as they are.
void InstallQuitSignals();
// Records an ask to quit; why must be a text that lives for ever. Safe in a
// signal handler.
void RequestQuit(const char* why) noexcept;
// The reason of an ask made since the last call, once; null when none.
const char* TakeQuitRequest() noexcept;

}  // namespace qv
