/*
 * Keeps a short queue of armed parts and spends quiet frames on them. Arming a part lists its
 * pictures and labels; each frame's end first moves the parts through hidden, shown and dropped,
 * then does at most one piece of work. Decoded pixels stay with their sprites, while finished
 * label blocks wait here until they are taken by key.
 */
#include "platform/render/AheadPreparer.h"

#include <algorithm>

#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {

void AheadPreparer::For(const GameObject& part) {
  if (auto armed = std::find_if(parts_.begin(), parts_.end(), [&](const Part& p) { return p.root == &part; });
      armed != parts_.end()) {
    // Erasing the entry alone would drop only weak pointers and leave the decoded pixels held by
    // their sprites, so LetGo comes first.
    LetGo(*armed);
    parts_.erase(armed);
  } else if (parts_.size() == kParts) {
    LetGo(parts_.front());
    parts_.erase(parts_.begin());
  }
  Part& armed = parts_.emplace_back();
  armed.root = &part;
  std::vector<Image*> images;
  part.GetComponentsInChildren(images, true);
  std::vector<const Sprite*> seen;
  for (const Image* image : images) {
    const SpritePtr& sprite = image->sprite;
    // Whether a texture is kept is asked as each is decoded: the copies
    // drawn last let go at the end of the frame that hid the part.
    if (!sprite || !sprite->pixels.onFile()) continue;
    // Several images may share one sprite; it is queued once.
    if (std::find(seen.begin(), seen.end(), sprite.get()) != seen.end()) continue;
    seen.push_back(sprite.get());
    armed.pictures.push_back(sprite);
  }
  std::vector<Text*> texts;
  part.GetComponentsInChildren(texts, true);
  // Taken from the back: the labels drawn first are made first.
  for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
    if (!(*text)->text.empty()) armed.labels.emplace_back(*text);
  }
}

void AheadPreparer::AfterFrame(const TextureCache& textures, bool quiet, const LabelMaker& makeLabel) {
  for (auto part = parts_.begin(); part != parts_.end();) {
    const GameObject* root = part->root.get();
    const bool shown = root && root->activeInHierarchy();
    // A part armed while it shows (still leaving) waits until it has gone.
    if (!shown) {
      // Stays set once the part has been seen hidden, so the count below starts only when it shows
      // again.
      part->hidden = true;
    } else if (part->hidden) {
      ++part->framesShown;
    }
    // With kTakingFrames at 30, the entry goes at the end of the 30th shown frame, or at the first
    // hidden frame after any shown one.
    if (!root || part->framesShown >= kTakingFrames || (!shown && part->framesShown > 0)) {
      LetGo(*part);
      part = parts_.erase(part);
    } else {
      ++part;
    }
  }
  if (!quiet) return;
  for (Part& part : parts_) {
    // A part with nothing left returns false and passes the turn to the next one within the same
    // frame.
    if (part.hidden && part.framesShown == 0 && PrepareNext(part, textures, makeLabel)) return;  // one a frame
  }
}

bool AheadPreparer::PrepareNext(Part& part, const TextureCache& textures, const LabelMaker& makeLabel) {
  while (!part.pictures.empty()) {
    const SpritePtr sprite = part.pictures.back().lock();
    // Popped before the checks, so a picture that is skipped or fails to decode is not tried again
    // and the loop ends.
    part.pictures.pop_back();
    if (!sprite || textures.Holds(sprite) || !sprite->pixels.DecodeAhead()) continue;
    part.decoded.push_back(sprite);
    return true;
  }
  // Labels are reached only once no picture is left to decode.
  while (!part.labels.empty()) {
    const Text* text = part.labels.back().get();
    part.labels.pop_back();
    const RectTransform* rect = text ? text->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) continue;
    std::optional<std::pair<std::string, TextCache::Block>> made = makeLabel(*text, *rect);
    if (!made) continue;
    part.made.push_back(std::move(*made));
    return true;
  }
  return false;
}

std::optional<TextCache::Block> AheadPreparer::TakeLabel(const std::string& key) {
  for (Part& part : parts_) {
    auto made = std::find_if(part.made.begin(), part.made.end(), [&](const auto& label) { return label.first == key; });
    if (made == part.made.end()) continue;
    // Moved out before the erase, which destroys the entry.
    TextCache::Block block = std::move(made->second);
    part.made.erase(made);
    return block;
  }
  return std::nullopt;
}

void AheadPreparer::LetGo(Part& part) {
  for (const std::weak_ptr<const Sprite>& held : part.decoded) {
    // A sprite that has died meanwhile needs no release.
    if (const SpritePtr sprite = held.lock()) sprite->pixels.DropPrimed();
  }
  part.decoded.clear();
  part.pictures.clear();
  part.labels.clear();
  part.made.clear();
}

}  // namespace qv
