#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/TextCache.h"
#include "platform/scene/Ref.h"

namespace qv {

class GameObject;
class RectTransform;
class Text;
class TextureCache;

// Prepares ahead what a part of the scene that is hidden now needs when it
// shows (the board behind a panel, a panel that may open next): its pictures
// decoded and its labels rasterised, one a quiet frame (one that cost little,
// so no transition is under way). The frame that shows the part then scales
// pictures instead of reading their files and finds its labels made. Only
// pictures on file the renderer keeps no texture of are decoded; what the
// part does not take in its first frames shown (an entrance may start from
// nothing drawn) is let go then.
class AheadPreparer {
 public:
  // Parts prepared at once; arming another lets go of the one armed first.
  static constexpr size_t kParts = 3;
  // Frames a shown part has to take what was made for it.
  static constexpr int kTakingFrames = 30;

  // A label's text made ahead: its key in the text cache and its block; none
  // when it is cached already or cannot be made.
  using LabelMaker =
      std::function<std::optional<std::pair<std::string, TextCache::Block>>(const Text&, const RectTransform&)>;

  // Prepares `part` from the next quiet frame on, beside the parts already
  // armed; arming a part again starts it afresh.
  void For(const GameObject& part);
  // After a frame, drawn or not: a part shown for kTakingFrames lets go of
  // what it did not take, and so does a part hidden again or gone; after a
  // quiet frame the next picture or label of the earliest hidden part with
  // work left is prepared.
  void AfterFrame(const TextureCache& textures, bool quiet, const LabelMaker& makeLabel);
  // The block made ahead under the key, now the caller's; none when none was.
  std::optional<TextCache::Block> TakeLabel(const std::string& key);

 private:
  struct Part {
    Ref<const GameObject> root;
    bool hidden = false;                                         // seen hidden since it was armed
    int framesShown = 0;                                         // since then
    std::vector<std::weak_ptr<const Sprite>> pictures;           // still to decode, the last first
    std::vector<Ref<const Text>> labels;                         // still to rasterise, the last first
    std::vector<std::weak_ptr<const Sprite>> decoded;            // decoded ahead, maybe taken since
    std::vector<std::pair<std::string, TextCache::Block>> made;  // labels rasterised, not yet taken
  };

  // Prepares one thing of the part; false when it had nothing left to do.
  static bool PrepareNext(Part& part, const TextureCache& textures, const LabelMaker& makeLabel);
  static void LetGo(Part& part);

  std::vector<Part> parts_;  // the first armed first
};

}  // namespace qv
