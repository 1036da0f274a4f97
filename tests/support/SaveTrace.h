#pragma once

#include <string>
#include <vector>

namespace qv::test {

// What a run's log (--trace-saves) says about the states its preference
// file went through: each commit is "prefs: saving DIGEST" as it begins and
// "prefs: saved DIGEST" once it has landed.
struct SaveTrace {
  std::vector<std::string> saved;  // every landed commit, in order
  std::string inFlight;            // a commit begun after the last landed one, if any

  static SaveTrace Read(const std::vector<std::string>& logLines);
};

enum class KillVerdict {
  LastSaved,    // the file holds the last save that landed
  InFlight,     // the file holds the save the kill met, landed whole
  LostSave,     // the file holds an older state: a save that had returned is gone
  Mix,          // the file holds a state nobody saved: part of one save and part of another
};

// Judges the digest of the file found after a kill, given the trace of the
// killed run and the state the file held when the run began.
KillVerdict Judge(const SaveTrace& trace, const std::string& before, const std::string& found);
const char* VerdictName(KillVerdict verdict);

}  // namespace qv::test
