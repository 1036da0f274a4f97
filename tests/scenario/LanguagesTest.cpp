/*
 * Boots the game once per device language and compares on-screen text with a table of expected
 * strings. The home screen test also checks the language index written to the preferences, the
 * pop-up test stores an unfinished board to bring its dialog up, and the milestone test plays a
 * merge to reach text that code fills in. A helper walks the labels of the whole scene for the
 * first two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StoredKeys.h"
#include "i18n/LocalizationLable.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"

// The real game started on a device of each language: the home screen and
// the unfinished-game pop-up and the milestone panel read in it, and no label is left showing its key.

namespace {

struct LanguageCase {
  const char* language;
  int stored;  // Localization_Key
  const char* play;
  const char* popTitle;
  const char* milestone;  // written by the code through the sheet
};

// The fr-FR row covers a language without texts of its own: it stores the same index as English,
// 2, and shows the English strings.
const std::vector<LanguageCase> kCases = {
    {"en", 2, "PLAY", "Welcome back!", "You have achieved 2048"},
    {"zh-Hans", 0, "开始游戏", "欢迎回来！", "你合成了 2048！"},
    {"zh-Hant", 1, "開始遊戲", "歡迎回來！", "你合成了 2048！"},
    {"fr-FR", 2, "PLAY", "Welcome back!", "You have achieved 2048"},
};

// A missing text comes back as a message naming the path, so the comparison fails readably instead
// of dereferencing null.
std::string TextAt(GameDriver& game, const char* path) {
  const qv::Text* text = game.Get<qv::Text>(path);
  return text ? text->text : "<no text at " + std::string(path) + ">";
}

void ExpectNoLabelShowsItsKey(GameDriver& game) {
  std::vector<LocalizationLable*> labels;
  game.scene().root().GetComponentsInChildren(labels);
  // Without this an empty scene would pass, as the loop would check nothing.
  ASSERT_FALSE(labels.empty());
  for (const LocalizationLable* label : labels) {
    EXPECT_NE(label->gameObject().GetComponent<qv::Text>()->text, label->key) << label->key;
  }
}

TEST(LanguagesTest, TheHomeScreenReadsInTheDevicesLanguage) {
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    DriverOptions options;
    options.language = c.language;
    GameDriver game(options);
    ASSERT_TRUE(game.booted());
    game.Settle();
    EXPECT_EQ(TextAt(game, "Canvas/Panels/Home/Play/Label"), c.play);
    // The default of -1 matches no row, so an index that was never stored fails too.
    EXPECT_EQ(game.prefs().GetInt(StoredKeys::C_LOCALIZATION_KEY, -1), c.stored);
    ExpectNoLabelShowsItsKey(game);
    EXPECT_FALSE(game.HasError("Localization"));
  }
}

TEST(LanguagesTest, TheUnfinishedGamePopUpReadsInTheDevicesLanguage) {
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    DriverOptions options;
    options.language = c.language;
    options.storedData = [](qv::PreferenceStore& prefs) {
      prefs.SetInt(StoredKeys::C_COURSE, 1);
      // The count matches the column below, 8 and 4 making two bricks; this unfinished board is
      // what makes the pop-up open at launch.
      prefs.SetInt(StoredKeys::C_BRICKCOUNT, 2);
      prefs.SetString(StoredKeys::C_BRICKCOLUMNS[2], "8:4");
    };
    GameDriver game(options);
    ASSERT_TRUE(game.booted());
    game.Settle();
    EXPECT_EQ(TextAt(game, "Canvas/Panels/Pop/Dialog/Title"), c.popTitle);
    ExpectNoLabelShowsItsKey(game);
  }
}

TEST(LanguagesTest, TheMilestoneReachedReadsInTheDevicesLanguage) {
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    DriverOptions options;
    options.language = c.language;
    options.startMode = 0;
    options.storedData = [](qv::PreferenceStore& prefs) {
      prefs.SetInt(StoredKeys::C_COURSE, 1);
      prefs.SetInt(StoredKeys::C_BRICKCOUNT, 1);
      prefs.SetString(StoredKeys::C_BRICKCOLUMNS[2], "1024");
    };
    GameDriver game(options);
    ASSERT_TRUE(game.booted());
    // The 1024 shot onto the stored 1024 makes 2048, the value named in each expected sentence.
    EXPECT_EQ(game.Play("settle\nnext 1024\nshoot 2\nsettle"), "");
    ASSERT_TRUE(game.Find("Canvas/Panels/Achievement")->activeSelf());
    EXPECT_EQ(TextAt(game, "Canvas/Panels/Achievement/Dialog/Tip"), c.milestone);
  }
}

}  // namespace
