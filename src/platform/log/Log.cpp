/*
 * Writes each line to standard error, a captured list, both or neither, and searches that list.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace qv {

void Log::Write(LogLevel level, std::string_view text) {
  const std::lock_guard<std::mutex> lock(writing_);
  if (echo_) {
    // The view may lack a closing null, so its length bounds the print.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                 static_cast<int>(text.size()), text.data());
  }
  if (capture_) captured_.push_back({level, std::string(text)});
}

bool Log::Contains(std::string_view text, LogLevel level) const {
  for (const LogLine& line : captured_) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace qv
