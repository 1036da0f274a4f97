#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Clock.h"

namespace qv {

// Identifies a started routine; 0 is "none".
using RoutineId = uint64_t;

// Timed routines. Within a step, due routines run in the order they were
// started; a routine started while routines run waits for the next step (or,
// for end-of-frame routines, the next frame's end). A routine with an owner
// stops when the owner is destroyed.
class Routines {
 public:
  explicit Routines(const Clock& clock) : clock_(&clock) {}

  // Runs the action once, at the first step at least `seconds` of game time later.
  RoutineId After(float seconds, std::function<void()> action, Component* owner = nullptr, std::string name = {});
  // Runs the action once, at the next step.
  RoutineId NextFrame(std::function<void()> action, Component* owner = nullptr);
  // Runs the action once, after this frame has been drawn.
  RoutineId AtEndOfFrame(std::function<void()> action, Component* owner = nullptr);
  // Runs the step every `interval` seconds (every step when 0) until it returns false.
  RoutineId Every(float interval, std::function<bool()> step, Component* owner = nullptr, std::string name = {});

  void Stop(RoutineId id);
  // Stops the routines an owner started under a name.
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;

  // The loop's calls: once per step, and once per frame after drawing.
  void Update();
  void RunEndOfFrame();
  size_t Count() const { return routines_.size(); }
  bool HasEndOfFrame() const;

 private:
  // Stepped routines run in Update, the others after the frame is drawn.
  enum class Kind { Stepped, EndOfFrame };
  struct Routine {
    RoutineId id;
    Kind kind;
    int64_t startedAt;  // the step it was started in, when it never runs
    double due;
    float interval;
    std::function<bool()> step;
    Ref<Component> owner;
    bool owned;
    std::string name;
    bool stopped = false;
  };

  RoutineId Start(Kind kind, double due, float interval, std::function<bool()> step, Component* owner,
                  std::string name);
  void RunPass(bool endOfFrame);
  bool OwnerGone(const Routine& r) const { return r.owned && !r.owner; }

  const Clock* clock_;
  RoutineId nextId_ = 1;
  std::vector<Routine> routines_;
  std::vector<Routine> started_;  // started during a pass; joins after it
  bool running_ = false;
};

}  // namespace qv
