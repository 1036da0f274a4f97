#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace qv {

class CanvasGroup;
class GameObject;
class Image;
class Log;
class Random;
class RectTransform;
class Text;

// The engine's tweens. Each tween drives one property of a target towards an
// end value; its start value is read when it starts, after its delay. Time
// moves only through Update, with the loop's step. A tween made during Update
// (by a callback) is first advanced by the next Update, and a zero-length one
// completes at the next Update, never inside the call that makes it. When its
// target is destroyed a tween ends quietly: no callback, no write.
class Tweens {
 public:
  Tweens(Log& log, Random& random);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The object's transform. Rotation is about z in degrees: RotateTo runs
  // straight from the current angle to the given one (no wrapping to the
  // short way), RotateBy turns by the amount (-360 with endless loops spins).
  Tween MoveLocal(GameObject& object, Vec2 to, float duration);
  Tween MoveWorld(GameObject& object, Vec2 to, float duration);
  Tween ScaleTo(GameObject& object, Vec2 to, float duration);
  Tween ScaleTo(GameObject& object, float to, float duration);
  Tween RotateTo(GameObject& object, float degrees, float duration);
  Tween RotateBy(GameObject& object, float degrees, float duration);

  // Widgets: the alpha or whole colour of an image or text, a group's alpha,
  // a rectangle's height (its width is left alone).
  Tween FadeTo(Image& image, float alpha, float duration);
  Tween FadeTo(Text& text, float alpha, float duration);
  Tween FadeTo(CanvasGroup& group, float alpha, float duration);
  Tween ColorTo(Image& image, Color to, float duration);
  Tween ColorTo(Text& text, Color to, float duration);
  Tween HeightTo(RectTransform& rect, float height, float duration);
  // One tween fading every image and text on the active objects under the
  // object (itself included), each from its own alpha. The widgets are
  // gathered when the tween starts; its target is the object.
  Tween FadeAllUnder(GameObject& object, float alpha, float duration);

  // Any float: the setter gets the value on every step. The tween lives as
  // long as its owner and is killed through it.
  Tween Value(Entity& owner, float from, float to, float duration, std::function<void(float)> setter);
  // Waits, then runs the action as its completion; kill the handle to cancel.
  // With an owner it ends quietly when the owner is destroyed.
  Tween DelayedCall(float seconds, std::function<void()> action, Entity* owner = nullptr);
  // Shakes the local position: `vibrato` kicks a second, each at most
  // `strength` design units from the start and pointing away from the last
  // kick, turned by up to `randomness` degrees, fading out and ending exactly
  // at the start. Directions come from the engine's random source.
  Tween Shake(GameObject& object, float duration, float strength, int vibrato = 10, float randomness = 90);
  // The same with a strength of its own for each axis.
  Tween Shake(GameObject& object, float duration, Vec2 strength, int vibrato = 10, float randomness = 90);

  // Ends the tweens whose target is this object or component. The tweens of
  // an object's components (its images, texts, rect) are theirs, not the
  // object's: kill them through the component. With complete, each jumps to
  // its end value and runs its completion. Returns how many were ended.
  int Kill(const Entity& target, bool complete = false);

  // Advances every tween by one step of the loop; completions run here.
  void Update(double deltaSeconds);

  // The ease of tweens that set none (OutQuad unless changed).
  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

 private:
  friend class Tween;

  Tween Add(Entity* target, float duration, std::unique_ptr<TweenTrack> track);
  // A live tween by id; null once it ended.
  TweenState* Find(TweenId id) const;

  Log* log_;
  Random* random_;
  Ease defaultEase_ = Ease::OutQuad;
  TweenId nextId_ = 1;
  std::vector<std::unique_ptr<TweenState>> tweens_;  // in creation order, so by id
  bool updating_ = false;
};

}  // namespace qv
