#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

// Plays what stands on its object each time the object appears, `m_Delay`
// seconds later: the particle burst beside it, and the picture beside it as a
// flash that swells from `m_FlashFrom` to `m_FlashTo` times its size while it
// fades out over `m_FlashTime` seconds (0: the picture stays as it is).
class EffectBurst : public qv::Component {
 public:
  float m_Delay = 0;
  float m_FlashTime = 0;
  float m_FlashFrom = 1;
  float m_FlashTo = 1;

 protected:
  void OnEnable() override;
  // A hidden effect plays nothing late.
  void OnDisable() override;

 private:
  void Play();

  qv::Tween m_Wait;
};
