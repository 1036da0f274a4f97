#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine log. Lines go to standard error and, while capturing is on, are
// also kept so that tests and the headless runner can read them back. Any
// thread may write (the preference file opens on a thread of its own).
class Log {
 public:
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  void SetEcho(bool echo) { echo_ = echo; }
  void SetCapture(bool capture) { capture_ = capture; }
  const std::vector<LogLine>& Captured() const { return captured_; }
  void ClearCaptured() { captured_.clear(); }
  // True when a captured line of the level contains the text.
  bool Contains(std::string_view text, LogLevel level = LogLevel::Error) const;

 private:
  std::mutex writing_;
  bool echo_ = true;
  bool capture_ = false;
  std::vector<LogLine> captured_;
};

}  // namespace qv
