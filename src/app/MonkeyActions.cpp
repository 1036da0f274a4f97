#include "app/MonkeyActions.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/GameApp.h"
#include "app/TapTargets.h"
#include "board/GamePlayManager.h"
#include "platform/render/CanvasMapping.h"
#include "ui/GameUIManager.h"

namespace {

// The kinds of action and how often each comes, on the panels and menus and
// in play (the board takes shots, nothing covers it), one line each. In play
// the monkey mostly shoots and waits, so games reach their end, the continue
// offer, the milestones and game over.
struct Kind {
  int onPanels;
  int inPlay;
  std::string (MonkeyActions::*make)(GameApp&);
};

// The board takes shots, or runs the merges of one, and no panel covers it.
bool InPlay(GameApp& app) {
  const GamePlayManager* board = app.scene().FindComponent<GamePlayManager>(true);
  const GameUIManager* ui = app.scene().FindComponent<GameUIManager>(true);
  if (!board || (ui && ui->UIState())) return false;
  using State = GamePlayManager::GameState;
  const State state = board->State();
  return state == State::StartWait || state == State::Handle || state == State::CourseHandle ||
         state == State::LevelCourse || state == State::Check || state == State::Tween;
}

}  // namespace

std::string MonkeyActions::Next(GameApp& app) {
  static constexpr Kind kKinds[] = {
      {46, 8, &MonkeyActions::TapButton},
      {9, 2, &MonkeyActions::DoubleTapButton},
      {10, 10, &MonkeyActions::TapAnywhere},
      {14, 55, &MonkeyActions::Drag},
      {3, 3, &MonkeyActions::Press},
      {3, 3, &MonkeyActions::Release},
      {8, 12, &MonkeyActions::Wait},
      // Later: the app going to the background and coming back (the runner's
      // background and foreground), and the simulated ad network's videos
      // (--ads) watched, closed early or failing, one line each here.
  };
  const bool inPlay = InPlay(app);
  const auto weight = [inPlay](const Kind& kind) { return inPlay ? kind.inPlay : kind.onPanels; };
  int total = 0;
  for (const Kind& kind : kKinds) total += weight(kind);
  int draw = random_.Range(0, total);
  for (const Kind& kind : kKinds) {
    if (draw < weight(kind)) return (this->*kind.make)(app);
    draw -= weight(kind);
  }
  return Wait(app);
}

namespace {

// "0.4375 0.1200": a point as the script writes it. Four decimals place a
// tap within a tenth of a pixel on any screen.
std::string Point(qv::Vec2 viewport) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f %.4f", std::clamp(viewport.x, 0.0f, 1.0f), std::clamp(viewport.y, 0.0f, 1.0f));
  return text;
}

// Buttons drawn before a tap goes blind.
constexpr int kTries = 8;

std::string Frames(int frames) { return frames > 0 ? "frames " + std::to_string(frames) + "\n" : ""; }

}  // namespace

qv::Vec2 MonkeyActions::Anywhere() { return {random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)}; }

qv::Vec2 MonkeyActions::OnAButton(GameApp& app) {
  // A few shown buttons drawn at random until one a tap reaches: a raycast
  // for each shown button would cost more than the frames it plays.
  const qv::GameObject& root = app.scene().root();
  const qv::Vec2 screenSize = app.engine().input.screenSize();
  const std::vector<qv::Button*> shown = ShownButtons(root);
  std::optional<TapTarget> target;
  for (int tries = 0; tries < kTries && !target && !shown.empty(); ++tries) {
    target = Reach(root, *shown[static_cast<size_t>(random_.Range(0, static_cast<int>(shown.size())))], screenSize);
  }
  if (!target) return Anywhere();
  qv::Vec2 design = target->centre;
  // One tap in four lands off the centre, within the inner half of the button.
  if (random_.Range(0, 4) == 0) {
    design.x += random_.Range(-0.5f, 0.5f) * target->halfSize.x;
    design.y += random_.Range(-0.5f, 0.5f) * target->halfSize.y;
  }
  const qv::Vec2 screen = qv::CanvasMapping(screenSize).DesignToScreen(design);
  return {screen.x / screenSize.x, screen.y / screenSize.y};
}

std::string MonkeyActions::Pause() {
  const int kind = random_.Range(0, 20);
  if (kind < 8) return "";
  if (kind < 14) return Frames(random_.Range(1, 5));
  if (kind < 19) return Frames(random_.Range(5, 31));
  return Frames(random_.Range(31, 121));
}

std::string MonkeyActions::TapButton(GameApp& app) { return "tap " + Point(OnAButton(app)) + "\n" + Pause(); }

std::string MonkeyActions::DoubleTapButton(GameApp& app) {
  const std::string at = Point(OnAButton(app));
  // Either both taps in two frames in a row (each press and its release in
  // one frame), or two taps of two frames each, as fast as a finger goes.
  if (random_.Range(0, 2) == 0) return "press " + at + "\nrelease\nframes 1\npress " + at + "\nrelease\nframes 1\n" + Pause();
  return "tap " + at + "\ntap " + at + "\n" + Pause();
}

std::string MonkeyActions::TapAnywhere(GameApp& /*app*/) { return "tap " + Point(Anywhere()) + "\n" + Pause(); }

std::string MonkeyActions::Drag(GameApp& /*app*/) {
  // Mostly across the board's lanes, below the HUD: aiming and shooting.
  qv::Vec2 at = Anywhere();
  if (random_.Range(0, 4) != 0) at.y *= 0.8f;
  std::string lines = "press " + Point(at) + "\nframes 1\n";
  const int moves = random_.Range(1, 6);
  for (int i = 0; i < moves; ++i) {
    at.x += random_.Range(-0.25f, 0.25f);
    at.y += random_.Range(-0.05f, 0.05f);
    lines += "move " + Point(at) + "\n" + Frames(random_.Range(1, 4));
  }
  return lines + "release\nframes 1\n" + Pause();
}

std::string MonkeyActions::Press(GameApp& app) {
  const qv::Vec2 at = random_.Range(0, 2) == 0 ? OnAButton(app) : Anywhere();
  return "press " + Point(at) + "\n" + Pause();
}

std::string MonkeyActions::Release(GameApp& /*app*/) {
  std::string lines = random_.Range(0, 2) == 0 ? "move " + Point(Anywhere()) + "\n" : "";
  return lines + "release\n" + Pause();
}

std::string MonkeyActions::Wait(GameApp& /*app*/) {
  // Long enough, at times, for the stack to creep down, a countdown or the
  // level clock to run out.
  return Frames(random_.Range(0, 5) == 0 ? random_.Range(120, 601) : random_.Range(10, 121));
}
