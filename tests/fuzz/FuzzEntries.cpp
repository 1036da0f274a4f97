/*
 * Feeds arbitrary bytes to the game's parsers and checks what they accept. Input that a parser
 * refuses is a normal outcome and passes, though error texts are still checked where there are
 * any. The stored formats are parsed, formatted and parsed again, and both readings must agree.
 * Scene input instead runs through one shared bench, where only a crash can fail it. Each entry
 * returns the first problem it meets, and Entries() hands them all out by name.
 */
#include "fuzz/FuzzEntries.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "app/Script.h"
#include "data/LevelTable.h"
#include "data/LevelText.h"
#include "data/SnapshotText.h"
#include "i18n/LabelFormat.h"
#include "i18n/LocalizationData.h"
#include "platform/Engine.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "support/TestFiles.h"

namespace fuzz {
namespace {

// An error line must stay one line of the log: no line break, no carriage
// return that would write over its start.
bool BreaksTheLine(const std::string& line) { return line.find_first_of("\n\r") != std::string::npos; }

// Returns the first offending line within a message, or an empty string when every line holds, so
// callers can pass the result straight on.
std::string MultiLine(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (BreaksTheLine(line)) return "an error of more than one line: " + line;
  }
  return {};
}

}  // namespace

std::string LevelTable(std::string_view input) {
  // The leading :: is needed: inside this namespace the plain name means the function.
  const ::LevelTable table = ParseLevelTable(input);
  if (std::string problem = MultiLine(table.errors); !problem.empty()) return problem;
  for (const auto& [number, level] : table.levels) {
    if (number != level.Level) return "level " + std::to_string(level.Level) + " filed as " + std::to_string(number);
    // What the table keeps, the level's preparation reads without a fault.
    if (ParseLevelPicture(level.Picture).badPiece) return "level " + std::to_string(number) + " kept a bad Picture";
    const MissionDetail mission = ParseMissionDetail(level.detail, level.type);
    if (mission.badPiece) return "level " + std::to_string(number) + " kept a bad detail";
    if (level.Reward < 0) return "level " + std::to_string(number) + " kept a reward below 0";
    // The answer is not used; the call only has to get through a mission that was kept.
    MissionAsksSomething(level.type, mission.data);
  }
  return {};
}

std::string TextSheet(std::string_view input) {
  const TableRead<LocalizationDataJson> read = ReadJson::Parse<LocalizationDataJson>(input);
  if (std::string problem = MultiLine(read.errors); !problem.empty()) return problem;
  // No table means the sheet was refused, which is fine once its errors have been checked above.
  if (!read.table) return {};
  for (const LocalizationData& record : read.table->Data) {
    for (LanguageEnum language :
         {LanguageEnum::English, LanguageEnum::ChineseSimplified, LanguageEnum::ChineseTraditional}) {
      const std::string& text = record.TextIn(language);
      const std::optional<std::string> filled = FillLabelFormat(text, "1234");
      // Only texts without braces are held to this: "Score" must come back as "Score", while one
      // with a placeholder may take in 1234. A text that could not be filled has no value and is
      // skipped.
      if (filled && text.find_first_of("{}") == std::string::npos && *filled != text) {
        return "a text without braces changed when filled: " + text;
      }
      // Run for crashes alone, on the raw text when filling gave nothing.
      WithLineBreaks(filled.value_or(text));
    }
  }
  return {};
}

std::string StoredColumn(std::string_view input) {
  const std::optional<std::vector<int>> values = ParseColumn(input);
  if (!values) return {};
  for (int value : *values) {
    if (!IsStoredBlockValue(value)) return "a column kept the value " + std::to_string(value);
  }
  // Compares optionals, so a second reading that is refused counts as a mismatch too.
  if (ParseColumn(FormatColumn(*values)) != values) return "a column does not read back as it was written";
  return {};
}

std::string MergeCounts(std::string_view input) {
  const std::optional<std::map<int, int>> counters = ParseMergeCounts(input);
  if (!counters) return {};
  std::vector<int> keys;
  for (const auto& [value, count] : *counters) keys.push_back(value);
  // The map yields its keys in ascending order, so this comparison catches a missing counter, an
  // extra one and a wrong value alike.
  if (keys != MergeCounterValues()) return "the counters are not exactly those of 2 to 8192";
  if (ParseMergeCounts(FormatMergeCounts(*counters)) != counters) {
    return "the merge counters do not read back as they were written";
  }
  return {};
}

std::string OwnedSkins(std::string_view input) {
  const std::vector<SkinType> owned = ParseOwnedSkins(input);
  for (SkinType type : owned) {
    // An enum can hold a number that no enumerator has, so each one is looked up again by its
    // number.
    if (!SkinTypeFromNumber(static_cast<int32_t>(type))) return "an undeclared skin is owned";
  }
  // The vectors are compared element by element, so order and repeats must survive as well.
  if (ParseOwnedSkins(FormatOwnedSkins(owned)) != owned) return "the owned skins do not read back as they were written";
  return {};
}

namespace {

// A headless engine over a resources folder of its own: the shipped
// templates, and the input written as the scene file Scenes/Fuzz and the
// template Prefabs/Fuzz. Pictures are missing there (the placeholder), which
// keeps a load about the files.
class SceneBench {
 public:
  SceneBench() {
    const std::filesystem::path shipped = std::filesystem::path(QUORVEX_SOURCE_RESOURCES) / "Prefabs";
    std::filesystem::create_directories(folder_.path() / "Scenes");
    std::filesystem::create_directories(folder_.path() / "Prefabs");
    std::error_code missing;  // without shipped templates the input is the only one
    // The target folder has to exist by now. Without a recursive option only the files directly in
    // Prefabs are copied, not its subfolders.
    std::filesystem::copy(shipped, folder_.path() / "Prefabs", missing);
    qv::EngineOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.language = "en";
    options.resourcesDir = folder_.path();
    engine_ = std::make_unique<qv::Engine>(options);
    engine_->log.SetEcho(false);
    handlers_ = std::make_unique<qv::Handlers>(engine_->log);
    RegisterGame(types_, *handlers_);
  }

  // Overwrites the same two files for each input, so the same bytes are tried both as a scene and
  // as a template.
  void Load(std::string_view input) {
    const std::string text(input);
    qv::test::WriteBytes(folder_.path() / "Scenes" / "Fuzz.json", text);
    qv::test::WriteBytes(folder_.path() / "Prefabs" / "Fuzz.json", text);
    auto scene = std::make_unique<qv::Scene>(*engine_);
    // Fresh for every input: the loader keeps the templates it parsed.
    qv::SceneLoader loader(*scene, engine_->resources(), types_, *handlers_, engine_->log);
    scene->SetObjectFactory(&loader);
    loader.LoadScene("Scenes/Fuzz");
    loader.Instantiate("Prefabs/Fuzz");
    scene.reset();  // before the loader: its objects may reach it as they go
  }

 private:
  // Members are destroyed in reverse order: the handlers go before the engine whose log they were
  // given, and the folder outlasts them all.
  qv::test::TempFolder folder_;
  std::unique_ptr<qv::Engine> engine_;
  qv::TypeRegistry types_;
  std::unique_ptr<qv::Handlers> handlers_;
};

}  // namespace

std::string SceneFile(std::string_view input) {
  // Built on the first call and reused, so the engine, the copied templates and the registrations
  // are set up once, not for each input.
  static SceneBench bench;
  bench.Load(input);
  return {};
}

std::string RunnerScript(std::string_view input) {
  std::string error;
  const std::optional<std::vector<ScriptCommand>> commands = ParseScript(input, error);
  if (!commands) {
    if (error.rfind("line ", 0) != 0) return "a refusal that names no line: " + error;
    if (BreaksTheLine(error)) return "a refusal of more than one line: " + error;
    return {};
  }
  // Starting from 0 requires numbers of at least 1, strictly rising: 1, 4, 9 passes, while 4, 4
  // fails at the second.
  int previous = 0;
  for (const ScriptCommand& command : *commands) {
    if (command.line <= previous) return "line numbers out of order at " + command.text;
    previous = command.line;
    // Both edges count as inside. Stated as what must hold, so a NaN coordinate fails the
    // comparisons and is reported.
    const bool inside = command.viewport.x >= 0 && command.viewport.x <= 1 && command.viewport.y >= 0 &&
                        command.viewport.y <= 1;
    if (command.frames < 0 || !inside) return "a command out of its range: " + command.text;
  }
  return {};
}

std::span<const Entry> Entries() {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static constexpr std::array<Entry, 7> kEntries = {{
      {"level_table", LevelTable},
      {"text_sheet", TextSheet},
      {"stored_column", StoredColumn},
      {"merge_counts", MergeCounts},
      {"owned_skins", OwnedSkins},
      {"scene_file", SceneFile},
      {"runner_script", RunnerScript},
  }};
  return kEntries;
}

}  // namespace fuzz
