/*
 * Carries a tween from its delay through its start and passes to its end. Each step adds to the
 * elapsed time, from which the pass number and the progress within that pass are worked out afresh
 * for the track. Running out of loops and a completing kill share one ending, which applies the
 * last pass in full before the completion callback. Handle calls look the state up by id through
 * the owner and do nothing when none is found.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/tween/Tweens.h"

namespace qv {
namespace {
// Steps add up in doubles from a float step; a time is met when within this
// of it, so 30 steps of 1/60 s end a 0.5 s tween on the 30th step.
constexpr double kTimeSlack = 1e-6;

void Run(std::function<void()>& action) {
  // Taken out first: the action may set a new one on its own tween.
  if (auto once = std::exchange(action, nullptr)) once();
}
}  // namespace

void TweenState::Advance(double seconds, Ease fallback) {
  if (done) return;
  if (!TargetAlive()) {
    done = true;
    return;
  }
  elapsed += seconds;
  if (!started) {
    if (elapsed + kTimeSlack < delay) return;
    Start();
    // The start callback may have killed the tween or destroyed its target, so both are checked
    // before the track is written.
    if (done) return;
    if (!TargetAlive()) {
      done = true;
      return;
    }
  }
  const int64_t passes = PassesDone();
  if (loops >= 0 && passes >= loops) {
    End(true, fallback);
    return;
  }
  // With no delay, 1.25 s into passes of 0.5 s is pass 2 at progress 0.5.
  const double progress = duration > 0 ? (elapsed - delay) / duration - static_cast<double>(passes) : 1;
  ApplyPass(passes, progress, fallback);
}

void TweenState::End(bool complete, Ease fallback) {
  if (done) return;
  // Set before any callback runs, so a kill from inside one returns at once and cannot complete
  // the tween twice.
  done = true;
  if (!complete || !TargetAlive()) return;
  if (!started) {
    Start();
    if (!TargetAlive()) return;
  }
  // Passes count from 0, so three loops end on pass 2; an endless tween finishes the pass it is
  // in. With two Yoyo loops the last pass runs backwards and ends on the start value.
  ApplyPass(loops >= 0 ? std::max(loops - 1, 0) : PassesDone(), 1, fallback);
  Run(onComplete);
}

void TweenState::Start() {
  started = true;
  if (track) track->Begin();
  Run(onStart);
}

void TweenState::ApplyPass(int64_t pass, double passProgress, Ease fallback) {
  if (!track) return;
  const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
  // The slack can count a pass a moment early, which leaves its progress just below 0.
  const float t = static_cast<float>(std::clamp(passProgress, 0.0, 1.0));
  const float eased = EaseAt(ease.value_or(fallback), backwards ? 1 - t : t);
  // Pass 2 at eased 0.5 gives 2.5, so each pass builds on the last.
  track->Apply(loopType == LoopType::Incremental ? static_cast<float>(pass) + eased : eased);
}

int64_t TweenState::PassesDone() const {
  // Avoids dividing by zero: finite loops are all done at once, while an endless tween stays on
  // pass 0.
  if (duration <= 0) return loops >= 0 ? loops : 0;
  const double passes = std::floor((elapsed - delay + kTimeSlack) / duration);
  return std::max<int64_t>(0, static_cast<int64_t>(passes));
}

TweenState* Tween::State() const { return owner_ ? owner_->Find(id_) : nullptr; }

Tween& Tween::SetDelay(float seconds) {
  if (TweenState* t = State()) t->delay = std::max(0.0, static_cast<double>(seconds));
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* t = State()) t->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenState* t = State()) {
    t->loops = count < 0 ? -1 : std::max(count, 1);
    t->loopType = type;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
  if (TweenState* t = State()) t->onStart = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (TweenState* t = State()) t->onComplete = std::move(action);
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenState* t = State()) t->End(complete, owner_->defaultEase());
}

bool Tween::IsActive() const {
  const TweenState* t = State();
  return t && t->TargetAlive();
}

bool Tween::IsPlaying() const { return IsActive() && State()->started; }

}  // namespace qv
