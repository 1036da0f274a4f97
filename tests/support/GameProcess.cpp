/*
 * Spawns the game with its standard error on a pipe and cuts what arrives into lines. ReadSome is
 * the one place that reads the pipe; ReadUntil, WaitForLine and Wait loop over it until a
 * deadline, a match or the closing of the pipe.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestFiles.h"

extern char** environ;

namespace qv::test {

GameProcess::GameProcess(const std::vector<std::string>& args) {
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes as its standard
  // error lacks the flag and survives.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  const std::string program = GameExecutable().string();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go, or the pipe would never report its end and Wait would hang.
  close(pipeEnds[1]);
  log_ = pipeEnds[0];
}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (log_ >= 0) close(log_);
}

bool GameProcess::ReadSome(int timeoutMs) {
  if (ended_ || log_ < 0) return false;
  pollfd waiting{log_, POLLIN, 0};
  // True also when nothing came in time, so callers check their own deadline. A timeout of -1
  // waits without limit.
  if (poll(&waiting, 1, timeoutMs) <= 0) return true;
  char buffer[8192];
  const ssize_t got = read(log_, buffer, sizeof buffer);
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  partial_.append(buffer, static_cast<size_t>(got));
  // Text after the last newline waits for the next read: "ab\ncd" adds the line "ab" and keeps
  // "cd".
  for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
    lines_.push_back(partial_.substr(0, end));
  }
  return true;
}

bool GameProcess::ReadUntil(Clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    // Also keeps a negative number from poll, which would take it as no limit.
    if (left <= 0) return !ended_;
    if (!ReadSome(static_cast<int>(left))) return false;
  }
}

bool GameProcess::WaitForLine(std::string_view text, Clock::duration timeout, int count) {
  const auto until = Clock::now() + timeout;
  // Starts at the first line ever read, so earlier matches count: with one already there, a count
  // of 2 waits for one more.
  size_t seen = 0;
  int found = 0;
  for (;;) {
    for (; seen < lines_.size(); ++seen) {
      if (lines_[seen].find(text) != std::string::npos && ++found == count) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || !ReadSome(static_cast<int>(left))) return false;
  }
}

void GameProcess::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

int GameProcess::Wait() {
  // Draining comes first, since a child blocked on a full pipe would never exit.
  while (ReadSome(-1)) {
  }
  int status = -1;
  // Once reaped, the pid may be reused by the system; -1 keeps Signal and the destructor from
  // touching it. A second Wait returns -1.
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) pid_ = -1;
  return status;
}

}  // namespace qv::test
