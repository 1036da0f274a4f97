/*
 * Plays three milestone-sized merges in one run of the game process and reads the board from a
 * dump after each step. The milestone number in the dump rises only when a bigger value is
 * reached, and that rise goes with the panel opening.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

using Json = nlohmann::json;

TEST(MilestoneRunTest, EachMilestoneOpensOnceAndItsContinueButtonResumesPlay) {
  qv::test::TempFolder folder;
  const qv::test::RunnerProcess runner(folder.path());
  // 1024s stand at the top of columns 0 and 2: a 1024 onto each makes a
  // 2048, twice; a 2048 onto a 2048 then makes the 4096.
  const auto run = runner.Play(
      "settle\n"
      "next 1024\nshoot 2\nsettle\ndump\n"
      "click Canvas/Panels/Achievement/Dialog/Continue\nsettle\ndump\n"
      "next 1024\nshoot 0\nsettle\ndump\n"
      "next 2048\nshoot 2\nsettle\ndump\n",
      "--headless --date 2026-06-15T12:00:00 --start 0 --pref COURSE=i:1 --pref BRICKCOUNT=i:2 --pref 0=s:1024 "
      "--pref 2=s:1024");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> dumps = run.Dumps();
  // One dump each for the first 2048, its continue, the second 2048 and the 4096; the indexes
  // below rely on that order.
  ASSERT_EQ(dumps.size(), 4u) << run.err;

  const Json& first = dumps[0];
  EXPECT_EQ(first["columns"][2], Json::parse("[2048]"));
  EXPECT_EQ(first["panels"], Json::parse(R"(["Achievement"])"));
  EXPECT_EQ(first["state"], "Pause");
  EXPECT_EQ(first["milestone"], 1);

  const Json& resumed = dumps[1];
  EXPECT_EQ(resumed["panels"], Json::array());
  EXPECT_EQ(resumed["state"], "StartWait") << "the board waits for the next touch";

  const Json& second = dumps[2];
  EXPECT_EQ(second["columns"][0], Json::parse("[2048]"));
  // No continue is clicked after this merge, so the third shot in the script depends on the board
  // staying uncovered.
  EXPECT_EQ(second["panels"], Json::array()) << "a second 2048 opens nothing";
  EXPECT_EQ(second["state"], "Handle");
  EXPECT_EQ(second["milestone"], 1);

  const Json& bigger = dumps[3];
  EXPECT_EQ(bigger["columns"][2], Json::parse("[4096]"));
  EXPECT_EQ(bigger["panels"], Json::parse(R"(["Achievement"])"));
  // 2048 onto the 2048 left in column 2 makes 4096, a new highest value, so the number goes from 1
  // to 2.
  EXPECT_EQ(bigger["milestone"], 2);
  EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

}  // namespace
