#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A complete look of the game. The names are stored (the selected skin) and
// name resource folders, so they are spelled exactly as here.
enum class SkinType : int32_t {
  unkown = 0,
  DAY = 1,
  NIGHT = 2,
  NEON = 3,
  NOTEBOOK = 4,
  CoolSummer = 5,
  OuterSpace = 6,
  IceWorld = 7,
  UnderWaterWorld = 8,
  City = 9,
  Desert = 10,
  Wooden = 11,
};

// The declared name of a skin ("UnderWaterWorld"); empty for an undeclared value.
std::string_view SkinTypeName(SkinType type);
// The skin of a declared name, exactly as spelled; nothing otherwise.
std::optional<SkinType> SkinTypeFromName(std::string_view name);
// The skin of a declared number; nothing otherwise.
std::optional<SkinType> SkinTypeFromNumber(int32_t number);
