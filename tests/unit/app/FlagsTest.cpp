#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Flags.h"

namespace {

TEST(FlagsTest, ReadsEveryFlag) {
  std::string error;
  const auto flags = Flags::Parse({"--headless", "--frames", "120", "--screenshot", "shot.png", "--data-dir", "/tmp/d",
                                   "--seed", "7", "--lang", "zh-Hant", "--renderer", "accelerated", "--size", "600x900"},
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
}

TEST(FlagsTest, RejectsMistakesWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "bad value for --frames: -3"},
      {{"--frames", "12x"}, "bad value for --frames: 12x"},
      {{"--seed", "abc"}, "bad value for --seed: abc"},
      {{"--lang", "fr"}, "bad value for --lang: fr"},
      {{"--renderer", "gpu"}, "bad value for --renderer: gpu"},
      {{"--size", "100"}, "bad value for --size: 100"},
      {{"--size", "0x100"}, "bad value for --size: 0x100"},
      {{"--fly"}, "unknown flag: --fly"},
      {{"--script", "play.txt"}, "--script needs --headless"},
      {{"--headless", "--script", "play.txt", "--frames", "10"},
       "--frames and --script do not go together: the script's frames and seconds lines say how long it runs"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--pref", "MONEY"}, "bad value for --pref: MONEY (expected KEY=i:VALUE, KEY=f:VALUE or KEY=s:TEXT)"},
      {{"--pref", "MONEY=x:1"}, "bad value for --pref: MONEY=x:1 (unknown type letter 'x', use i, f or s)"},
      {{"--pref", "MONEY=i:lots"}, "bad value for --pref: MONEY=i:lots (not a 32-bit whole number: lots)"},
      {{"--pref", "=s:a"}, "bad value for --pref: =s:a (the key is empty)"},
      {{"--pref", "A=i:1", "--pref", "B=f:x"}, "bad value for --pref: B=f:x (not a finite number: x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string error;
    EXPECT_FALSE(Flags::Parse(c.args, error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(FlagsTest, ReadsTheRunnersFlags) {
  std::string error;
  const auto flags = Flags::Parse({"--pref", "MONEY=i:500", "--headless", "--script", "play.txt", "--pref",
                                   "NAME=s:Ann", "--pref", "MONEY=i:600"},
                                  error);
  ASSERT_TRUE(flags) << error;
  EXPECT_EQ(flags->script, "play.txt");
  ASSERT_EQ(flags->prefs.size(), 3u) << "every --pref is kept, in order";
  EXPECT_EQ(flags->prefs[0].key, "MONEY");
  EXPECT_EQ(flags->prefs[0].value, qv::PreferenceValue(std::int32_t{500}));
  EXPECT_EQ(flags->prefs[1].value, qv::PreferenceValue(std::string("Ann")));
  EXPECT_EQ(flags->prefs[2].value, qv::PreferenceValue(std::int32_t{600}));
  EXPECT_FALSE(flags->frames);
}

TEST(FlagsTest, DefaultsSuitAPlayer) {
  std::string error;
  const auto flags = Flags::Parse({}, error);
  ASSERT_TRUE(flags);
  EXPECT_FALSE(flags->headless);
  EXPECT_FALSE(flags->frames);
  EXPECT_EQ(flags->renderer, qv::RendererKind::Software);
  EXPECT_TRUE(flags->script.empty());
  EXPECT_TRUE(flags->prefs.empty());
}

}  // namespace
