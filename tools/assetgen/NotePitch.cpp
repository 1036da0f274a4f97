/*
 * Parses a letter, an optional sharp or flat and an octave digit into a semitone number, then into
 * a frequency.
 */
#include "assetgen/NotePitch.h"

#include <cmath>

namespace qv::assetgen {

std::optional<double> NotePitch(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  // Semitones above C of each letter A to G.
  static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};
  if (name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetter[name[0] - 'A'];
  std::size_t next = 1;
  if (name.size() == 3) {
    if (name[1] == '#') {
      ++semitone;
    } else if (name[1] == 'b') {
      --semitone;
    } else {
      return std::nullopt;
    }
    next = 2;
  }
  const char octave = name[next];
  if (octave < '0' || octave > '8') return std::nullopt;
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. Cb4 has semitone -1 and gives 59, the same as B3.
  const int midi = 12 * (octave - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace qv::assetgen
