#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace qv {

// A line or block of text drawn in its object's rectangle.
class Text : public Component {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  enum class Style { Normal, Bold };

  std::string text;
  int fontSize = 32;
  Color color{0, 0, 0, 1};
  Align alignment = Align::Center;
  Style style = Style::Normal;
  bool raycastTarget = false;
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.5f};
  float outlineWidth = 2;
  float letterSpacing = 0;  // extra design units between characters
};

}  // namespace qv
