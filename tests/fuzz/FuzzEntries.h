#pragma once

#include <span>
#include <string>
#include <string_view>

// The readers of outside data, each as one entry that takes any bytes: the
// libFuzzer targets (built by scripts/fuzz with clang) and the regression
// test of the normal suite (which feeds them the seeds and every input a
// fuzzer ever stopped on) call the same entries. An entry returns what it
// found wrong beyond a crash (a reader's promise broken, such as a text that
// does not read back as it was written); empty when all held.
namespace fuzz {

struct Entry {
  const char* name;  // the target's name and its folders under tests/fuzz/
  std::string (*run)(std::string_view input);
};

// The level table (Json/Level) and each kept level prepared as a game would.
std::string LevelTable(std::string_view input);
// A text sheet (Json/LocalizationData<n>) and every text filled as a label.
std::string TextSheet(std::string_view input);
// The stored texts of the board snapshot and the owned skins.
std::string StoredColumn(std::string_view input);
std::string MergeCounts(std::string_view input);
std::string OwnedSkins(std::string_view input);
// A scene file and a template file of the whole game's types.
std::string SceneFile(std::string_view input);
// A headless runner script.
std::string RunnerScript(std::string_view input);

std::span<const Entry> Entries();

}  // namespace fuzz
