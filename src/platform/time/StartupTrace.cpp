/*
 * Prints the steady clock's raw count for each start-up stage, so a stage's cost is the difference
 * between two lines.
 */
#include "platform/time/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qv {

void StartupMark(const char* stage) {
  // Only presence counts: a value of 0 still turns tracing on.
  static const bool tracing = std::getenv("QUORVEX_STARTUP_TRACE") != nullptr;
  if (!tracing) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "startup %s %lld ns\n", stage,
               static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace qv
