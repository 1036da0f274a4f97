/*
 * Registers the audio and effect components under string names, with pointers to the members that
 * can be set by name, such as the clip paths a scene supplies to AudioManager.
 */
#include "audio/AudioTypes.h"

#include "audio/AudioManager.h"
#include "audio/ButtonSound.h"
#include "audio/EffectBurst.h"
#include "audio/EffectManager.h"
#include "audio/OnEnableSound.h"
#include "audio/ShakeManager.h"
#include "platform/scene/TypeRegistry.h"

void RegisterAudioTypes(qv::TypeRegistry& types) {
  // The strings stand apart from the C++ names: renaming a member leaves its registered name as it
  // was, while changing a string breaks data that uses the old one. A new member stays out of
  // reach by name until it gets a Field here.
  types.Register<AudioManager>("AudioManager")
      .Field("musicSource", &AudioManager::musicSource)
      .Field("soundButton", &AudioManager::soundButton)
      .Field("m_Combine", &AudioManager::m_Combine)
      .Field("m_Hit", &AudioManager::m_Hit)
      .Field("m_Money", &AudioManager::m_Money)
      .Field("m_Win", &AudioManager::m_Win)
      .Field("m_Fail", &AudioManager::m_Fail)
      .Field("m_Caidai", &AudioManager::m_Caidai)
      .Field("m_Shoot", &AudioManager::m_Shoot);
  // This type and the next register no fields, so only their names are known to the registry.
  types.Register<ButtonSound>("ButtonSound");
  types.Register<OnEnableSound>("OnEnableSound");
  types.Register<ShakeManager>("ShakeManager")
      .Field("m_ShakeTime", &ShakeManager::m_ShakeTime)
      .Field("m_ShakeValue", &ShakeManager::m_ShakeValue);
  types.Register<EffectManager>("EffectManager").Field("m_FireEffect", &EffectManager::m_FireEffect);
  types.Register<EffectBurst>("EffectBurst")
      .Field("m_Delay", &EffectBurst::m_Delay)
      .Field("m_FlashTime", &EffectBurst::m_FlashTime)
      .Field("m_FlashFrom", &EffectBurst::m_FlashFrom)
      .Field("m_FlashTo", &EffectBurst::m_FlashTo);
}
