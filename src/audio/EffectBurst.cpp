/*
 * Starts the particles and a swelling, fading flash of the picture when its object is enabled, at
 * once or after a delay, and kills the wait and the tweens when it is disabled.
 */
#include "audio/EffectBurst.h"

#include "platform/Engine.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

void EffectBurst::OnEnable() {
  if (m_Delay <= 0) {
    Play();
    return;
  }
  m_Wait = engine().tweens().DelayedCall(
      m_Delay, [this] { Play(); }, this);
}

void EffectBurst::OnDisable() {
  m_Wait.Kill();
  qv::Tweens& tweens = engine().tweens();
  tweens.Kill(gameObject());
  // The fade runs on the picture rather than on the object, so it is killed separately.
  if (qv::Image* picture = gameObject().GetComponent<qv::Image>()) tweens.Kill(*picture);
}

void EffectBurst::Play() {
  if (qv::ParticleBurst* burst = gameObject().GetComponent<qv::ParticleBurst>()) burst->Play();
  qv::Image* picture = gameObject().GetComponent<qv::Image>();
  if (!picture || m_FlashTime <= 0) return;
  picture->color.a = 1;
  gameObject().SetLocalScale(m_FlashFrom);
  qv::Tweens& tweens = engine().tweens();
  tweens.ScaleTo(gameObject(), m_FlashTo, m_FlashTime);
  tweens.FadeTo(*picture, 0, m_FlashTime);
}
