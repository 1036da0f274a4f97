#pragma once
// Reads the drawing layers of recipes (see assets/README.md for the fields).

#include <optional>

#include "assetgen/Picture.h"
#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

// `width` and `height` are the picture's: shapes and text boxes default to all of it.
Layer ParseLayer(const Fields& fields, int width, int height);
// The owner's "layers" list; its absence is an error only when `required`.
std::vector<Layer> ParseLayers(const Fields& owner, int width, int height, bool required);

// A paint from a colour text or a paint object; gradients default to `bounds`.
Paint ParsePaint(const Fields& owner, std::string_view key, const Box& bounds);

std::optional<Shadow> ParseShadow(const Fields& owner);
std::optional<Bevel> ParseBevel(const Fields& owner);
std::optional<Outline> ParseOutline(const Fields& owner);

}  // namespace qv::assetgen
