/*
 * Turns X errors and a lost X connection into a log line and, where the window or connection is
 * gone, an orderly end. A lost window only asks to quit and returns to the caller, while a lost
 * connection runs the last words at once, as no later frame will come.
 */
#include "platform/device/X11Exits.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/device/QuitRequest.h"
#include "platform/log/Log.h"

#if QUORVEX_X11
#include <X11/Xlib.h>
#endif

namespace qv {
namespace {

Log* g_log = nullptr;
std::function<void()> g_lastWords;

void Report(const std::string& text) {
  if (g_log) {
    g_log->Error(text);
  } else {
    std::fprintf(stderr, "[error] %s\n", text.c_str());
  }
}

#if QUORVEX_X11
bool g_windowGone = false;

int OnXError(Display* display, XErrorEvent* error) {
  const bool aboutAWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  // The window's last requests fail one after another; the first says it.
  if (aboutAWindow && g_windowGone) return 0;
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  char request[96];
  std::snprintf(request, sizeof request, " (request %d, resource 0x%lx)", error->request_code, error->resourceid);
  if (aboutAWindow) {
    g_windowGone = true;
    Report(std::string("X error ") + text + request + ": the window was taken away; the game saves and quits");
    RequestQuit("the window was taken away");
  } else {
    Report(std::string("X error ") + text + request + "; the game goes on");
  }
  return 0;
}

[[noreturn]] int OnXConnectionLost(Display*) {
  Report("the connection to the X server was lost; the game saves and quits");
  // The last words are taken out before they run, so a second connection error raised by them
  // cannot start them again.
  if (auto lastWords = std::exchange(g_lastWords, {})) lastWords();
  // _exit does not flush the standard streams, so unwritten lines would be lost.
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(0);
}
#endif

}  // namespace

void InstallX11Exits() {
#if QUORVEX_X11
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXConnectionLost);
#endif
}

void SetLastWords(Log* log, std::function<void()> lastWords) {
  g_log = log;
  g_lastWords = std::move(lastWords);
}

}  // namespace qv
