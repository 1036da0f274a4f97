#pragma once

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/time/StepPlan.h"
#include "platform/ui/PointerEvents.h"

namespace qv {

// One frame of the game:
//   1. events: pointer, window, app pause / resume / focus / quit;
//   2. the steps the elapsed time needs, each of 1/60 s: the host's and the
//      ad network's reports, widget events (a press a pointer sink takes is
//      withheld from the rest of the step), the components' per-frame calls,
//      due routines, tweens, deferred destroys;
//   3. drawing: a window shows a new frame only when something drawn changed
//      (Renderer::RenderWhenChanged) or an event asks for one; headless runs
//      draw only when a capture is wanted;
//   4. end-of-frame routines (captures read the frame just drawn), destroys.
// A window runs the whole steps its elapsed time and the carried remainder
// make, at most four a frame, and carries the rest; a stall beyond four steps
// is dropped, a paused app runs none, and returning from the background
// starts from zero (PlanSteps, platform/time/StepPlan.h): the frame that
// brings it back plays none of the time away. Headless runs take exactly one
// step per frame, none while in the background. Steps run even when nothing is drawn, so a
// routine fires at its time and per-step counts stay exact on a still screen.
class FrameLoop {
 public:
  FrameLoop(Engine& engine, Scene& scene) : engine_(&engine), scene_(&scene) {}

  // Runs one frame for the wall time that passed since the last one (ignored
  // when headless). Returns false once the app has been asked to quit.
  bool Frame(double elapsedSeconds);
  // One fixed step, without events or drawing (tests and the headless runner).
  void Step();
  // Draws the scene and runs the end-of-frame routines.
  void Render();
  // The app's quit notification; the next Frame returns false.
  void Quit();
  // The app leaves the screen (focus lost, then paused: no steps run) and
  // comes back (resumed, then focus gained), as a phone's app does; the
  // headless runner's background and foreground, and a page being hidden.
  void EnterBackground();
  void EnterForeground();
  bool paused() const { return paused_; }
  bool quitting() const { return quitting_; }

 private:
  void PollEvents();
  void SetPaused(bool paused);

  Engine* engine_;
  Scene* scene_;
  PointerEvents pointerEvents_;
  int64_t carriedTicks_ = 0;  // time toward the next step (StepPlan)
  bool quitting_ = false;
  bool paused_ = false;
  bool returned_ = false;  // resumed since the last frame: its elapsed time was spent away
  bool redrawWanted_ = true;  // the first frame is always shown
  bool firstFrameDone_ = false;
};

}  // namespace qv
