/*
 * Checks how a label finds and shows its text, using an engine set to a chosen device language and
 * sheets written to a temporary folder. A label is filled in while inactive and takes its text on
 * activation, so a sheet has to be written before the label is made. One table covers the choice
 * of language, the fallback between columns, the argument and the font style; the tests after it
 * take unreadable sheets, the sheet index and a language change while running. The LabelFormatTest
 * cases call the text helpers directly and need no engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/StoredKeys.h"
#include "i18n/LabelFormat.h"
#include "i18n/Localization.h"
#include "platform/storage/PreferenceStore.h"
#include "unit/i18n/LocalizationFixture.h"

namespace {

using qv::Text;
using qv::test::LocalizationFixture;

// The sheet most cases read: one record per rule under test.
const char* const kSheet = R"({"Data": [
  {"Key": "play", "En": "Play", "Zh": "开始", "ZhHant": "開始"},
  {"Key": "later", "En": "Later", "Zh": "以后再说"},
  {"Key": "twice", "En": "First", "Zh": "第一"},
  {"Key": "twice", "En": "Second", "Zh": "第二"},
  {"Key": "broken", "En": "Tap\\nto start", "Zh": "点击\\n开始"},
  {"Key": "times", "En": "×{0}", "Zh": "×{0}"},
  {"Key": "padded", "En": "[{0,3}|{0,-3}]", "Zh": "[{0,3}|{0,-3}]"},
  {"Key": "number", "En": "{0:N0} coins", "Zh": "{0:N0} 金币"},
  {"Key": "braces", "En": "{{0}} is {0}", "Zh": "{{0}} 是 {0}"},
  {"Key": "open", "En": "Save {0 now", "Zh": "Save {0 now"},
  {"Key": "closing", "En": "50} off", "Zh": "50} off"},
  {"Key": "word", "En": "Hi {name}", "Zh": "Hi {name}"},
  {"Key": "second", "En": "{0} and {1}", "Zh": "{0} and {1}"}
]})";

// One label on one device: what goes in, then the text, style and stored language that must come
// out. The expected style stands apart from the starting one because the language and isFontModefy
// can both change it.
struct LabelCase {
  const char* name;
  const char* device;  // the device's language code
  const char* key;
  const char* value;
  bool isFontModefy;
  Text::Style before;  // the widget's style in the scene
  const char* shown;
  Text::Style after;
  // 0 is Simplified Chinese, 1 Traditional and 2 English, which French also falls back to. The
  // test casts the number to LanguageEnum, so the enum's order must match these stored values.
  int storedLanguage;  // Localization_Key after start
};

constexpr Text::Style kNormal = Text::Style::Normal;
constexpr Text::Style kBold = Text::Style::Bold;

// For styles, the Simplified rows end in Bold with or without the font switch. The other languages
// keep the widget's style unless the switch is on, which turns Bold into Normal. For arguments,
// "{0,3}" with 7 pads on the left to "  7" and "{0,-3}" on the right to "7  ". N0 does not group
// 1200, since the argument is text. A malformed pattern is shown whole, never half filled.
const std::vector<LabelCase> kLabelCases = {
    {"Traditional Chinese shows ZhHant", "zh-Hant", "play", "", false, kNormal, "開始", kNormal, 1},
    {"Traditional Chinese without ZhHant shows Zh", "zh-TW", "later", "", false, kNormal, "以后再说", kNormal, 1},
    {"Traditional Chinese takes the style kept for other languages", "zh-Hant", "play", "", true, kBold, "開始",
     kNormal, 1},
    {"Simplified Chinese shows Zh in the Chinese style", "zh-Hans", "play", "", true, kNormal, "开始", kBold, 0},
    {"plain Chinese counts as Simplified", "zh", "later", "", false, kNormal, "以后再说", kBold, 0},
    {"French shows English", "fr-FR", "play", "", false, kBold, "Play", kBold, 2},
    {"French with the font switch gets the other style", "fr-FR", "play", "", true, kBold, "Play", kNormal, 2},
    {"English", "en-US", "later", "", false, kNormal, "Later", kNormal, 2},
    {"the first record of a key wins", "en", "twice", "", false, kNormal, "First", kNormal, 2},
    {"the first record of a key wins in Chinese", "zh-Hans", "twice", "", false, kNormal, "第一", kBold, 0},
    {"backslash-n is a line break", "en", "broken", "", false, kNormal, "Tap\nto start", kNormal, 2},
    {"backslash-n in Chinese", "zh-Hant", "broken", "", false, kNormal, "点击\n开始", kNormal, 1},
    {"a missing key shows itself, its break too", "en", "no\\nsuch", "", false, kNormal, "no\nsuch", kNormal, 2},
    {"the times sign and the argument", "en", "times", "3", false, kNormal, "×3", kNormal, 2},
    {"widths pad the argument", "en", "padded", "7", false, kNormal, "[  7|7  ]", kNormal, 2},
    {"a format after the colon leaves a text argument", "en", "number", "1200", false, kNormal, "1200 coins", kNormal,
     2},
    {"doubled braces stand for one", "en", "braces", "x", false, kNormal, "{0} is x", kNormal, 2},
    {"an unclosed brace shows the text as it is", "en", "open", "3", false, kNormal, "Save {0 now", kNormal, 2},
    {"a lone closing brace shows the text as it is", "en", "closing", "3", false, kNormal, "50} off", kNormal, 2},
    {"a placeholder that is no number shows the text", "en", "word", "3", false, kNormal, "Hi {name}", kNormal, 2},
    {"a second argument that no label has shows the text", "en", "second", "3", false, kNormal, "{0} and {1}",
     kNormal, 2},
};

TEST(LocalizationLableTest, ShowsTheDeviceLanguagesTextAndStyle) {
  for (const LabelCase& c : kLabelCases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so a language stored by the row before cannot stand in for the
    // device's own.
    LocalizationFixture fixture(c.device);
    fixture.WriteSheet(0, kSheet);
    LocalizationLable& label = fixture.MakeLabel(c.key, c.value, c.isFontModefy, c.before);
    EXPECT_EQ(LocalizationFixture::TextOf(label).text, c.shown);
    EXPECT_EQ(LocalizationFixture::TextOf(label).style, c.after);
    // The default of -1 shows that start-up really wrote the language, as 0 is a valid one.
    EXPECT_EQ(fixture.engine().prefs().GetInt(StoredKeys::C_LOCALIZATION_KEY, -1), c.storedLanguage);
    EXPECT_EQ(Localization::Instance()->CurrentLanguage(), static_cast<LanguageEnum>(c.storedLanguage));
    // A missing key or a malformed pattern falls back quietly: neither may log an error.
    EXPECT_EQ(fixture.ErrorLines(), 0);
  }
}

struct SheetCase {
  const char* name;
  // No value means the file is never written, which differs from a file whose list is empty: the
  // first logs an error, the second is a valid sheet.
  std::optional<std::string> sheet;  // none: no such file
  int errorLines;
};

// Two labels ask for the same sheet, so a failed read must be remembered: one error line, not two.
// An empty list logs none, yet its labels show their keys too.
TEST(LocalizationLableTest, ASheetThatCannotBeReadIsEmptyAndLabelsShowTheirKeys) {
  const std::vector<SheetCase> cases = {
      {"no sheet file", std::nullopt, 1},
      {"a sheet that is not JSON", std::string(R"({"Data": [)"), 1},
      {"a sheet with an empty list", std::string(R"({"Data": []})"), 0},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    LocalizationFixture fixture("en");
    if (c.sheet) fixture.WriteSheet(0, *c.sheet);
    LocalizationLable& first = fixture.MakeLabel("home.play");
    LocalizationLable& second = fixture.MakeLabel("home.tagline");
    EXPECT_EQ(LocalizationFixture::TextOf(first).text, "home.play");
    EXPECT_EQ(LocalizationFixture::TextOf(second).text, "home.tagline");
    // The sheet is read once, not again for every label.
    EXPECT_EQ(fixture.ErrorLines(), c.errorLines);
  }
}

// Both sheets hold the same key, so only the index can tell the texts apart. Sheet 1 is asked
// first and sheet 0 after it, which would catch a lookup that stayed with the first sheet it
// loaded.
TEST(LocalizationLableTest, ReadsTheSheetItNames) {
  LocalizationFixture fixture("en");
  fixture.WriteSheet(0, R"({"Data": [{"Key": "title", "En": "Sheet zero"}]})");
  fixture.WriteSheet(1, R"({"Data": [{"Key": "title", "En": "Sheet one"}]})");
  EXPECT_EQ(LocalizationFixture::TextOf(fixture.MakeLabel("title", "", false, kNormal, 1)).text, "Sheet one");
  EXPECT_EQ(LocalizationFixture::TextOf(fixture.MakeLabel("title", "", false, kNormal, 0)).text, "Sheet zero");
}

// Follows two labels through two language changes, with a different one hidden each time. A hidden
// label misses the change and catches up only when it is activated again.
TEST(LocalizationLableTest, ActiveLabelsFollowAResetLanguageAndInactiveOnesDoNot) {
  LocalizationFixture fixture("en");
  fixture.WriteSheet(0, kSheet);
  LocalizationLable& shown = fixture.MakeLabel("play");
  LocalizationLable& hidden = fixture.MakeLabel("later");
  hidden.gameObject().SetActive(false);

  // The reset also replaces the stored language: 2 from the English start becomes 1.
  Localization::Instance()->ResetLanguage(LanguageEnum::ChineseTraditional);
  EXPECT_EQ(LocalizationFixture::TextOf(shown).text, "開始");
  EXPECT_EQ(LocalizationFixture::TextOf(hidden).text, "Later");
  EXPECT_EQ(fixture.engine().prefs().GetInt(StoredKeys::C_LOCALIZATION_KEY, -1), 1);
  // Shown again, it takes the language of the moment.
  hidden.gameObject().SetActive(true);
  // "later" has no ZhHant text, so under Traditional Chinese it falls back to Zh.
  EXPECT_EQ(LocalizationFixture::TextOf(hidden).text, "以后再说");
  // Hidden, it keeps what it showed.
  shown.gameObject().SetActive(false);
  Localization::Instance()->ResetLanguage(LanguageEnum::English);
  EXPECT_EQ(LocalizationFixture::TextOf(hidden).text, "Later");
  EXPECT_EQ(LocalizationFixture::TextOf(shown).text, "開始");
}

// Asks for texts without a label. An absent key comes back bare, with the argument dropped. After
// the reset the same object answers in Chinese, so callers may keep their reference across a
// language change.
TEST(LocalizationTest, GetLableFillsTheArgumentAndFallsBackToTheKey) {
  LocalizationFixture fixture("en");
  fixture.WriteSheet(0, R"({"Data": [{"Key": "milestone", "En": "You reached {0}!", "Zh": "达成 {0}！"}]})");
  Localization& texts = *Localization::Instance();
  EXPECT_EQ(texts.GetLable("milestone", "2048", 0), "You reached 2048!");
  EXPECT_EQ(texts.GetLable("absent", "2048", 0), "absent");
  texts.ResetLanguage(LanguageEnum::ChineseSimplified);
  EXPECT_EQ(texts.GetLable("milestone", "4096", 0), "达成 4096！");
}

// The limit itself is allowed: a width of -1000 gives "x" and 999 spaces. One past it, on either
// side, yields no value. The extremes of a 32-bit int are included because -2147483648 has no
// positive counterpart, so negating it to get a width would overflow.
TEST(LabelFormatTest, APaddingPastALineIsAMalformedFormat) {
  // value_or("") turns a refused pattern into size 0, a plain failed comparison instead of an
  // exception.
  EXPECT_EQ(FillLabelFormat("{0,-1000}", "x").value_or("").size(), 1000u);
  for (const char* pattern : {"{0,1001}", "{0,-1001}", "{0,-2105102745}", "{0,-2147483648}", "{0,2147483647}"}) {
    EXPECT_EQ(FillLabelFormat(pattern, "x"), std::nullopt) << pattern;
  }
}

// The doubled backslashes are C++ escapes, so the input really holds a backslash and an n. A
// backslash before another letter, or at the very end, stays as written.
TEST(LabelFormatTest, LineBreaksOnlyForBackslashN) {
  EXPECT_EQ(WithLineBreaks("a\\nb\\nc"), "a\nb\nc");
  EXPECT_EQ(WithLineBreaks("a\\tb\\"), "a\\tb\\");
  // Two backslashes and an n: the first stays, the second joins the n as a line break. A backslash
  // therefore does not escape the one after it.
  EXPECT_EQ(WithLineBreaks("\\\\n"), "\\\n");
}

}  // namespace
