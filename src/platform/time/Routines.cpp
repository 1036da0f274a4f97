/*
 * Keeps timed callbacks in start order and runs those that are due in a pass, one kind of pass per
 * step and another per drawn frame. Starting during a pass puts a routine in a side list, and
 * stopping only marks it, so the list being walked keeps its size and order. The end of the pass
 * drops the marked routines and then appends the new ones. Due times come from the game clock, so
 * it must have advanced for stepped routines to run.
 */
#include "platform/time/Routines.h"

#include <algorithm>

namespace qv {
namespace {
// A wait given in float seconds (0.1f is a little over 0.1) is met on the
// step that reaches it within a microsecond.
constexpr double kTimeSlack = 1e-6;
}

RoutineId Routines::Start(Kind kind, double due, float interval, std::function<bool()> step, Component* owner,
                          std::string name) {
  Routine r{nextId_++, kind, clock_->frameCount(), due, interval, std::move(step), Ref<Component>(owner), owner != nullptr,
            std::move(name)};
  // Read now, because the move below hands r over to a list.
  const RoutineId id = r.id;
  (running_ ? started_ : routines_).push_back(std::move(r));
  return id;
}

RoutineId Routines::After(float seconds, std::function<void()> action, Component* owner, std::string name) {
  // A routine started during a step never runs in that same step.
  const double due = clock_->time() + std::max(0.0f, seconds);
  // Returning false is what makes a routine run once: the pass stops it afterwards.
  auto once = [action = std::move(action)] {
    action();
    return false;
  };
  return Start(Kind::Stepped, due, 0, std::move(once), owner, std::move(name));
}

RoutineId Routines::NextFrame(std::function<void()> action, Component* owner) {
  // Already due when started; the start-step check in RunPass is what holds it back until the next
  // step.
  return After(0, std::move(action), owner);
}

RoutineId Routines::AtEndOfFrame(std::function<void()> action, Component* owner) {
  auto once = [action = std::move(action)] {
    action();
    return false;
  };
  // The due time of 0 is never looked at, since the end-of-frame pass skips the time test.
  return Start(Kind::EndOfFrame, 0, 0, std::move(once), owner, {});
}

RoutineId Routines::Every(float interval, std::function<bool()> step, Component* owner, std::string name) {
  const float gap = std::max(0.0f, interval);
  return Start(Kind::Stepped, clock_->time() + gap, gap, std::move(step), owner, std::move(name));
}

void Routines::Stop(RoutineId id) {
  for (auto* list : {&routines_, &started_}) {
    for (Routine& r : *list) {
      // Only marked: erasing here would shift the indices of a pass in progress. A pass removes it
      // later.
      if (r.id == id) r.stopped = true;
    }
  }
}

void Routines::Stop(const Component& owner, std::string_view name) {
  for (auto* list : {&routines_, &started_}) {
    for (Routine& r : *list) {
      if (r.owner == &owner && r.name == name) r.stopped = true;
    }
  }
}

void Routines::StopAll(const Component& owner) {
  for (auto* list : {&routines_, &started_}) {
    for (Routine& r : *list) {
      if (r.owner == &owner) r.stopped = true;
    }
  }
}

bool Routines::IsRunning(RoutineId id) const {
  for (const auto* list : {&routines_, &started_}) {
    for (const Routine& r : *list) {
      if (r.id == id) return !r.stopped && !OwnerGone(r);
    }
  }
  return false;
}

bool Routines::HasEndOfFrame() const {
  for (const auto* list : {&routines_, &started_}) {
    for (const Routine& r : *list) {
      if (r.kind == Kind::EndOfFrame && !r.stopped) return true;
    }
  }
  return false;
}

void Routines::Update() { RunPass(false); }

void Routines::RunEndOfFrame() { RunPass(true); }

void Routines::RunPass(bool endOfFrame) {
  running_ = true;
  const double now = clock_->time();
  const int64_t step = clock_->frameCount();
  // Indices: an action may stop other routines (it never adds to this list).
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine& r = routines_[i];
    if ((r.kind == Kind::EndOfFrame) != endOfFrame || r.stopped) continue;
    if (OwnerGone(r)) {
      r.stopped = true;
      continue;
    }
    // With 1/60 s steps, a 0.1f wait begun at step 0 runs at step 6; without the slack it would
    // slip to step 7.
    if (!endOfFrame && (r.startedAt >= step || now + kTimeSlack < r.due)) continue;
    auto action = r.step;  // the action may stop its own routine
    const bool again = action();
    // Looked up again by index, which still names the same routine because new ones went to
    // started_.
    Routine& after = routines_[i];
    if (!again) {
      after.stopped = true;
    } else {
      // Counted from this run, not from the old due time, so lateness is not caught up: a 0.025 s
      // interval runs every second step. A routine stopped by its own action stays stopped.
      after.due = now + after.interval;
    }
  }
  running_ = false;
  std::erase_if(routines_, [](const Routine& r) { return r.stopped; });
  for (Routine& r : started_) routines_.push_back(std::move(r));
  started_.clear();
}

}  // namespace qv
