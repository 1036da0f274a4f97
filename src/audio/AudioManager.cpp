/*
 * Plays effects and music through the engine's audio, subject to the stored sound switch. The
 * effect methods all end in Play, the one place where an effect is held back. Music goes through
 * RefreshMusic instead, which acts on the switch as it stands at that call.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/sound/Audio.h"

bool AudioManager::SoundOn() { return GameDataManager::Instance()->Audio(); }

void AudioManager::Play(const std::string& clip) {
  if (clip.empty() || !SoundOn()) return;
  engine().audio().PlayClip(clip);
}

void AudioManager::PlayButtonSound() { Play(soundButton); }

void AudioManager::PlayCombineAudio(int count) {
  // With an empty list, size() - 1 would wrap round to a huge index.
  if (m_Combine.empty()) return;
  const size_t last = m_Combine.size() - 1;
  // Negative counts are raised to 0 before the cast, which would otherwise turn them into huge
  // values and pick the last sound. With three sounds, -1 plays element 0, 1 plays element 1 and 7
  // plays element 2.
  Play(m_Combine[std::min(static_cast<size_t>(std::max(count, 0)), last)]);
}

void AudioManager::PlayCombineAudio() { PlayCombineAudio(0); }
void AudioManager::PlayHitAudio() { Play(m_Hit); }
void AudioManager::PlayMoneyAudio() { Play(m_Money); }
void AudioManager::PlayCaidaiAudio() { Play(m_Caidai); }
void AudioManager::PlayShootAudio() { Play(m_Shoot); }

// The callback is scheduled whether or not Play made a sound, so game flow that hangs on it
// doesn't depend on the sound switch. The returned id is that of the wait.
qv::RoutineId AudioManager::PlayThen(const std::string& clip, std::function<void()> call, float delay,
                                     qv::Component& owner) {
  Play(clip);
  return engine().routines.After(
      delay,
      [call = std::move(call)] {
        // Calling an empty std::function throws, so a caller with nothing to run may pass one.
        if (call) call();
      },
      &owner);
}

qv::RoutineId AudioManager::PlayWinAudio(std::function<void()> call, float delay, qv::Component& owner) {
  return PlayThen(m_Win, std::move(call), delay, owner);
}

qv::RoutineId AudioManager::PlayFailAudio(std::function<void()> call, float delay, qv::Component& owner) {
  return PlayThen(m_Fail, std::move(call), delay, owner);
}

void AudioManager::RefreshMusic() {
  qv::Audio& audio = engine().audio();
  if (SoundOn() && !musicSource.empty()) {
    audio.PlayMusic(musicSource);
  } else {
    audio.StopMusic();
  }
}

void AudioManager::OnRelease() {
  engine().audio().StopMusic();
  MonoSingleton::OnRelease();
}
