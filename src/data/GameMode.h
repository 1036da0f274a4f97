#pragma once

// The game modes as the player data stores them (m_GameMode): classic, the
// hard variant counted on its own, and levels.
inline constexpr int kClassicMode = 0;
inline constexpr int kHardMode = 1;
inline constexpr int kLevelMode = 2;
