/*
 * Names the sprite, with a static empty string to refer to when there is none.
 */
#include "platform/ui/Image.h"

namespace qv {

const std::string& Image::spriteName() const {
  static const std::string kNone;
  return sprite ? sprite->name : kNone;
}

}  // namespace qv
