/*
 * Copies the component's spacing into its object's text while active and resets it to 0 when
 * disabled.
 */
#include "ui/TextSpacing.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void TextSpacing::Apply() {
  if (!IsActiveAndEnabled()) return;
  if (auto* text = gameObject().GetComponent<qv::Text>()) text->letterSpacing = _textSpacing;
}

void TextSpacing::OnDisable() {
  if (auto* text = gameObject().GetComponent<qv::Text>()) text->letterSpacing = 0;
}
