#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/time/Routines.h"

// The music and the sound effects. Every clip is a resource path set in the
// scene ("Sounds/hit"); an empty one is silence. Each sound reads the stored
// sound switch at the moment it would play: off, nothing plays.
class AudioManager : public Toolkit::MonoSingleton<AudioManager> {
 public:
  std::string musicSource;  // the background music, looping
  std::string soundButton;
  // Merge sounds by combo step: the first merge of a shot plays element 0,
  // the second element 1, and every step past the last plays the last.
  std::vector<std::string> m_Combine;
  std::string m_Hit;     // a shot lands in its column
  std::string m_Money;   // a coin is collected
  std::string m_Win;     // a level is won
  std::string m_Fail;    // a level is lost
  std::string m_Caidai;  // confetti: a new best score
  std::string m_Shoot;   // a shot; nothing plays it

  void PlayButtonSound();
  // `count` merges already made by the current shot (0 for the first).
  void PlayCombineAudio(int count);
  void PlayCombineAudio();
  void PlayHitAudio();
  void PlayMoneyAudio();
  void PlayCaidaiAudio();
  void PlayShootAudio();
  // Plays the clip, then runs `call` (when given) `delay` seconds later, heard
  // or not; a delay of 0 still waits for the next step. The wait belongs to
  // `owner` and ends with it.
  qv::RoutineId PlayWinAudio(std::function<void()> call, float delay, qv::Component& owner);
  qv::RoutineId PlayFailAudio(std::function<void()> call, float delay, qv::Component& owner);

  // Starts the music when the sound switch is on, stops it when it is off.
  void RefreshMusic();

 protected:
  void OnFirstFrame() override { RefreshMusic(); }
  // The music goes with the manager's object.
  void OnRelease() override;

 private:
  static bool SoundOn();
  void Play(const std::string& clip);
  qv::RoutineId PlayThen(const std::string& clip, std::function<void()> call, float delay, qv::Component& owner);
};
