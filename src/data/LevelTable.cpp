/*
 * Turns level records into the map from level number to record, collecting error texts instead of
 * logging them. BuildLevelTable checks each record with the LevelText parsers, drops or corrects
 * it, and files the rest; ParseLevelTable puts the JSON reading in front of it.
 */
#include "data/LevelTable.h"

#include <optional>

#include "data/LevelText.h"
#include "data/ReadJson.h"

namespace {

// What makes a record unusable; empty when it is sound.
std::string RecordProblem(const ShootLevel& record) {
  // Only the first problem is reported, and Picture is looked at before detail.
  if (const LevelPicture picture = ParseLevelPicture(record.Picture); picture.badPiece) {
    return DescribeBadPiece("Picture", *picture.badPiece);
  }
  if (const MissionDetail mission = ParseMissionDetail(record.detail, record.type); mission.badPiece) {
    return DescribeBadPiece("detail", *mission.badPiece);
  }
  return {};
}

}  // namespace

LevelTable BuildLevelTable(std::vector<ShootLevel> records) {
  LevelTable table;
  for (ShootLevel& record : records) {
    const std::string level = "level " + std::to_string(record.Level);
    if (std::string problem = RecordProblem(record); !problem.empty()) {
      table.errors.push_back(level + ": " + problem + "; the level is left out");
      // A dropped record does not take its number, so a later sound record with the same Level can
      // still fill it.
      continue;
    }
    if (record.Reward < 0) {
      // A win never takes coins away.
      table.errors.push_back(level + ": its Reward " + std::to_string(record.Reward) + " is below 0; it pays 0");
      record.Reward = 0;
    }
    if (!MissionAsksSomething(record.type, ParseMissionDetail(record.detail, record.type).data)) {
      // Kept, so the levels after it stay where they are; it is never won.
      table.errors.push_back(level + ": its mission asks for nothing; the level can never be won");
    }
    const int number = record.Level;
    // The record may be moved from even when the number is taken, so the error line uses the text
    // built beforehand.
    if (!table.levels.emplace(number, std::move(record)).second) {
      table.errors.push_back(level + " is listed twice; the first is kept");
    }
  }
  return table;
}

LevelTable ParseLevelTable(std::string_view text) {
  TableRead<ShootLevelJson> read = ReadJson::Parse<ShootLevelJson>(text);
  // Text that is no table gives an empty list here, and the result then holds only the reading
  // errors.
  LevelTable table = BuildLevelTable(read.table ? std::move(read.table->Data) : std::vector<ShootLevel>{});
  table.errors.insert(table.errors.begin(), read.errors.begin(), read.errors.end());
  return table;
}
