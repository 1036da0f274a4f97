#include <gtest/gtest.h>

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string error;
    EXPECT_FALSE(Flags::Parse(c.args, error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(FlagsTest, DefaultsSuitAPlayer) {
  std::string error;
  const auto flags = Flags::Parse({}, error);
  ASSERT_TRUE(flags);
  EXPECT_FALSE(flags->headless);
  EXPECT_FALSE(flags->frames);
  EXPECT_EQ(flags->renderer, qv::RendererKind::Software);
}

}  // namespace
