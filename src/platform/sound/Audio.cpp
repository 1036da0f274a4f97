/*
 * Records requests before passing them to the backend, which may read music() during the call.
 */
#include "platform/sound/Audio.h"

namespace qv {

void Audio::PlayClip(std::string_view path, float volume) {
  clipsPlayed_.emplace_back(path);
  StartClip(path, volume);
}

void Audio::PlayMusic(std::string_view path, float volume) {
  // A new volume for the same path is ignored.
  if (music_ == path) return;
  music_ = path;
  StartMusic(path, volume);
}

void Audio::StopMusic() {
  if (music_.empty()) return;
  music_.clear();
  HaltMusic();
}

}  // namespace qv
