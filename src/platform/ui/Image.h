#pragma once

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace qv {

// A picture drawn in its object's rectangle, tinted by a colour.
class Image : public Component {
 public:
  enum class Fill { Simple, Radial360 };

  SpritePtr sprite;          // none draws a plain rectangle of the colour
  Color color;
  bool raycastTarget = true;  // catches the pointer
  Fill fill = Fill::Simple;
  float fillAmount = 1;       // radial fill: the share of the circle shown
  bool fillClockwise = true;  // radial fill grows clockwise from the top
  bool preserveAspect = false;

  // The sprite's texture name ("2048" for "UI/Wooden/2048"), empty when none.
  const std::string& spriteName() const;
};

}  // namespace qv
