#include "app/ChildRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// The leak checker of a sanitizer build: a child ends with _exit, which
// skips the check a normal exit runs, so the child asks for it itself.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

// LeakSanitizer's own exit code for a run that leaked.
constexpr int kLeaked = 23;

}  // namespace

std::string ChildOutcome::HowItEnded() const {
  if (exited) return "exit code " + std::to_string(code);
  const char* name = strsignal(code);
  return "signal " + std::to_string(code) + (name ? " (" + std::string(name) + ")" : "");
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

ChildOutcome RunInChild(const std::function<int(int report)>& body, bool quiet) {
  ChildOutcome outcome;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    outcome.code = 1;
    outcome.exited = true;
    outcome.report = std::string("no pipe: ") + std::strerror(errno);
    return outcome;
  }
  // What the caller has buffered must not be written twice, once by each.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (quiet) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
      }
    }
    int code = body(pipeEnds[1]);
    if (code == 0 && __lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0) code = kLeaked;
    std::fflush(nullptr);
    _exit(code);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    outcome.exited = true;
    outcome.code = 1;
    outcome.report = std::string("no child process: ") + std::strerror(errno);
    return outcome;
  }
  // The report is read as it comes: a long one would fill the pipe and
  // stop the child before it could end.
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    outcome.report.append(buffer, static_cast<size_t>(n));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.exited = WIFEXITED(status);
  outcome.code = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return outcome;
}
