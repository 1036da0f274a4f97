#include "assetgen/ColourReduction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qv::assetgen {
namespace {

struct Entry {
  std::array<std::uint8_t, 4> rgba;
  std::uint32_t count;
};

using Box = std::vector<Entry>;

std::uint32_t Key(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// How far a box's pixels lie from its mean, channel by channel: the sum over
// its pixels of the squared distance, so a box many pixels use weighs more
// than a box of a few stray edge colours.
std::array<double, 4> SquaredError(const Box& box) {
  std::array<double, 4> sum{}, squares{};
  double count = 0;
  for (const Entry& e : box) {
    for (int c = 0; c < 4; ++c) {
      sum[c] += static_cast<double>(e.count) * e.rgba[c];
      squares[c] += static_cast<double>(e.count) * e.rgba[c] * e.rgba[c];
    }
    count += e.count;
  }
  std::array<double, 4> error{};
  for (int c = 0; c < 4; ++c) error[c] = squares[c] - sum[c] * sum[c] / count;
  return error;
}

// Halves the box at the pixel-weighted median of the channel.
Box Split(Box& box, int channel) {
  std::sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) { return a.rgba[channel] < b.rgba[channel]; });
  std::uint64_t total = 0;
  for (const Entry& e : box) total += e.count;
  std::uint64_t seen = 0;
  std::size_t cut = 1;
  for (; cut < box.size(); ++cut) {
    seen += box[cut - 1].count;
    if (seen * 2 >= total) break;
  }
  cut = std::clamp<std::size_t>(cut, 1, box.size() - 1);
  Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
  box.resize(cut);
  return upper;
}

// The box's colour: pixel-weighted mean alpha, and the colour weighted by
// coverage too, so nearly transparent pixels do not tint it.
std::array<std::uint8_t, 4> Mean(const Box& box) {
  double weight = 0, alphaWeight = 0, r = 0, g = 0, b = 0, a = 0;
  for (const Entry& e : box) {
    const double coverage = e.count * (e.rgba[3] / 255.0);
    r += coverage * e.rgba[0];
    g += coverage * e.rgba[1];
    b += coverage * e.rgba[2];
    weight += coverage;
    a += static_cast<double>(e.count) * e.rgba[3];
    alphaWeight += e.count;
  }
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  if (weight == 0) return {0, 0, 0, 0};
  return {byte(r / weight), byte(g / weight), byte(b / weight), byte(a / alphaWeight)};
}

}  // namespace

void ReduceColours(SDL_Surface& rgba, int most) {
  most = std::clamp(most, 4, 256);  // room for transparent, opaque and see-through
  auto* pixels = static_cast<std::uint8_t*>(rgba.pixels);
  auto row = [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * rgba.pitch; };

  std::unordered_map<std::uint32_t, std::uint32_t> counts;
  for (int y = 0; y < rgba.h; ++y) {
    for (int x = 0; x < rgba.w; ++x) ++counts[Key(row(y) + 4 * x)];
  }
  if (counts.size() <= static_cast<std::size_t>(most)) return;

  // Opaque, transparent and see-through pixels are kept in boxes of their
  // own, so no mean mixes an opaque pixel with a see-through one.
  std::array<Box, 3> groups;
  for (const auto& [key, count] : counts) {
    const Entry e{{static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key >> 8),
                   static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 24)},
                  count};
    groups[e.rgba[3] == 255 ? 0 : e.rgba[3] == 0 ? 1 : 2].push_back(e);
  }
  std::vector<Box> boxes;
  if (!groups[1].empty()) boxes.push_back({Entry{{0, 0, 0, 0}, 1}});  // every transparent pixel is one colour
  for (Box* group : {&groups[0], &groups[2]}) {
    if (!group->empty()) boxes.push_back(std::move(*group));
  }
  // The box that strays most from its mean is split next, along the channel
  // that strays most: a wide gradient many pixels cover gets many colours,
  // and no visible steps, before the rare colours of anti-aliased edges do.
  while (boxes.size() < static_cast<std::size_t>(most)) {
    std::size_t worst = boxes.size();
    double worstError = 0;
    int worstChannel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      const std::array<double, 4> error = SquaredError(boxes[i]);
      const auto channel = std::max_element(error.begin(), error.end());
      const double total = error[0] + error[1] + error[2] + error[3];
      if (total > worstError) worst = i, worstError = total, worstChannel = static_cast<int>(channel - error.begin());
    }
    if (worst == boxes.size()) break;
    Box upper = Split(boxes[worst], worstChannel);
    boxes.push_back(std::move(upper));
  }

  std::unordered_map<std::uint32_t, std::array<std::uint8_t, 4>> replacement;
  for (const Box& box : boxes) {
    std::array<std::uint8_t, 4> colour = Mean(box);
    for (const Entry& e : box) replacement[Key(e.rgba.data())] = colour;
  }
  for (const auto& [key, count] : counts) {
    if (static_cast<std::uint8_t>(key >> 24) == 0) replacement[key] = {0, 0, 0, 0};
  }
  for (int y = 0; y < rgba.h; ++y) {
    for (int x = 0; x < rgba.w; ++x) {
      std::uint8_t* p = row(y) + 4 * x;
      const auto& colour = replacement.at(Key(p));
      std::copy(colour.begin(), colour.end(), p);
    }
  }
}

}  // namespace qv::assetgen
