#include "app/web/PageLoop.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/PressPoints.h"
#include "app/StateDump.h"
#include "platform/render/Renderer.h"

namespace {

// Frames timed and not yet asked for are kept up to a minute's worth at 60 Hz.
constexpr std::size_t kTimedFramesKept = 3600;

struct TimedFrame {
  double workMs;  // from the frame's start to its end, drawing and showing included
  bool drawn;
};

struct Page {
  std::unique_ptr<GameApp> app;
  double lastFrameMs = 0;  // when the last frame started, on the page's clock
  std::vector<TimedFrame> timed;
  std::string reply;  // the last text handed to the page, kept until its next call
};

Page page;

void RunFrame() {
  GameApp& app = *page.app;
  const double start = emscripten_get_now();
  const double elapsed = page.lastFrameMs > 0 ? (start - page.lastFrameMs) / 1000 : 0;
  page.lastFrameMs = start;
  const int64_t drawnBefore = app.engine().renderer().framesDrawn();
  if (!app.loop().Frame(elapsed)) {
    emscripten_cancel_main_loop();
    return;
  }
  if (page.timed.size() == kTimedFramesKept) {
    page.timed.erase(page.timed.begin(), page.timed.begin() + kTimedFramesKept / 2);
  }
  page.timed.push_back({emscripten_get_now() - start, app.engine().renderer().framesDrawn() != drawnBefore});
}

const char* Reply(std::string text) {
  page.reply = std::move(text);
  return page.reply.c_str();
}

}  // namespace

void RunInPage(std::unique_ptr<GameApp> app) {
  page.app = std::move(app);
  // The page's own frames: as often as the screen refreshes, none while
  // hidden. This leaves main at once.
  emscripten_set_main_loop(RunFrame, 0, true);
}

// Called by web/page.js. A page hidden (another tab, another app, the
// screen off) may never come back: it is the app going to the background.
// A page unloaded (reloaded, closed, left) is the app quitting, as a closed
// window is: the game in progress is saved for the next visit.
extern "C" {

EMSCRIPTEN_KEEPALIVE void quorvex_page_shown(int shown) {
  if (!page.app) return;
  page.lastFrameMs = 0;  // the time away is not played
  // Taken at once, not as events for the next frame: a hidden page gets no more frames.
  if (shown) {
    page.app->loop().EnterForeground();
  } else {
    page.app->loop().EnterBackground();
  }
}

EMSCRIPTEN_KEEPALIVE void quorvex_page_unloading() {
  if (!page.app || page.app->loop().quitting()) return;
  page.app->loop().Quit();
  emscripten_cancel_main_loop();
}

// What a test or a measurement from outside reads, as JSON texts: the state
// as the headless runner dumps it; where a press reaches an object or a
// board column (fractions of the canvas from its top-left, or null and why);
// the frames timed since the last call ([work ms, drawn] each).
EMSCRIPTEN_KEEPALIVE const char* quorvex_state() {
  if (!page.app) return "null";
  return Reply(StateDump().Build(page.app->engine(), page.app->scene()).dump());
}

EMSCRIPTEN_KEEPALIVE const char* quorvex_press_point(const char* path, int column) {
  if (!page.app) return "null";
  const qv::Engine& engine = page.app->engine();
  std::string why;
  const std::optional<qv::Vec2> point =
      *path ? ClickPoint(engine, page.app->scene(), path, why) : std::optional(ShotPoint(engine, column));
  if (!point) return Reply(nlohmann::json{{"why", why}}.dump());
  const qv::Vec2 screen = engine.input.screenSize();
  return Reply(nlohmann::json{{"x", point->x / screen.x}, {"y", 1 - point->y / screen.y}}.dump());
}

EMSCRIPTEN_KEEPALIVE const char* quorvex_timed_frames() {
  nlohmann::json frames = nlohmann::json::array();
  for (const TimedFrame& frame : page.timed) frames.push_back({frame.workMs, frame.drawn});
  page.timed.clear();
  return Reply(frames.dump());
}
}
