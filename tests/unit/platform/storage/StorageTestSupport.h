#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "support/TestFiles.h"

namespace qv::test {

// A log that keeps its lines for the test and prints nothing.
inline void CaptureQuietly(Log& log) {
  log.SetEcho(false);
  log.SetCapture(true);
}

inline std::vector<std::string> ErrorLines(const Log& log) {
  std::vector<std::string> lines;
  for (const LogLine& line : log.Captured()) {
    if (line.level == LogLevel::Error) lines.push_back(line.text);
  }
  return lines;
}

}  // namespace qv::test
