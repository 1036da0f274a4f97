#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace qv {

class Tweens;

// How a looping tween begins its next pass: from the start again, backwards
// on every second pass, or from where the last pass ended (by the same change).
enum class LoopType { Restart, Yoyo, Incremental };

// Identifies a tween for the run; 0 is "none".
using TweenId = uint64_t;

// The property a tween drives.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Reads the start value; called once, when the tween starts after its delay.
  virtual void Begin() = 0;
  // Writes the value at a point of the way: 0 is the start, 1 the end. It goes
  // beyond 1 on incremental loops and outside [0, 1] under the back eases.
  virtual void Apply(float progress) = 0;
};

// One tween, owned by Tweens. Game code holds a Tween handle instead.
struct TweenState {
  TweenId id = 0;
  Ref<Entity> target;  // unset for a delayed call with no owner
  int targetId = 0;    // the instance id Kill(target) matches; 0 when none
  std::unique_ptr<TweenTrack> track;  // none for a delayed call
  double duration = 0;
  double delay = 0;
  std::optional<Ease> ease;  // none: the library default
  int loops = 1;             // -1: endless
  LoopType loopType = LoopType::Restart;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  double elapsed = 0;  // since creation, delay included
  bool started = false;
  bool done = false;  // completed or killed; swept after the update

  bool TargetAlive() const { return target.IsUnset() || static_cast<bool>(target); }
  // Moves time on by one step and runs the callbacks that fall due.
  void Advance(double seconds, Ease fallback);
  // Ends the tween: with complete, it jumps to its end value and runs its
  // completion (and first its start, if its delay had not yet passed).
  void End(bool complete, Ease fallback);

 private:
  // Reads the start value and runs OnStart (which may end the tween).
  void Start();
  void ApplyPass(int64_t pass, double passProgress, Ease fallback);
  int64_t PassesDone() const;
};

// A checked handle to a tween: once the tween has ended every call is a
// harmless no-op and the queries read false. The setters are meant for the
// chain that creates the tween:
//   tweens.MoveLocal(card, {0, 40}, 0.3f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete(done);
class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // count -1 loops forever; 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs once the delay has passed, after the start value was read.
  Tween& OnStart(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);

  void Kill(bool complete = false);
  // Alive: not completed, not killed, target not destroyed (delay included).
  bool IsActive() const;
  // Alive and past its delay.
  bool IsPlaying() const;
  TweenId id() const { return id_; }

 private:
  friend class Tweens;
  Tween(Tweens& owner, TweenId id) : owner_(&owner), id_(id) {}
  TweenState* State() const;

  Tweens* owner_ = nullptr;
  TweenId id_ = 0;
};

}  // namespace qv
