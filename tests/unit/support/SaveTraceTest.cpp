// The kill loop's judge: which files a kill may leave, given the log.
#include <gtest/gtest.h>

#include "support/SaveTrace.h"

namespace {

using qv::test::KillVerdict;

struct JudgeCase {
  const char* name;
  std::vector<std::string> log;
  // The state found after the kill, matched against the names in the log's "saving" and "saved"
  // lines, or "before" for the state the run began with.
  const char* found;
  KillVerdict verdict;
};

// The log "saving a, saved a, saving b" is judged with three different finds: b is InFlight, a is
// LastSaved and c is Mix. LostSave needs an older state that was itself completed or was there at
// the start. The last row finds a, which was begun but never logged as saved, so it is a Mix and
// not a LostSave.
const JudgeCase kCases[] = {
    {"no save in the run: the state it began with", {"[info] seed 1"}, "before", KillVerdict::LastSaved},
    {"the last save landed", {"[info] prefs: saving a", "[info] prefs: saved a", "[info] prefs: saving b", "[info] prefs: saved b"}, "b", KillVerdict::LastSaved},
    {"killed during a save that landed", {"[info] prefs: saving a", "[info] prefs: saved a", "[info] prefs: saving b"}, "b", KillVerdict::InFlight},
    {"killed during a save that did not land", {"[info] prefs: saving a", "[info] prefs: saved a", "[info] prefs: saving b"}, "a", KillVerdict::LastSaved},
    {"a landed save is gone", {"[info] prefs: saving a", "[info] prefs: saved a", "[info] prefs: saving b", "[info] prefs: saved b"}, "a", KillVerdict::LostSave},
    {"the run's first save is gone", {"[info] prefs: saving a", "[info] prefs: saved a"}, "before", KillVerdict::LostSave},
    {"a state no save left", {"[info] prefs: saving a", "[info] prefs: saved a", "[info] prefs: saving b"}, "c", KillVerdict::Mix},
    {"a save begun before the last landed one is no longer in flight", {"[info] prefs: saving a", "[info] prefs: saving b", "[info] prefs: saved b"}, "a", KillVerdict::Mix},
};

TEST(SaveTraceTest, AKillLeavesTheLastSaveOrTheOneInFlight) {
  for (const JudgeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qv::test::Judge(qv::test::SaveTrace::Read(c.log), "before", c.found), c.verdict);
  }
}

}  // namespace
