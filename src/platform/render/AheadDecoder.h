#pragma once

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

namespace qv {

class GameObject;
class TextureCache;

// Decodes ahead the pictures of a part of the scene that is hidden now (the
// board behind a panel), one a quiet frame (one that cost little, so no
// transition is under way), so that the frame that shows the part again
// scales them instead of reading their files. Only pictures on file the
// renderer keeps no texture of are decoded; what the part's first frame back
// does not take is let go then.
class AheadDecoder {
 public:
  // Starts on `part`, letting go of what was decoded for an earlier one and
  // not taken.
  void For(const GameObject& part);
  // After a frame, drawn or not: once the part shows again, lets go of what
  // that frame did not take; until then, after a quiet frame, decodes the
  // next picture.
  void AfterFrame(const TextureCache& textures, bool quiet);

 private:
  void LetGo();

  Ref<const GameObject> part_;
  std::vector<std::weak_ptr<const Sprite>> pending_;  // still to decode, the last first
  std::vector<std::weak_ptr<const Sprite>> decoded_;  // decoded ahead, maybe taken since
};

}  // namespace qv
