#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/time/Random.h"

class GameApp;

// The monkey's hand: random actions on the game as it stands, written as
// lines of the headless runner's script, so that what the monkey played is a
// script that plays it again. Most taps go to a shown button a tap reaches
// (home, the panels, the store, the level select, the dialogs are reached
// so), the rest are blind taps, quick double taps, drags across the board,
// a press or a release on its own, and waits; every action but a wait ends
// a random few frames later, so taps land on any frame of an animation.
// The choices follow the seed and what the scene shows, nothing else.
class MonkeyActions {
 public:
  explicit MonkeyActions(uint32_t seed) : random_(seed) {}

  // The next action for the game as it stands: a few script lines, each
  // ending in a line break.
  std::string Next(GameApp& app);

 private:
  std::string TapButton(GameApp& app);
  std::string DoubleTapButton(GameApp& app);
  std::string TapAnywhere(GameApp& app);
  std::string Drag(GameApp& app);
  std::string Press(GameApp& app);
  std::string Release(GameApp& app);
  std::string Wait(GameApp& app);

  // A point a tap on a shown button would press, a little off its centre
  // at times, as a viewport fraction; a blind point when no button is shown.
  qv::Vec2 OnAButton(GameApp& app);
  qv::Vec2 Anywhere();
  // The frames an action leaves before the next: none, a few, or a while.
  std::string Pause();

  qv::Random random_;
};
