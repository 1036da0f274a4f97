#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// The game's executable (beside the test binary) run as a process of its
// own, its log (standard error) read line by line as it comes, so a test can
// act at a moment of the run: signal it, kill it, wait for its end. Standard
// output goes nowhere. A process still running at destruction is killed.
class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;

  explicit GameProcess(const std::vector<std::string>& args);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads the lines that come until `until`; false once the log has closed
  // (the process ended).
  bool ReadUntil(Clock::time_point until);
  // Reads until the count-th line holding `text` has come; false when it did
  // not come in time or the log closed first.
  bool WaitForLine(std::string_view text, Clock::duration timeout, int count = 1);
  void Signal(int signal) const;
  // Reads what is left and waits for the end; the wait status (waitpid).
  int Wait();

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  // Reads what the pipe holds within `timeoutMs`; false once it has closed.
  bool ReadSome(int timeoutMs);

  pid_t pid_ = -1;
  int log_ = -1;
  bool ended_ = false;
  std::string partial_;
  std::vector<std::string> lines_;
};

}  // namespace qv::test
