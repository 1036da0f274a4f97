#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Delta debugging over a failing list of steps: the shortest list found
// that still fails the same way. fails replays a candidate from the start
// and tells how many of its steps the failure needed (it may fail before
// the last), or nothing when the candidate passes. Chunks of the list are
// left out, halves first, then ever smaller ones down to single steps, each
// removal kept when the rest still fails; it ends when no single step can
// go (a list in which every step is needed) or after maxReplays replays,
// with the shortest failing list found by then.
template <class Step>
std::vector<Step> ShrinkFailing(std::vector<Step> steps,
                                const std::function<std::optional<size_t>(const std::vector<Step>&)>& fails,
                                int maxReplays, int* replays = nullptr) {
  int played = 0;
  size_t parts = 2;
  while (steps.size() >= 2 && played < maxReplays) {
    const size_t chunk = (steps.size() + parts - 1) / parts;
    bool removed = false;
    for (size_t start = 0; start < steps.size() && played < maxReplays; start += chunk) {
      std::vector<Step> candidate(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(start));
      const size_t end = std::min(steps.size(), start + chunk);
      candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(end), steps.end());
      ++played;
      const std::optional<size_t> needed = fails(candidate);
      if (!needed) continue;
      candidate.resize(std::min(*needed, candidate.size()));
      steps = std::move(candidate);
      parts = std::max<size_t>(parts - 1, 2);
      removed = true;
      break;
    }
    if (removed) continue;
    if (parts >= steps.size()) break;
    parts = std::min(steps.size(), parts * 2);
  }
  if (replays) *replays = played;
  return steps;
}
