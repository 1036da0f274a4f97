/*
 * Drives the real frame loop and counts how many frames reach the screen, to pin down when a
 * redraw happens and when it is skipped. WindowLoop builds an engine, a scene and a loop with a
 * few widgets; Presents runs frames and returns the growth of the renderer's frame counter. The
 * tests first let the start-up frames pass, then change something and compare the count. Game time
 * is checked apart from drawing, through the clock's step count and scheduled routines.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/time/StepPlan.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv::test {
namespace {

// One game step in seconds. Passing it as a frame's elapsed time makes one Frame call run one
// step, which is why frame counts below can be read as step counts.
constexpr double kStep = 1.0 / 60.0;

SpritePtr Square(Color fill) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "square";
  sprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(sprite->pixels.get(), nullptr,
               SDL_MapRGBA(sprite->pixels->format, static_cast<Uint8>(fill.r * 255), static_cast<Uint8>(fill.g * 255),
                           static_cast<Uint8>(fill.b * 255), 255));
  return sprite;
}

// The game's loop over a real window on SDL's dummy video driver, with one
// widget of each kind the renderer draws: a picture, a label, a radial fill,
// a particle burst, all under a group with an alpha.
class WindowLoop {
 public:
  explicit WindowLoop(bool redrawEveryFrame = false) {
    // Must come before the engine is built, because SDL reads the hint when it starts video. The
    // override priority makes it win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EngineOptions options;
    options.memoryStore = true;
    options.redrawEveryFrame = redrawEveryFrame;
    options.windowWidth = 180;
    options.windowHeight = 320;
    engine_ = std::make_unique<Engine>(options);
    engine_->log.SetEcho(false);
    engine_->log.SetCapture(true);
    scene_ = std::make_unique<Scene>(*engine_);
    loop_ = std::make_unique<FrameLoop>(*engine_, *scene_);

    GameObject& panel = Widget("Panel", {0, 0}, {720, 1280});
    group = panel.AddComponent<CanvasGroup>();
    group->alpha = 0.9f;
    brick = &Widget("Brick", {100, 200}, {120, 120}, &panel);
    picture = brick->AddComponent<Image>();
    picture->sprite = Square({1, 0, 0, 1});
    picture->color = {1, 1, 1, 1};
    GameObject& labelObject = Widget("Label", {0, -300}, {400, 80}, &panel);
    label = labelObject.AddComponent<Text>();
    label->text = "128";
    ring = Widget("Ring", {-200, 300}, {100, 100}, &panel).AddComponent<Image>();
    ring->color = {0, 1, 0, 1};
    ring->fill = Image::Fill::Radial360;
    ring->fillAmount = 0.5f;
    // Set inactive before the first frame, so that activating it later is a visible change of its
    // own.
    hidden = &Widget("Hidden", {0, 0}, {50, 50}, &panel);
    hidden->AddComponent<Image>()->color = {0, 0, 1, 1};
    hidden->SetActive(false);
    burst = scene_->CreateObject("Burst", &panel).AddComponent<ParticleBurst>();
  }

  // False when no window could be made; the tests then skip, since without one there is nothing to
  // present.
  bool hasWindow() const { return engine_->renderer().window() != nullptr; }
  Engine& engine() { return *engine_; }
  FrameLoop& loop() { return *loop_; }

  // The frames presented over this many frames of one display refresh each.
  int Presents(int frames, double elapsed = kStep) {
    // The counter runs over the renderer's whole life, so the difference is taken to leave out
    // frames drawn by earlier calls.
    const int64_t before = engine_->renderer().framesDrawn();
    for (int i = 0; i < frames; ++i) loop_->Frame(elapsed);
    return static_cast<int>(engine_->renderer().framesDrawn() - before);
  }

  // Borrowed pointers into the scene, for the tests to change directly. They are good only as long
  // as this WindowLoop, so a lambda that captures one must not outlive it.
  CanvasGroup* group = nullptr;
  GameObject* brick = nullptr;
  Image* picture = nullptr;
  Text* label = nullptr;
  Image* ring = nullptr;
  GameObject* hidden = nullptr;
  ParticleBurst* burst = nullptr;

  // Position is local to the parent, or to the scene root when none is given. An object made
  // without a parent also escapes the panel's group alpha.
  GameObject& Widget(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& object = scene_->CreateObject(name, parent);
    object.SetLocalPosition(position);
    object.AddComponent<RectTransform>()->size = size;
    return object;
  }

 private:
  // Order matters: the scene is built from the engine and the loop from both, and members are
  // destroyed in reverse, so the loop goes first and the engine last.
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameLoop> loop_;
};

// Queues a bare SDL event for the loop to pick up in its next frame. SDL copies the event, so the
// local may go out of scope; fields not set here stay zero, the window id included.
void PushEvent(uint32_t type, uint8_t windowEvent = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_WINDOWEVENT) event.window.event = windowEvent;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = 10;
    event.motion.y = 10;
  }
  SDL_PushEvent(&event);
}

// Each row gets a fresh WindowLoop, so no change builds on the one before. Running five frames and
// expecting exactly one present catches both a change that goes unnoticed and one that keeps the
// screen redrawing.
TEST(RedrawDecision, AStillScreenIsNotPresentedAgainAndEachChangeIsPresentedOnce) {
  struct Row {
    std::string name;
    std::function<void(WindowLoop&)> change;
  };
  const Row rows[] = {
      {"moving a brick by a fraction of a unit", [](WindowLoop& w) { w.brick->SetLocalPosition({100.25f, 200}); }},
      {"scaling it", [](WindowLoop& w) { w.brick->SetLocalScale(1.1f); }},
      {"turning it", [](WindowLoop& w) { w.brick->SetLocalRotation(5); }},
      {"hiding it", [](WindowLoop& w) { w.brick->SetActive(false); }},
      {"showing a hidden object", [](WindowLoop& w) { w.hidden->SetActive(true); }},
      {"disabling its picture", [](WindowLoop& w) { w.picture->SetEnabled(false); }},
      {"swapping its sprite", [](WindowLoop& w) { w.picture->sprite = Square({0, 1, 0, 1}); }},
      {"tinting it", [](WindowLoop& w) { w.picture->color = {1, 0.5f, 1, 1}; }},
      {"fading it", [](WindowLoop& w) { w.picture->color.a = 0.5f; }},
      {"keeping its aspect", [](WindowLoop& w) { w.picture->preserveAspect = true; }},
      {"resizing its rectangle", [](WindowLoop& w) { w.brick->GetComponent<RectTransform>()->size = {130, 120}; }},
      {"moving its pivot", [](WindowLoop& w) { w.brick->GetComponent<RectTransform>()->pivot = {0, 0}; }},
      {"fading the group", [](WindowLoop& w) { w.group->alpha = 0.8f; }},
      {"a new text", [](WindowLoop& w) { w.label->text = "256"; }},
      {"a larger text", [](WindowLoop& w) { w.label->fontSize = 40; }},
      {"a text colour", [](WindowLoop& w) { w.label->color = {1, 1, 1, 1}; }},
      {"a text outline", [](WindowLoop& w) { w.label->outline = true; }},
      {"bold text", [](WindowLoop& w) { w.label->style = Text::Style::Bold; }},
      {"aligned text", [](WindowLoop& w) { w.label->alignment = Text::Align::Left; }},
      {"spaced text", [](WindowLoop& w) { w.label->letterSpacing = 2; }},
      {"a radial fill growing", [](WindowLoop& w) { w.ring->fillAmount = 0.6f; }},
      {"a radial fill turning the other way", [](WindowLoop& w) { w.ring->fillClockwise = false; }},
      {"a new clear colour", [](WindowLoop& w) { w.engine().renderer().SetClearColor({0.2f, 0, 0, 1}); }},
      {"a resized window",
       [](WindowLoop& w) { SDL_SetWindowSize(w.engine().renderer().window(), 200, 320); }},
      {"pointer input", [](WindowLoop&) { PushEvent(SDL_MOUSEMOTION); }},
      {"the window exposed", [](WindowLoop&) { PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED); }},
      {"the renderer's textures lost", [](WindowLoop&) { PushEvent(SDL_RENDER_TARGETS_RESET); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WindowLoop w;
    if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
    EXPECT_EQ(w.Presents(1), 1) << "the first frame is always shown";
    w.Presents(3);  // the window's own start-up events
    EXPECT_EQ(w.Presents(5), 0) << "nothing changed";
    row.change(w);
    EXPECT_EQ(w.Presents(5), 1);
  }
}

// Counts both sides of a movement: each frame while it lasts must be presented, and the ten after
// it must not. A redraw that came one frame late would fail the second check.
TEST(RedrawDecision, MovementIsPresentedEveryFrameUntilItStops) {
  struct Row {
    std::string name;
    std::function<void(WindowLoop&)> start;
    int movingFrames;  // frames that change what is drawn
  };
  const Row rows[] = {
      {"a move tween of ten steps",
       [](WindowLoop& w) { w.engine().tweens().MoveLocal(*w.brick, {300, 200}, static_cast<float>(10 * kStep)); }, 10},
      {"a fade tween of six steps", [](WindowLoop& w) { w.engine().tweens().FadeTo(*w.picture, 0, static_cast<float>(6 * kStep)); }, 6},
      {"a routine drawing for eight steps",
       [](WindowLoop& w) {
         // The count sits behind a shared pointer so that copies of the callable count down
         // together. The eighth call brings it to 0 and returns false, which ends the routine
         // after eight moves.
         auto left = std::make_shared<int>(8);
         w.engine().routines.Every(0, [&w, left] {
           w.brick->SetLocalPosition(w.brick->localPosition() + Vec2{1, 0});
           return --*left > 0;
         });
       },
       8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WindowLoop w;
    if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
    // Takes up the first frame and the window's start-up events; the assertion after it proves the
    // screen is still before the movement starts.
    w.Presents(4);
    ASSERT_EQ(w.Presents(3), 0);
    row.start(w);
    EXPECT_EQ(w.Presents(row.movingFrames), row.movingFrames);
    EXPECT_EQ(w.Presents(10), 0) << "still again once it stopped";
  }
}

// A panel's opaque picture over the whole window hides the board: what moves
// under it shows nothing new; once it is see-through, it does again.
TEST(RedrawDecision, WhatAnOpaquePictureCoversWholeIsNotWatched) {
  WindowLoop w;
  if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
  auto sprite = Square({0, 0, 1, 1});
  // SpritePtr points to a const Sprite, so the flag needs a cast. The object itself was created
  // non-const in Square, which makes the write legal.
  std::const_pointer_cast<Sprite>(sprite)->opaque = true;
  // Has no parent, so the panel's 0.9 alpha does not reach it and it stays fully opaque. Being
  // created after the panel, it is drawn over it.
  Image& cover = *w.Widget("Cover", {0, 0}, {720, 1280}).AddComponent<Image>();
  cover.sprite = sprite;
  cover.color = {1, 1, 1, 1};
  w.Presents(4);
  ASSERT_EQ(w.Presents(3), 0);
  // The tween lasts ten steps and twelve frames are run, so it has ended before the cover turns
  // see-through. The single present that follows therefore comes from the alpha change alone.
  w.engine().tweens().MoveLocal(*w.brick, {300, 200}, static_cast<float>(10 * kStep));
  EXPECT_EQ(w.Presents(12), 0) << "the brick moves under the cover";
  cover.color.a = 0.99f;
  EXPECT_EQ(w.Presents(3), 1);
  w.brick->SetLocalPosition({0, 0});
  EXPECT_EQ(w.Presents(3), 1) << "seen through the cover, the brick's move shows";
}

// With redrawEveryFrame set, an unchanged screen is still presented: five frames, five presents.
TEST(RedrawDecision, EveryFrameIsPresentedWhenAskedTo) {
  WindowLoop w(true);
  if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
  w.Presents(4);
  EXPECT_EQ(w.Presents(5), 5);
}

TEST(RedrawDecision, ABurstIsPresentedWhileItsParticlesFly) {
  WindowLoop w;
  if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
  w.Presents(4);
  // Equal limits take the chance out of the lifetime: 0.2 s is 12 steps. The first 6 frames thus
  // fall well inside the flight, and the next 30 outlast it.
  w.burst->lifetimeMin = w.burst->lifetimeMax = 0.2f;
  w.burst->Play();
  EXPECT_EQ(w.Presents(6), 6);
  w.Presents(30);
  ASSERT_FALSE(w.burst->isPlaying());
  EXPECT_EQ(w.Presents(5), 0);
}

// A still screen draws nothing but keeps game time: a routine fires at the step
// it is due, and a frame woken after a wait runs the steps the wait took, up to
// the most a frame runs.
TEST(RedrawDecision, AStillWindowKeepsSteppingGameTime) {
  WindowLoop w;
  if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
  w.Presents(4);
  const Clock& clock = w.engine().clock;

  const int64_t start = clock.frameCount();
  int64_t firedAt = -1;
  // Half a second is 30 steps, so 29 frames pass with neither a call nor a present, and the 30th
  // brings both. The colour change makes the firing visible to the renderer.
  w.engine().routines.After(0.5f, [&] {
    firedAt = clock.frameCount();
    w.picture->color = {0, 0, 1, 1};
  });
  EXPECT_EQ(w.Presents(29), 0);
  EXPECT_EQ(clock.frameCount(), start + 29);
  EXPECT_EQ(firedAt, -1);
  EXPECT_EQ(w.Presents(1), 1) << "the routine's change shows in the frame it fired";
  EXPECT_EQ(firedAt, start + 30);

  struct Wake {
    std::string name;
    double waited;  // seconds since the last frame
    int steps;
  };
  // The rows depend on their order, as the part of a step left over is carried to the next frame.
  // 3.5 steps run 3 and carry a half; the next half completes one step; ten seconds run the
  // maximum and carry nothing, so the last half step runs none.
  const Wake wakes[] = {
      {"three and a half steps", 3.5 * kStep, 3},
      {"the carried half and half a step", 0.5 * kStep, 1},
      {"the most a frame runs", kMaxStepsPerFrame * kStep, kMaxStepsPerFrame},
      {"a ten-second wait drops the stall", 10.0, kMaxStepsPerFrame},
      {"after a dropped stall nothing is carried", 0.5 * kStep, 0},
  };
  for (const Wake& wake : wakes) {
    SCOPED_TRACE(wake.name);
    const int64_t before = clock.frameCount();
    // Steps run here but nothing drawn changes, so the wake-up must not cost a present.
    EXPECT_EQ(w.Presents(1, wake.waited), 0);
    EXPECT_EQ(clock.frameCount() - before, wake.steps);
  }

  // A routine due inside a wait fires at its own step, not at the wake-up.
  const int64_t waitFrom = clock.frameCount();
  firedAt = -1;
  w.engine().routines.After(static_cast<float>(2 * kStep), [&] { firedAt = clock.frameCount(); });
  // The last row above left half a step carried, so this frame has 3.5 steps to use and runs 3.
  // The routine is due at the second of them, and the clock it reads must say so.
  EXPECT_EQ(w.Presents(1, 3 * kStep), 0);
  EXPECT_EQ(firedAt, waitFrom + 2);
}

}  // namespace
}  // namespace qv::test
