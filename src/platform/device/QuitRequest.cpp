#include "platform/device/QuitRequest.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <initializer_list>

namespace qv {
namespace {

std::atomic<const char*> g_request{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "a signal handler may only store a lock-free atomic");

void OnQuitSignal(int signal) {
  switch (signal) {
    case SIGTERM: RequestQuit("SIGTERM"); break;
    case SIGINT: RequestQuit("SIGINT"); break;
    default: RequestQuit("SIGHUP"); break;
  }
}

}  // namespace

void InstallQuitSignals() {
  // SDL would turn SIGINT and SIGTERM into a quit event of its own, but only
  // while a window polls for events; ours work headless too.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void RequestQuit(const char* why) noexcept { g_request.store(why); }

const char* TakeQuitRequest() noexcept { return g_request.exchange(nullptr); }

}  // namespace qv
