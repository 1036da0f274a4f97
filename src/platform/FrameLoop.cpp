#include "platform/FrameLoop.h"

#include <SDL.h>

#include <string>

#include "platform/device/Device.h"
#include "platform/device/QuitRequest.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace qv {
namespace {

// Events after which the window shows a frame even if the scene looks the
// same: input, anything the window went through (exposed, resized, shown),
// and the renderer losing its textures.
bool ShowsNewFrame(uint32_t type) {
  switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_WINDOWEVENT:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool FrameLoop::Frame(double elapsedSeconds) {
  if (!engine_->options().headless) PollEvents();
  if (const char* why = TakeQuitRequest()) {
    engine_->log.Info(std::string("quit asked from outside: ") + why);
    Quit();
  }
  if (quitting_) return false;
  // The frame that brings the app back measures the whole time away (a phone
  // runs no frame in the background): none of it is played.
  if (returned_) {
    returned_ = false;
    elapsedSeconds = 0;
  }

  int steps = paused_ ? 0 : 1;
  if (!engine_->options().headless && !engine_->options().fixedSteps) {
    const StepPlan plan = PlanSteps(elapsedSeconds, carriedTicks_, paused_);
    steps = plan.steps;
    carriedTicks_ = plan.carriedTicks;
  }
  for (int i = 0; i < steps && !quitting_; ++i) Step();

  if (engine_->options().headless) {
    // Headless frames are drawn only when something waits to read the picture.
    if (engine_->routines.HasEndOfFrame()) engine_->renderer().Render(*scene_);
  } else {
    // A window shows a new frame only when something drawn changed; a capture
    // waiting to read it, input and window events show one in any case.
    engine_->renderer().RenderWhenChanged(
        *scene_, redrawWanted_ || engine_->routines.HasEndOfFrame() || engine_->options().redrawEveryFrame);
    redrawWanted_ = false;
  }
  engine_->routines.RunEndOfFrame();
  scene_->FlushDestroys();
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    engine_->StartAfterFirstFrame();
  }
  return !quitting_;
}

void FrameLoop::Step() {
  engine_->clock.Advance();
  // What the host and the ad network report arrives between frames.
  engine_->host.Deliver();
  engine_->ads.Update(engine_->clock.time());
  // A press the ad network's views (a pointer sink) took is theirs alone.
  if (pointerEvents_.Step(*scene_, engine_->input)) engine_->input.Withhold();
  scene_->RunFrameCalls();
  engine_->routines.Update();
  engine_->tweens().Update(engine_->clock.deltaTime());
  engine_->input.EndStep();
  scene_->FlushDestroys();
}

void FrameLoop::Render() {
  engine_->renderer().Render(*scene_);
  engine_->routines.RunEndOfFrame();
}

void FrameLoop::Quit() {
  if (quitting_) return;
  quitting_ = true;
  scene_->Notify(Scene::AppEvent::Quit);
}

void FrameLoop::EnterBackground() {
  scene_->Notify(Scene::AppEvent::FocusLost);
  SetPaused(true);
}

void FrameLoop::EnterForeground() {
  SetPaused(false);
  scene_->Notify(Scene::AppEvent::FocusGained);
}

void FrameLoop::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  carriedTicks_ = 0;
  if (!paused) returned_ = true;
  scene_->Notify(paused ? Scene::AppEvent::Pause : Scene::AppEvent::Resume);
}

void FrameLoop::PollEvents() {
  Input& input = engine_->input;
  const Vec2 output = engine_->renderer().outputSize();
  // A minimised window has no size: the layout keeps the last one.
  const bool resized = output != input.screenSize() && output.x >= 1 && output.y >= 1;
  input.SetScreenSize(output);
  if (resized) {
    engine_->device().SetScreenSize(output);
    scene_->Notify(Scene::AppEvent::ScreenResized);
  }
  // Mouse positions come in window points from the top; the pointer counts
  // output pixels from the bottom.
  auto toScreen = [&](int x, int y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(engine_->renderer().window(), &w, &h);
    const float sx = w > 0 ? output.x / static_cast<float>(w) : 1;
    const float sy = h > 0 ? output.y / static_cast<float>(h) : 1;
    return Vec2{static_cast<float>(x) * sx, output.y - static_cast<float>(y) * sy};
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (ShowsNewFrame(event.type)) redrawWanted_ = true;
    switch (event.type) {
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        engine_->renderer().TexturesLost(event.type == SDL_RENDER_DEVICE_RESET);
        break;
      case SDL_QUIT:
        Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(toScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(toScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        input.PointerMove(toScreen(event.motion.x, event.motion.y));
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST: scene_->Notify(Scene::AppEvent::FocusLost); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: scene_->Notify(Scene::AppEvent::FocusGained); break;
          case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
          default: break;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace qv
