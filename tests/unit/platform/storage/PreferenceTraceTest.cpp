// What a check from outside learns of a store: the digest of its contents,
// and the trace of its commits (the kill test's evidence).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceDigest.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "unit/platform/storage/StorageTestSupport.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Covers one key of each value type, so both tests start from a store holding an int, a float and
// a text.
void Fill(PreferenceStore& store) {
  store.SetInt("MONEY", 120);
  store.SetFloat("DOWNVALUE", 1.5f);
  store.SetString("0", "2:16:4");
}

TEST(PreferenceDigestTest, SameContentsGiveTheSameDigestAndAnyChangeAnother) {
  test::TempFolder folder;
  Log log;
  test::CaptureQuietly(log);
  MemoryPreferenceStore memory;
  Fill(memory);
  // The same contents on file, written in another order and over older values.
  auto file = OpenPreferenceStore(folder.path() / "prefs.db", log);
  // The older text under "0" is overwritten before the save, so the match below shows that neither
  // past values nor the order of writes reach the digest.
  file->SetString("0", "8");
  file->SetString("0", "2:16:4");
  file->SetFloat("DOWNVALUE", 1.5f);
  file->SetInt("MONEY", 120);
  file->Save();
  const std::string digest = ContentDigest(memory);
  EXPECT_EQ(ContentDigest(*file), digest);
  EXPECT_EQ(digest.size(), 16u);

  struct Change {
    const char* name;
    std::function<void(PreferenceStore&)> make;
  };
  // Each row makes one edit to the contents from Fill. The type row keeps the number 120 and swaps
  // int for float, and the float row moves 1.5 to the next representable value, which six decimals
  // would still print as 1.500000.
  const Change changes[] = {
      {"a value", [](PreferenceStore& s) { s.SetInt("MONEY", 121); }},
      {"a type", [](PreferenceStore& s) { s.SetFloat("MONEY", 120.0f); }},
      {"a float's last bit", [](PreferenceStore& s) { s.SetFloat("DOWNVALUE", std::nextafter(1.5f, 2.0f)); }},
      {"a text", [](PreferenceStore& s) { s.SetString("0", "2:16:8"); }},
      {"a key deleted", [](PreferenceStore& s) { s.DeleteKey("0"); }},
      {"an empty text added", [](PreferenceStore& s) { s.SetString("1", ""); }},
      {"a key renamed", [](PreferenceStore& s) { s.DeleteKey("MONEY"); s.SetInt("MONEY2", 120); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A fresh store per row keeps the edits from adding up, so a digest that fails to change
    // points to the named row alone.
    MemoryPreferenceStore changed;
    Fill(changed);
    change.make(changed);
    EXPECT_NE(ContentDigest(changed), digest);
  }
}

std::vector<std::string> Lines(const Log& log) {
  std::vector<std::string> lines;
  for (const LogLine& line : log.Captured()) lines.push_back(line.text);
  return lines;
}

TEST(PreferenceTraceTest, EachCommitIsToldBeforeAndAfterWithTheDigestItLeaves) {
  test::TempFolder folder;
  Log log;
  test::CaptureQuietly(log);
  auto store = OpenPreferenceStore(folder.path() / "prefs.db", log);
  store->TraceCommits(&log);
  Fill(*store);
  store->Save();
  // Taken with no write since the save, so it describes the state that save committed.
  const std::string first = ContentDigest(*store);
  store->Save();  // nothing written: nothing committed, nothing told
  store->SetInt("MONEY", 90);
  store->SaveWithoutSync();
  const std::string second = ContentDigest(*store);
  // ElementsAre wants exactly these four lines in this order, so a line from the empty second save
  // would fail here.
  EXPECT_THAT(Lines(log), ElementsAre("prefs: saving " + first, "prefs: saved " + first, "prefs: saving " + second,
                                      "prefs: saved " + second));
  // What a commit without a sync leaves is on file for the next launch.
  Log other;
  test::CaptureQuietly(other);
  // The first store is still open while this one reads the file.
  EXPECT_EQ(ContentDigest(*OpenPreferenceStore(folder.path() / "prefs.db", other)), second);
  EXPECT_THAT(other.Captured(), IsEmpty());

  log.ClearCaptured();
  store->TraceCommits(nullptr);
  // The new value gives the save something to commit, so the silence comes from the null trace and
  // not from an empty batch.
  store->SetInt("MONEY", 80);
  store->Save();
  EXPECT_THAT(log.Captured(), IsEmpty());
}

}  // namespace
}  // namespace qv
