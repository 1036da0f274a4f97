#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// Which leading run of a frame's widgets the static layer holds: the part of
// the frame that has not changed for a few frames (a background, a tray, the
// lanes) is drawn once into a picture of the whole output, and each frame
// starts from a copy of it instead of drawing that part again. The run ends at
// the first widget that changes, so what is drawn after it keeps its order.
// The layer is drawn again when (and only when) a widget it holds changes
// look, or a longer run has settled.
class StaticLayerPlan {
 public:
  // Frames a run must look the same before it is worth drawing into the layer,
  // so that a widget changing every other frame does not redraw it every frame.
  static constexpr int kSettleFrames = 2;

  struct Decision {
    size_t held = 0;      // leading widgets the layer holds this frame
    bool redraw = false;  // the layer must be drawn again before it is used
  };

  // `signatures[i]` is the frame's signature after its first i widgets
  // (DrawSignature::Start and Then); there is one more than there are widgets.
  Decision Plan(const std::vector<uint64_t>& signatures);
  // The layer's pixels are gone (its texture was lost or not made): draw it
  // again before it is used.
  void Forget() { held_ = 0; }

 private:
  std::vector<uint64_t> previous_;  // last frame's signatures
  std::vector<int> settled_;        // per run length: frames it has looked the same
  size_t held_ = 0;
  uint64_t heldSignature_ = 0;  // of the run the layer holds
};

}  // namespace qv
