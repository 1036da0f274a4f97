/*
 * Creates tweens and steps them from one list. Each factory pairs a target with a track and passes
 * both to Add, which files a new state under a rising id and returns a handle. A track's Begin has
 * to come before Apply, since it captures the start that Apply blends from. Update and Kill walk
 * the list by index because callbacks may add to it, and finished entries stay in it until Update
 * removes them.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/ShakeTrack.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {
namespace {

float Between(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Between(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Between(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Exactly the end value at the end, whatever the rounding of the blend.
template <class V>
V Mix(V from, V to, float progress) {
  // Progress is not clamped here: a float going from 0 to 10 gets 11 at progress 1.1. Vec2 and
  // Color follow their own Lerp.
  return progress == 1 ? to : Between(from, to, progress);
}

// To takes the goal as the end value. By adds it to the start, so a goal of 90 from a start of 30
// ends at 120.
enum class Goal { To, By };

// A property of a target read and written through a pair of accessors.
template <class T, class V, Goal kGoal = Goal::To>
class PropertyTrack final : public TweenTrack {
 public:
  using Read = V (*)(const T&);
  using Write = void (*)(T&, V);
  PropertyTrack(T& target, Read read, Write write, V goal)
      : target_(&target), read_(read), write_(write), goal_(goal) {}

  void Begin() override {
    T* target = target_.get();
    if (!target) return;
    // Read here and not in the constructor, so the blend starts from whatever the property holds
    // when the tween begins.
    start_ = read_(*target);
    // Settled at compile time, so a value type used only with To needs no operator+.
    if constexpr (kGoal == Goal::By) {
      end_ = start_ + goal_;
    } else {
      end_ = goal_;
    }
  }
  void Apply(float progress) override {
    // Writes a value worked out from the two ends, not an increment, so uneven steps cannot add up
    // to a drift.
    if (T* target = target_.get()) write_(*target, Mix(start_, end_, progress));
  }

 private:
  Ref<T> target_;
  Read read_;
  Write write_;
  V goal_;
  V start_{};
  V end_{};
};

// Callers spell out T and V because a lambda converts to these function pointers only when the
// types need not be deduced. The lambdas must capture nothing.
template <class T, class V, Goal kGoal = Goal::To>
std::unique_ptr<TweenTrack> Track(T& target, V (*read)(const T&), void (*write)(T&, V), V goal) {
  return std::make_unique<PropertyTrack<T, V, kGoal>>(target, read, write, goal);
}

float Rotation(const GameObject& o) { return o.localRotation(); }
void SetRotation(GameObject& o, float degrees) { o.SetLocalRotation(degrees); }

// The alpha of every image and text under an object, each from its own start.
class FadeAllTrack final : public TweenTrack {
 public:
  FadeAllTrack(GameObject& root, float alpha) : root_(&root), end_(alpha) {}

  void Begin() override {
    GameObject* root = root_.get();
    if (!root) return;
    Gather(*root, images_);
    Gather(*root, texts_);
  }
  // Widgets starting at 1 and 0.5 and fading to 0 stand at 0.5 and 0.25 at half progress, so their
  // differences shrink evenly.
  void Apply(float progress) override {
    Fade(images_, progress);
    Fade(texts_, progress);
  }

 private:
  template <class W>
  struct Faded {
    Ref<W> widget;
    float start;
  };

  template <class W>
  static void Gather(const GameObject& root, std::vector<Faded<W>>& out) {
    std::vector<W*> found;
    root.GetComponentsInChildren(found);
    // A repeated Begin replaces the list instead of entering each widget twice.
    out.clear();
    for (W* widget : found) out.push_back({Ref<W>(widget), widget->color.a});
  }
  template <class W>
  void Fade(std::vector<Faded<W>>& list, float progress) const {
    for (Faded<W>& faded : list) {
      // Each widget is looked up by itself, so one that is gone is skipped while the others go on
      // fading.
      if (W* widget = faded.widget.get()) widget->color.a = Mix(faded.start, end_, progress);
    }
  }

  Ref<GameObject> root_;
  float end_;
  std::vector<Faded<Image>> images_;
  std::vector<Faded<Text>> texts_;
};

// Both ends are given up front, so Begin has nothing to read. The setter is called unchecked, and
// an empty std::function would throw; Tweens::Value turns those away.
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(float from, float to, std::function<void(float)> setter)
      : from_(from), to_(to), setter_(std::move(setter)) {}
  void Begin() override {}
  void Apply(float progress) override { setter_(Mix(from_, to_, progress)); }

 private:
  float from_;
  float to_;
  std::function<void(float)> setter_;
};

}  // namespace

// Neither the log nor the random source is owned, so both must outlive this object.
Tweens::Tweens(Log& log, Random& random) : log_(&log), random_(&random) {}

Tweens::~Tweens() = default;

Tween Tweens::MoveLocal(GameObject& object, Vec2 to, float duration) {
  return Add(&object, duration,
             Track<GameObject, Vec2>(
                 object, [](const GameObject& o) { return o.localPosition(); },
                 [](GameObject& o, Vec2 p) { o.SetLocalPosition(p); }, to));
}

Tween Tweens::MoveWorld(GameObject& object, Vec2 to, float duration) {
  // Start, blend and write are all in world space; the goal is not converted to a local one
  // beforehand.
  return Add(&object, duration,
             Track<GameObject, Vec2>(
                 object, [](const GameObject& o) { return o.worldPosition(); },
                 [](GameObject& o, Vec2 p) { o.SetWorldPosition(p); }, to));
}

Tween Tweens::ScaleTo(GameObject& object, Vec2 to, float duration) {
  return Add(&object, duration,
             Track<GameObject, Vec2>(
                 object, [](const GameObject& o) { return o.localScale(); },
                 [](GameObject& o, Vec2 s) { o.SetLocalScale(s); }, to));
}

Tween Tweens::ScaleTo(GameObject& object, float to, float duration) { return ScaleTo(object, Vec2{to, to}, duration); }

Tween Tweens::RotateTo(GameObject& object, float degrees, float duration) {
  // The numbers are blended as they are: from 350 to 10 the angle passes 180 half way, not 0.
  return Add(&object, duration, Track<GameObject, float>(object, Rotation, SetRotation, degrees));
}

Tween Tweens::RotateBy(GameObject& object, float degrees, float duration) {
  return Add(&object, duration, Track<GameObject, float, Goal::By>(object, Rotation, SetRotation, degrees));
}

Tween Tweens::FadeTo(Image& image, float alpha, float duration) {
  return Add(&image, duration,
             Track<Image, float>(
                 image, [](const Image& i) { return i.color.a; }, [](Image& i, float a) { i.color.a = a; }, alpha));
}

Tween Tweens::FadeTo(Text& text, float alpha, float duration) {
  return Add(&text, duration,
             Track<Text, float>(
                 text, [](const Text& t) { return t.color.a; }, [](Text& t, float a) { t.color.a = a; }, alpha));
}

Tween Tweens::FadeTo(CanvasGroup& group, float alpha, float duration) {
  return Add(&group, duration,
             Track<CanvasGroup, float>(
                 group, [](const CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
                 alpha));
}

Tween Tweens::ColorTo(Image& image, Color to, float duration) {
  // Writes the alpha too. If a FadeTo runs on the same image, the tween created later writes last
  // in each step and decides the alpha.
  return Add(&image, duration,
             Track<Image, Color>(
                 image, [](const Image& i) { return i.color; }, [](Image& i, Color c) { i.color = c; }, to));
}

Tween Tweens::ColorTo(Text& text, Color to, float duration) {
  return Add(&text, duration,
             Track<Text, Color>(
                 text, [](const Text& t) { return t.color; }, [](Text& t, Color c) { t.color = c; }, to));
}

Tween Tweens::HeightTo(RectTransform& rect, float height, float duration) {
  return Add(&rect, duration,
             Track<RectTransform, float>(
                 rect, [](const RectTransform& r) { return r.size.y; }, [](RectTransform& r, float h) { r.size.y = h; },
                 height));
}

Tween Tweens::FadeAllUnder(GameObject& object, float alpha, float duration) {
  // Filed under the object, so Kill finds it through the object and not through an image or text
  // it fades.
  return Add(&object, duration, std::make_unique<FadeAllTrack>(object, alpha));
}

Tween Tweens::Value(Entity& owner, float from, float to, float duration, std::function<void(float)> setter) {
  // Caught before a tween exists; otherwise the failure would only show up in a later Update.
  if (!setter) {
    log_->Error("Tweens: a value tween was asked for without a setter; none was made");
    return {};
  }
  return Add(&owner, duration, std::make_unique<ValueTrack>(from, to, std::move(setter)));
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> action, Entity* owner) {
  // There is no track, so the tween writes nothing: its duration is the wait and its completion is
  // the action.
  return Add(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tweens::Shake(GameObject& object, float duration, float strength, int vibrato, float randomness) {
  return Shake(object, duration, Vec2{strength, strength}, vibrato, randomness);
}

Tween Tweens::Shake(GameObject& object, float duration, Vec2 strength, int vibrato, float randomness) {
  // Filled by position, so the order must match the fields of ShakeTrack::Settings.
  const ShakeTrack::Settings settings{duration, strength, vibrato, randomness};
  // Linear by default, so the kicks come at the steady rate the vibrato names.
  return Add(&object, duration, std::make_unique<ShakeTrack>(object, *random_, settings)).SetEase(Ease::Linear);
}

int Tweens::Kill(const Entity& target, bool complete) {
  const int targetId = target.GetInstanceID();
  int ended = 0;
  // Only the tweens there now: a completion may start new ones on the target.
  const size_t count = tweens_.size();
  // Indexed, since a completion may grow the vector and invalidate its iterators. The states are
  // separate heap objects, so the reference below survives that growth.
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens_[i];
    // Ended tweens stay listed until Update clears them; skipping them keeps them from being ended
    // or counted twice.
    if (tween.done || tween.targetId != targetId) continue;
    tween.End(complete, defaultEase_);
    ++ended;
  }
  return ended;
}

void Tweens::Update(double deltaSeconds) {
  // A nested pass would advance tweens twice and erase finished ones, leaving the outer loop's
  // count beyond the end of the list.
  if (updating_) {
    log_->Error("Tweens: Update was called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  // Tweens made by the callbacks of this pass wait for the next one.
  const size_t count = tweens_.size();
  // The default ease is handed over on each step; Add does not store it in the tween.
  for (size_t i = 0; i < count; ++i) tweens_[i]->Advance(deltaSeconds, defaultEase_);
  updating_ = false;
  // Erased after the loop so that the indexes hold during it. The remaining tweens keep their
  // order, which the binary search in Find relies on.
  std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& t) { return t->done; });
}

Tween Tweens::Add(Entity* target, float duration, std::unique_ptr<TweenTrack> track) {
  auto tween = std::make_unique<TweenState>();
  // Ids only rise and new tweens go to the back, which keeps the list sorted by id.
  tween->id = nextId_++;
  tween->target = Ref<Entity>(target);
  tween->targetId = target ? target->GetInstanceID() : 0;
  // A negative duration becomes 0. So does NaN, because std::max returns its first argument when
  // the comparison fails.
  tween->duration = std::max(0.0, static_cast<double>(duration));
  tween->track = std::move(track);
  // Copied first, because the pointer is null once it has been moved into the list.
  const TweenId id = tween->id;
  tweens_.push_back(std::move(tween));
  return Tween(*this, id);
}

TweenState* Tweens::Find(TweenId id) const {
  // Finds the first id not below the wanted one. With ids 3, 5 and 9, a search for 6 stops at 9,
  // and the check below turns that into null.
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const std::unique_ptr<TweenState>& t, TweenId wanted) { return t->id < wanted; });
  if (it == tweens_.end() || (*it)->id != id || (*it)->done) return nullptr;
  return it->get();
}

}  // namespace qv
