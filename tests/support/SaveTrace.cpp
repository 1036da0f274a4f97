/*
 * Reads the save lines of a killed run's log, then judges the digest found on file against them.
 * Read walks the lines once, in log order; Judge tries the newest state first and falls back to
 * the state before the run.
 */
#include "support/SaveTrace.h"

#include <algorithm>
#include <string_view>

namespace qv::test {
namespace {

constexpr std::string_view kSaving = "prefs: saving ";
constexpr std::string_view kSaved = "prefs: saved ";

// The digest after `marker` on the line, or empty when the line has none.
std::string DigestAfter(const std::string& line, std::string_view marker) {
  const size_t at = line.find(marker);
  return at == std::string::npos ? std::string() : line.substr(at + marker.size());
}

}  // namespace

SaveTrace SaveTrace::Read(const std::vector<std::string>& logLines) {
  SaveTrace trace;
  for (const std::string& line : logLines) {
    if (std::string digest = DigestAfter(line, kSaving); !digest.empty()) {
      trace.inFlight = std::move(digest);
    } else if (std::string landed = DigestAfter(line, kSaved); !landed.empty()) {
      trace.saved.push_back(std::move(landed));
      // A landing closes the open save: the lines saving A, saved A, saving B leave A in saved and
      // B in inFlight.
      trace.inFlight.clear();
    }
  }
  return trace;
}

KillVerdict Judge(const SaveTrace& trace, const std::string& before, const std::string& found) {
  const std::string& last = trace.saved.empty() ? before : trace.saved.back();
  // This test comes before the search for older states because digests can repeat: with A, B, A
  // saved, finding A is LastSaved, not LostSave.
  if (found == last) return KillVerdict::LastSaved;
  if (!trace.inFlight.empty() && found == trace.inFlight) return KillVerdict::InFlight;
  const bool older = found == before || std::find(trace.saved.begin(), trace.saved.end(), found) != trace.saved.end();
  return older ? KillVerdict::LostSave : KillVerdict::Mix;
}

const char* VerdictName(KillVerdict verdict) {
  switch (verdict) {
    case KillVerdict::LastSaved: return "the last save";
    case KillVerdict::InFlight: return "the save in flight";
    case KillVerdict::LostSave: return "an older state: a save that had returned is lost";
    case KillVerdict::Mix: return "a state no save left: a mix of saves";
  }
  return "?";
}

}  // namespace qv::test
