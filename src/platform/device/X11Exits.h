#pragma once

#include <functional>

namespace qv {

class Log;

// What the X server may do to the game from outside: destroy its window (a
// DestroyWindow from another client) or go away altogether (the server ends,
// or the game's connection is killed). Xlib's own handlers print the error
// and exit on the spot, and the unsaved board is lost. With these installed:
// - an X error about a window or drawable (the game's window, once it is
//   gone) is one error line and an ask to quit: the frame loop quits between
//   frames and the game saves as when the window is closed. Any other X
//   error is one error line, and the game goes on.
// - a lost connection is one error line; the last words run (the quit
//   notification: the save) and the process ends with status 0, since Xlib
//   ends it anyway once its handler returns.
// Installed before SDL starts its video, so that SDL, which puts back the
// handlers it found when it closes the display, puts back these: the error
// the closing display reports for the window already gone reaches them too.
// Nothing without X11.
void InstallX11Exits();

// What a lost connection runs first, and the log the lines go to (without one
// they go to standard error). The caller clears them (null, {}) before what
// they name goes away.
void SetLastWords(Log* log, std::function<void()> lastWords);

}  // namespace qv
