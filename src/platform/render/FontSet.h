#pragma once

#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/render/SdlHandles.h"

namespace qv {

class Log;
class Resources;

// The game's font faces, opened on demand per pixel size and outline width
// from the resources (Fonts/...). A face that cannot be opened logs one error
// line and reads as none from then on.
class FontSet {
 public:
  enum class Face { LatinRegular, LatinBold, Cjk };

  FontSet(Log& log, Resources& resources) : log_(&log), resources_(&resources) {}

  TTF_Font* Get(Face face, int pixelSize, int outline = 0);
  // The face for a string: the Latin one unless it lacks one of the string's
  // characters, then the CJK one.
  Face FaceFor(std::u32string_view text, bool bold, int pixelSize);

 private:
  using Key = std::tuple<Face, int, int>;
  Log* log_;
  Resources* resources_;
  std::map<Key, FontPtr> open_;
  std::set<Face> missing_;
};

}  // namespace qv
