#pragma once

namespace qv {

// Where start-up spends its time: with the environment variable
// QUORVEX_STARTUP_TRACE set, each mark writes "startup STAGE N ns" (the
// monotonic clock, as the first present stamp) to standard error; otherwise a
// mark costs one test of a flag read once.
void StartupMark(const char* stage);

}  // namespace qv
