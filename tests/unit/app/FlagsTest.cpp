/*
 * Checks how a list of command-line arguments becomes the program's settings. Flags::Parse either
 * gives the parsed flags or gives nothing and fills the error string it was handed, so the tests
 * assert on the result before they read a field. Several then go on to ToEngineOptions, where the
 * engine's options can depend on more than one flag, as the ads' behaviour does on --ads,
 * --headless and --paced. Accepted lists are compared field by field and refused ones by the whole
 * message, so a reworded message has to change here too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/Flags.h"

namespace {

// Switches such as --headless stand alone, while the others take the next argument as their value.
// --redraw and --trace-saves are read back only through the engine options, so the conversion is
// covered as well.
TEST(FlagsTest, ReadsEveryFlag) {
  std::string error;
  const auto flags = Flags::Parse(
      {"--headless", "--frames", "120", "--screenshot", "shot.png", "--data-dir", "/tmp/d", "--seed", "7", "--lang",
       "zh-Hant", "--renderer", "accelerated", "--size", "600x900", "--redraw", "always", "--trace-saves"},
      error);
  ASSERT_TRUE(flags) << error;
  EXPECT_TRUE(flags->headless);
  EXPECT_EQ(flags->frames, 120);
  EXPECT_EQ(flags->screenshot, "shot.png");
  EXPECT_EQ(flags->dataDir, "/tmp/d");
  EXPECT_EQ(flags->seed, 7u);
  EXPECT_EQ(flags->language, "zh-Hant");
  EXPECT_EQ(flags->renderer, qv::RendererKind::Accelerated);
  EXPECT_EQ(flags->width, 600);
  EXPECT_EQ(flags->height, 900);
  const qv::EngineOptions options = flags->ToEngineOptions();
  EXPECT_EQ(options.seed, 7u);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_TRUE(options.redrawEveryFrame);
  EXPECT_TRUE(options.traceSaves);
  const auto changed = Flags::Parse({"--redraw", "changed"}, error);
  ASSERT_TRUE(changed) << error;
  EXPECT_FALSE(changed->ToEngineOptions().redrawEveryFrame);
  EXPECT_FALSE(changed->ToEngineOptions().traceSaves);
}

// Shared by three rows of the mistakes table: a bot without --headless, with --data-dir and with
// --pref each give this one message, whichever part of the rule was broken.
const std::string kBotAlone =
    "--bot needs --headless and plays its own games on stores of its own: no --script, --frames, --data-dir, "
    "--pref, --start or --screenshot with it";
// The reason given when a date has the wrong shape. A date of the right shape with a part out of
// range gets a reason of its own instead, such as month 13 is not 1 to 12.
const std::string kDateShape = "expected YYYY-MM-DDTHH:MM:SS, for example 2026-06-15T12:00:00";

TEST(FlagsTest, ReadsTheBotsFlags) {
  std::string error;
  const auto flags =
      Flags::Parse({"--headless", "--bot", "200", "--seed", "9", "--bot-mode", "hard", "--bot-player", "random",
                    "--bot-aim", "0.25", "--bot-shots", "40", "--bot-reload", "0", "--bot-depth", "3"},
                   error);
  ASSERT_TRUE(flags) << error;
  const BotOptions& bot = flags->bot;
  EXPECT_EQ(bot.games, 200);
  // Modes are numbers here: hard is 1, and level mode is 2, as the last check of this test shows.
  EXPECT_EQ(bot.mode, 1);
  EXPECT_EQ(bot.player, BotPlayer::Random);
  EXPECT_DOUBLE_EQ(bot.aimSeconds, 0.25);
  EXPECT_EQ(bot.maxShots, 40);
  // Zero is a valid value for --bot-reload, whereas --bot and --bot-level refuse it.
  EXPECT_EQ(bot.reloadEvery, 0);
  EXPECT_EQ(bot.depth, 3);
  // Without a mode or a player the games take turns: the three modes, then
  // the same three with the other player.
  const auto turns = Flags::Parse({"--headless", "--bot", "6"}, error);
  ASSERT_TRUE(turns) << error;
  // Games count from 0. Game 4, for instance, has mode 4 % 3 = 1 and, being past the first three,
  // the random player. Six games are just enough to see each pairing of mode and player once.
  for (int64_t game = 0; game < 6; ++game) {
    EXPECT_EQ(turns->bot.ModeOfGame(game), game % 3);
    EXPECT_EQ(turns->bot.PlayerOfGame(game), game < 3 ? BotPlayer::Strong : BotPlayer::Random);
  }
  const auto level = Flags::Parse({"--headless", "--bot", "1", "--bot-level", "7"}, error);
  ASSERT_TRUE(level) << error;
  // By its turn game 0 would have mode 0; the level given overrides that although no --bot-mode is
  // passed.
  EXPECT_EQ(level->bot.ModeOfGame(0), 2) << "a level is played in level mode";
}

TEST(FlagsTest, RejectsMistakesWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // In --size, 0x100 is a width of 0 and a height of 100, not hexadecimal, so it fails on the
  // range of 1 to 8192; 100 has no x and gets no range hint. Days follow the Gregorian calendar:
  // 2100 divides by 100 but not by 400, so its February has 28 days, while that of 2024 has 29. A
  // good value before the bad one does not hide it: with two --pref flags the message names the
  // second, and after a valid --date the bad --frames is still reported.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "bad value for --frames: -3"},
      {{"--frames", "12x"}, "bad value for --frames: 12x"},
      {{"--seed", "abc"}, "bad value for --seed: abc"},
      {{"--lang", "fr"}, "bad value for --lang: fr"},
      {{"--renderer", "gpu"}, "bad value for --renderer: gpu"},
      {{"--size", "100"}, "bad value for --size: 100"},
      {{"--size", "0x100"}, "bad value for --size: 0x100 (each side is 1 to 8192 pixels)"},
      {{"--size", "8193x100"}, "bad value for --size: 8193x100 (each side is 1 to 8192 pixels)"},
      {{"--size", "99999x99999"}, "bad value for --size: 99999x99999 (each side is 1 to 8192 pixels)"},
      {{"--redraw", "sometimes"}, "bad value for --redraw: sometimes"},
      {{"--ads", "Fill"}, "bad value for --ads: Fill"},
      {{"--fly"}, "unknown flag: --fly"},
      {{"--headless", "--bot", "0"}, "bad value for --bot: 0"},
      {{"--headless", "--bot", "5", "--bot-mode", "easy"}, "bad value for --bot-mode: easy"},
      {{"--headless", "--bot", "5", "--bot-player", "human"}, "bad value for --bot-player: human"},
      {{"--headless", "--bot", "5", "--bot-level", "0"}, "bad value for --bot-level: 0"},
      {{"--headless", "--bot", "5", "--bot-aim", "-1"}, "bad value for --bot-aim: -1"},
      {{"--headless", "--bot", "5", "--bot-depth", "5"}, "bad value for --bot-depth: 5"},
      {{"--bot", "5"}, kBotAlone},
      {{"--headless", "--bot", "5", "--data-dir", "/tmp/d"}, kBotAlone},
      {{"--headless", "--bot", "5", "--pref", "MONEY=i:5"}, kBotAlone},
      {{"--script", "play.txt"}, "--script needs --headless"},
      {{"--paced"}, "--paced plays a --script in a window: it needs --script and no --headless"},
      {{"--headless", "--paced", "--script", "play.txt"},
       "--paced plays a --script in a window: it needs --script and no --headless"},
      {{"--headless", "--script", "play.txt", "--frames", "10"},
       "--frames and --script do not go together: the script's frames and seconds lines say how long it runs"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--pref", "MONEY"}, "bad value for --pref: MONEY (expected KEY=i:VALUE, KEY=f:VALUE or KEY=s:TEXT)"},
      {{"--pref", "MONEY=x:1"}, "bad value for --pref: MONEY=x:1 (unknown type letter 'x', use i, f or s)"},
      {{"--pref", "MONEY=i:lots"}, "bad value for --pref: MONEY=i:lots (not a 32-bit whole number: lots)"},
      {{"--pref", "=s:a"}, "bad value for --pref: =s:a (the key is empty)"},
      {{"--pref", "A=i:1", "--pref", "B=f:x"}, "bad value for --pref: B=f:x (not a finite number: x)"},
      {{"--skin"}, "--skin needs a value"},
      {{"--skin", "neon"}, "bad value for --skin: neon"},
      {{"--skin", "unkown"}, "bad value for --skin: unkown"},
      {{"--date"}, "--date needs a value"},
      {{"--date", "2026-06-15"}, "bad value for --date: 2026-06-15 (" + kDateShape + ")"},
      {{"--date", "2026-06-15 12:00:00"}, "bad value for --date: 2026-06-15 12:00:00 (" + kDateShape + ")"},
      {{"--date", "2026-06-15t12:00:00"}, "bad value for --date: 2026-06-15t12:00:00 (" + kDateShape + ")"},
      {{"--date", "2026-6-15T12:00:00"}, "bad value for --date: 2026-6-15T12:00:00 (" + kDateShape + ")"},
      {{"--date", "2026-06-15T12:00"}, "bad value for --date: 2026-06-15T12:00 (" + kDateShape + ")"},
      {{"--date", "2026-06-15T12:00:00Z"}, "bad value for --date: 2026-06-15T12:00:00Z (" + kDateShape + ")"},
      {{"--date", "2026-06-15T12:00:00 "}, "bad value for --date: 2026-06-15T12:00:00  (" + kDateShape + ")"},
      {{"--date", "+026-06-15T12:00:00"}, "bad value for --date: +026-06-15T12:00:00 (" + kDateShape + ")"},
      {{"--date", "2026-06-15T1a:00:00"}, "bad value for --date: 2026-06-15T1a:00:00 (" + kDateShape + ")"},
      {{"--date", "1969-12-31T23:59:59"}, "bad value for --date: 1969-12-31T23:59:59 (year 1969 is before 1970)"},
      {{"--date", "2026-13-01T00:00:00"}, "bad value for --date: 2026-13-01T00:00:00 (month 13 is not 1 to 12)"},
      {{"--date", "2026-00-01T00:00:00"}, "bad value for --date: 2026-00-01T00:00:00 (month 0 is not 1 to 12)"},
      {{"--date", "2026-01-32T00:00:00"},
       "bad value for --date: 2026-01-32T00:00:00 (day 32 is not in 2026-01, which has 31 days)"},
      {{"--date", "2026-01-00T00:00:00"},
       "bad value for --date: 2026-01-00T00:00:00 (day 0 is not in 2026-01, which has 31 days)"},
      {{"--date", "2026-04-31T00:00:00"},
       "bad value for --date: 2026-04-31T00:00:00 (day 31 is not in 2026-04, which has 30 days)"},
      {{"--date", "2026-02-30T00:00:00"},
       "bad value for --date: 2026-02-30T00:00:00 (day 30 is not in 2026-02, which has 28 days)"},
      {{"--date", "2026-02-29T00:00:00"},
       "bad value for --date: 2026-02-29T00:00:00 (day 29 is not in 2026-02, which has 28 days)"},
      {{"--date", "2100-02-29T00:00:00"},
       "bad value for --date: 2100-02-29T00:00:00 (day 29 is not in 2100-02, which has 28 days)"},
      {{"--date", "2024-02-30T00:00:00"},
       "bad value for --date: 2024-02-30T00:00:00 (day 30 is not in 2024-02, which has 29 days)"},
      {{"--date", "2026-06-15T24:00:00"}, "bad value for --date: 2026-06-15T24:00:00 (hour 24 is not 0 to 23)"},
      {{"--date", "2026-06-15T12:60:00"}, "bad value for --date: 2026-06-15T12:60:00 (minute 60 is not 0 to 59)"},
      {{"--date", "2026-06-15T12:00:60"}, "bad value for --date: 2026-06-15T12:00:60 (second 60 is not 0 to 59)"},
      {{"--date", "2026-06-15T12:00:00", "--frames", "x"}, "bad value for --frames: x"},
      {{"--headless", "--check"}, "--check needs --script: it checks the frames a script runs"},
      {{"--memory-store", "--data-dir", "/tmp/d"},
       "--memory-store and --data-dir do not go together: the data is kept in memory or in DIR"},
      {{"--monkey", "-1", "--headless"}, "bad value for --monkey: -1"},
      {{"--monkey", "100"}, "--monkey needs --headless"},
      {{"--headless", "--monkey", "100", "--script", "play.txt"},
       "--monkey and --script do not go together: the monkey makes its own script"},
      {{"--headless", "--monkey", "100", "--frames", "10"},
       "--monkey and --frames do not go together: the actions say how long it runs"},
      {{"--headless", "--monkey", "100", "--data-dir", "/tmp/d"},
       "--monkey and --data-dir do not go together: the monkey keeps the player's data in memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string error;
    EXPECT_FALSE(Flags::Parse(c.args, error));
    // The whole text is compared, including the echoed value: the date with a blank at its end
    // shows two blanks before the bracket.
    EXPECT_EQ(error, c.message);
  }
}

TEST(FlagsTest, TheMonkeyAndTheChecksKeepThePlayersDataInMemory) {
  std::string error;
  const auto monkey = Flags::Parse({"--headless", "--monkey", "5000", "--seed", "7"}, error);
  ASSERT_TRUE(monkey) << error;
  EXPECT_EQ(monkey->monkey, 5000);
  // No --memory-store was passed: the option follows from --monkey. This fits the table above,
  // where --monkey together with --data-dir is refused.
  EXPECT_TRUE(monkey->ToEngineOptions().memoryStore) << "every launch of the monkey starts from the same data";
  const auto checked = Flags::Parse({"--headless", "--memory-store", "--check", "--script", "play.txt"}, error);
  ASSERT_TRUE(checked) << error;
  EXPECT_TRUE(checked->check);
  EXPECT_TRUE(checked->ToEngineOptions().memoryStore);
  const auto plain = Flags::Parse({"--headless", "--script", "play.txt"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->check);
  EXPECT_FALSE(plain->ToEngineOptions().memoryStore);
}

// A paced script steps as headless does, one fixed step a frame, and the ads
// answer as they do headless; the window draws and paces the frames.
TEST(FlagsTest, APacedScriptStepsAndAnswersAsHeadless) {
  std::string error;
  const auto paced = Flags::Parse({"--paced", "--script", "play.txt", "--redraw", "always"}, error);
  ASSERT_TRUE(paced) << error;
  const qv::EngineOptions options = paced->ToEngineOptions();
  // headless stays false while the two settings below take their headless values, so neither may
  // be derived from headless alone: a paced script has to count as well.
  EXPECT_FALSE(options.headless);
  EXPECT_TRUE(options.fixedSteps);
  EXPECT_EQ(options.ads, qv::AdBehaviour::Instant);
  const auto window = Flags::Parse({}, error);
  ASSERT_TRUE(window) << error;
  EXPECT_FALSE(window->ToEngineOptions().fixedSteps);
  EXPECT_EQ(window->ToEngineOptions().ads, qv::AdBehaviour::Fill);
}

TEST(FlagsTest, ReadsTheRunnersFlags) {
  std::string error;
  const auto flags = Flags::Parse(
      {"--pref", "MONEY=i:500", "--headless", "--script", "play.txt", "--pref", "NAME=s:Ann", "--pref", "MONEY=i:600"},
      error);
  ASSERT_TRUE(flags) << error;
  EXPECT_EQ(flags->script, "play.txt");
  // The repeated MONEY is not merged at parsing: both 500 and 600 stay, at places 0 and 2, with
  // NAME between them. The assert also guards the indexing below.
  ASSERT_EQ(flags->prefs.size(), 3u) << "every --pref is kept, in order";
  EXPECT_EQ(flags->prefs[0].key, "MONEY");
  // The letter before the colon picks the type: i is compared with a 32-bit integer and s with a
  // string.
  EXPECT_EQ(flags->prefs[0].value, qv::PreferenceValue(std::int32_t{500}));
  EXPECT_EQ(flags->prefs[1].value, qv::PreferenceValue(std::string("Ann")));
  EXPECT_EQ(flags->prefs[2].value, qv::PreferenceValue(std::int32_t{600}));
  // No --frames was given, and the parser refuses it next to --script, so the count stays unset.
  EXPECT_FALSE(flags->frames);
}

// The names are matched with their exact capitals: NEON is read here, while neon is refused in the
// mistakes table.
TEST(FlagsTest, ReadsASkinByItsStoredName) {
  const std::pair<const char*, SkinType> rows[] = {
      {"NEON", SkinType::NEON}, {"CoolSummer", SkinType::CoolSummer}, {"Wooden", SkinType::Wooden}};
  for (const auto& [name, skin] : rows) {
    std::string error;
    const auto flags = Flags::Parse({"--skin", name}, error);
    ASSERT_TRUE(flags) << error;
    EXPECT_EQ(flags->skin, skin) << name;
  }
}

// A date is kept as the parts that were written, with no shift for a time zone, and reaches the
// engine options unchanged.
TEST(FlagsTest, ReadsADateAsThePinnedMomentOfTheWallClock) {
  struct Row {
    std::string text;
    qv::DateTime date;
  };
  // The rows sit at the edges: the first moment accepted, since 1969 is refused, the last one that
  // four digits of year can hold, and the leap days of 2024 and of 2000, which divides by 400 and
  // so has one where 2100 has not.
  const Row rows[] = {
      {"2026-06-15T12:00:00", {2026, 6, 15, 12, 0, 0}},    {"1970-01-01T00:00:00", {1970, 1, 1, 0, 0, 0}},
      {"2024-02-29T23:59:59", {2024, 2, 29, 23, 59, 59}},  {"2000-02-29T00:00:00", {2000, 2, 29, 0, 0, 0}},
      {"2026-12-31T23:59:59", {2026, 12, 31, 23, 59, 59}}, {"9999-12-31T23:59:59", {9999, 12, 31, 23, 59, 59}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string error;
    const auto flags = Flags::Parse({"--headless", "--date", row.text}, error);
    ASSERT_TRUE(flags) << error;
    ASSERT_TRUE(flags->date);
    const qv::EngineOptions options = flags->ToEngineOptions();
    ASSERT_TRUE(options.pinnedDate);
    // Runs the same checks on the parsed date and on the one in the engine options; comparing part
    // by part makes a failure name the part that differs.
    for (const qv::DateTime& d : {*flags->date, *options.pinnedDate}) {
      EXPECT_EQ(d.year, row.date.year);
      EXPECT_EQ(d.month, row.date.month);
      EXPECT_EQ(d.day, row.date.day);
      EXPECT_EQ(d.hour, row.date.hour);
      EXPECT_EQ(d.minute, row.date.minute);
      EXPECT_EQ(d.second, row.date.second);
    }
  }
}

// Looks for phrases rather than the whole usage text, so the rest may be reworded. Each phrase
// must stay unbroken by a line end, or find gives npos.
TEST(FlagsTest, TheUsageSaysHowAPinnedDateReadsTheZone) {
  const std::string usage = Flags::Usage();
  EXPECT_NE(usage.find("--date YYYY-MM-DDTHH:MM:SS"), std::string::npos);
  EXPECT_NE(usage.find("advancing with game time"), std::string::npos);
  EXPECT_NE(usage.find("both local time and UTC (zone offset 0)"), std::string::npos);
}

// The default depends on the mode, Fill in a window and Instant headless, and an explicit --ads
// wins over it in both.
TEST(FlagsTest, TheAdNetworkShowsItsAdsInAWindowAndPlaysThemOutHeadlessUnlessTold) {
  struct Row {
    std::vector<std::string> args;
    qv::AdBehaviour ads;
  };
  const Row rows[] = {
      {{}, qv::AdBehaviour::Fill},
      {{"--headless"}, qv::AdBehaviour::Instant},
      {{"--headless", "--ads", "fill"}, qv::AdBehaviour::Fill},
      {{"--ads", "never"}, qv::AdBehaviour::Never},
  };
  for (const Row& row : rows) {
    std::string error;
    const auto flags = Flags::Parse(row.args, error);
    ASSERT_TRUE(flags) << error;
    EXPECT_EQ(flags->ToEngineOptions().ads, row.ads) << qv::AdBehaviourName(row.ads);
  }
}

TEST(FlagsTest, DefaultsSuitAPlayer) {
  std::string error;
  const auto flags = Flags::Parse({}, error);
  ASSERT_TRUE(flags);
  EXPECT_FALSE(flags->headless);
  // Unset rather than some number, so a run with no --frames can be told from one that was given a
  // count.
  EXPECT_FALSE(flags->frames);
  EXPECT_EQ(flags->renderer, qv::RendererKind::Software);
  EXPECT_TRUE(flags->script.empty());
  EXPECT_TRUE(flags->prefs.empty());
  EXPECT_FALSE(flags->date);
  EXPECT_FALSE(flags->skin);
  EXPECT_FALSE(flags->ToEngineOptions().pinnedDate) << "a player's game reads the real clock";
}

}  // namespace
