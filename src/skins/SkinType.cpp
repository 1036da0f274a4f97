/*
 * Converts skins to and from their names and numbers, all by way of one constant table.
 */
#include "skins/SkinType.h"

#include <array>
#include <utility>

namespace {

// The table's size is also the upper bound in SkinTypeFromNumber, so the enum's numbers have to
// run from 0 without gaps, with one entry each.
constexpr std::array<std::pair<SkinType, std::string_view>, 12> kNames = {{
    {SkinType::unkown, "unkown"},
    {SkinType::DAY, "DAY"},
    {SkinType::NIGHT, "NIGHT"},
    {SkinType::NEON, "NEON"},
    {SkinType::NOTEBOOK, "NOTEBOOK"},
    {SkinType::CoolSummer, "CoolSummer"},
    {SkinType::OuterSpace, "OuterSpace"},
    {SkinType::IceWorld, "IceWorld"},
    {SkinType::UnderWaterWorld, "UnderWaterWorld"},
    {SkinType::City, "City"},
    {SkinType::Desert, "Desert"},
    {SkinType::Wooden, "Wooden"},
}};

}  // namespace

std::string_view SkinTypeName(SkinType type) {
  for (const auto& [value, name] : kNames) {
    if (value == type) return name;
  }
  return {};
}

std::optional<SkinType> SkinTypeFromName(std::string_view name) {
  for (const auto& [value, declared] : kNames) {
    if (declared == name) return value;
  }
  return std::nullopt;
}

std::optional<SkinType> SkinTypeFromNumber(int32_t number) {
  // With 12 entries, 11 passes while 12 and -1 give nothing, so the cast yields declared skins
  // only.
  if (number < 0 || number >= static_cast<int32_t>(kNames.size())) return std::nullopt;
  return static_cast<SkinType>(number);
}
