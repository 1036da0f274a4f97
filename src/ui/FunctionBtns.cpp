/*
 * Copies the stored sound and vibration settings into paired switch objects and places the sound
 * pair according to whether ads are open.
 */
#include "ui/FunctionBtns.h"

#include "data/GameDataManager.h"
#include "platform/math/Vec2.h"
#include "ui/SetShown.h"

namespace {

constexpr qv::Vec2 kSoundWithAds{0, 0};
constexpr qv::Vec2 kSoundWithoutAds{-130, 0};

}  // namespace

void FunctionBtns::Refresh() {
  const GameDataManager& data = *GameDataManager::Instance();
  SetShown(m_NOAudio, !data.Audio());
  SetShown(m_Audio, data.Audio());
  SetShown(m_Shake, data.PhoneShake());
  SetShown(m_NOShake, !data.PhoneShake());
  const qv::Vec2 sound = data.IsAdOpen() ? kSoundWithAds : kSoundWithoutAds;
  // Both are moved, the hidden one too, so swapping them later keeps the spot.
  for (qv::GameObject* button : {m_Audio.get(), m_NOAudio.get()}) {
    if (button) button->SetLocalPosition(sound);
  }
}
