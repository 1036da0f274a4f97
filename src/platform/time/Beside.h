#pragma once

#include <thread>
#include <utility>

namespace qv {

// Starts work on a thread of its own, beside the main thread. The browser
// build has no threads (a page served over plain http cannot share memory
// between threads), so there the work runs at once, before this returns, and
// the thread handed back is empty.
template <typename Work>
std::thread RunBeside(Work&& work) {
#ifdef __EMSCRIPTEN__
  std::forward<Work>(work)();
  return {};
#else
  return std::thread(std::forward<Work>(work));
#endif
}

}  // namespace qv
