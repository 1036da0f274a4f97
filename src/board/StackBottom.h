#pragma once

// The lowest point of the stack against the two lines under it: the danger
// line, from which the warning shows, and the game-over line. Positions are in
// the stack container's parent space: the container's local y, then a row of
// kRowHeight for every brick of the tallest column.
namespace StackBottom {

inline constexpr float kDangerLine = -650;
inline constexpr float kGameOverLine = -774;
inline constexpr float kRowHeight = 118;

// Where the tallest column ends.
float Bottom(float containerY, int tallestColumn);

struct Verdict {
  bool m_Danger = false;    // the warning shows
  bool m_GameOver = false;  // the stack reached the line, or the level clock ran out
};

// gameTime is the level clock's time left; below 0 it has run out.
Verdict Judge(float containerY, int tallestColumn, float gameTime);

}  // namespace StackBottom
