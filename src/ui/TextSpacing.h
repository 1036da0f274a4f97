#pragma once

#include "platform/scene/Component.h"

// Letter spacing on the text of its object: while it is active, every
// character after the first of a line moves _textSpacing units (the text's
// own units) further right than the one before it, so the third stands
// 2 x _textSpacing to the right of where it would be and the first stays.
class TextSpacing : public qv::Component {
 public:
  float _textSpacing = 0;

  // Puts a changed _textSpacing on the text now.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void OnDisable() override;
};
