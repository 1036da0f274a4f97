#pragma once

#include <functional>
#include <string>

// How a run in a child process ended, and what it reported on the way.
struct ChildOutcome {
  std::string report;  // everything the child wrote to its report
  bool exited = false;  // by returning or exiting; false: ended by a signal
  int code = 0;         // the exit code, or the signal's number

  bool clean() const { return exited && code == 0; }
  // "exit code 1", "signal 6 (Aborted)".
  std::string HowItEnded() const;
};

// Runs body in a child process, so that whatever it does (a sanitizer stop,
// a crash) cannot take the caller with it:
// body writes its report to the file descriptor it is handed and returns
// the child's exit code. quiet sends the child's standard output and error
// to /dev/null. The child never returns from here: it ends with body.
ChildOutcome RunInChild(const std::function<int(int report)>& body, bool quiet);

// Writes the whole text to the file descriptor; false when it could not.
bool WriteAll(int fd, const std::string& text);
