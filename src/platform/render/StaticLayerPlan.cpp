/*
 * Counts for each run length how many frames its signature has stayed equal, then keeps the held
 * layer or picks the longest settled run.
 */
#include "platform/render/StaticLayerPlan.h"

namespace qv {

StaticLayerPlan::Decision StaticLayerPlan::Plan(const std::vector<uint64_t>& signatures) {
  const size_t n = signatures.size();
  if (settled_.size() < n) settled_.resize(n, 0);
  // The signatures chain, so once a run has changed every longer one has too.
  size_t settledRun = 0;
  for (size_t i = 1; i < n; ++i) {
    const bool same = i < previous_.size() && previous_[i] == signatures[i];
    settled_[i] = same ? settled_[i] + 1 : 0;
    // Runs grow one at a time from 1, so counts of 2, 2, 0, 2 settle a run of 2.
    if (settled_[i] >= kSettleFrames && settledRun == i - 1) settledRun = i;
  }
  previous_.assign(signatures.begin(), signatures.end());

  const bool layerHolds = held_ > 0 && held_ < n && signatures[held_] == heldSignature_;
  if (layerHolds && settledRun <= held_) return {held_, false};
  held_ = settledRun;
  heldSignature_ = held_ > 0 ? signatures[held_] : 0;
  return {held_, held_ > 0};
}

}  // namespace qv
