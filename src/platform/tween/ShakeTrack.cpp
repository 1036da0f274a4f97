/*
 * Draws a random zigzag of offsets when the tween begins, then moves the object along it by linear
 * interpolation. Until that path exists, applying progress does nothing.
 */
#include "platform/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Random.h"

namespace qv {

void ShakeTrack::Begin() {
  GameObject* object = object_.get();
  if (!object) return;
  start_ = object->localPosition();
  // Ten kicks a second for 0.5 s make 5 segments and 6 points, with reaches 4/5 down to 1/5
  // between the zero ends. At least one segment is kept.
  const auto kicks = static_cast<size_t>(
      std::max(1L, std::lround(static_cast<float>(settings_.vibrato) * settings_.duration)));
  path_.assign(kicks + 1, Vec2{});
  float angle = random_->Range(0.0f, 360.0f);
  for (size_t i = 1; i < kicks; ++i) {
    const float reach = static_cast<float>(kicks - i) / static_cast<float>(kicks);
    path_[i] = Vec2{reach, 0}.Rotated(angle) * settings_.strength;
    const float turn = random_->Range(-settings_.randomness, settings_.randomness);
    angle = std::fmod(angle + 180.0f + turn, 360.0f);
  }
}

void ShakeTrack::Apply(float progress) {
  GameObject* object = object_.get();
  if (!object || path_.size() < 2) return;
  const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(path_.size() - 1);
  // Capped so that progress 1 still has a point after it to blend to.
  const size_t from = std::min(static_cast<size_t>(along), path_.size() - 2);
  const Vec2 offset = Vec2::Lerp(path_[from], path_[from + 1], along - static_cast<float>(from));
  object->SetLocalPosition(start_ + offset);
}

}  // namespace qv
