// A signal to quit (SIGTERM, SIGINT, SIGHUP) ends the game as closing its
// window does: the quit notification saves the game in progress, and the
// next launch offers it in the unfinished-game pop-up. The game runs in a
// window (SDL's offscreen one), paced in real time, on a board it was given
// through --pref and before its first shot, so only the quit's save can
// have written the rest of the save (the merge counters, "BRICKNUMDIC").
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "support/GameProcess.h"
#include "support/RunnerProcess.h"
#include "support/TestFiles.h"

namespace {

using namespace std::chrono_literals;

// Launches a classic game on a stored board of two bricks that waits for its
// first shot and, once it has begun, sends it `signal`; the wait status.
int SignalAWaitingGame(const qv::test::RunnerProcess& install, int signal, std::string& log) {
  qv::test::GameProcess game({"--seed", "3", "--start", "0", "--frames", "100000", "--pref", "userID=i:1", "--pref",
                              "COURSE=i:1", "--pref", "BRICKCOUNT=i:2", "--pref", "1=s:2048:8", "--data-dir",
                              install.dataDir().string()});
  EXPECT_TRUE(game.WaitForLine("Button_2:Start", 60s)) << "the game never began";
  // The stored board comes back and waits: well within two seconds of play.
  game.ReadUntil(qv::test::GameProcess::Clock::now() + 2s);
  game.Signal(signal);
  const int status = game.Wait();
  for (const std::string& line : game.lines()) log += line + "\n";
  return status;
}

// What the next launch shows once it has loaded.
nlohmann::json Relaunch(const qv::test::RunnerProcess& install) {
  const auto run = install.Play("settle\ndump\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto dumps = run.Dumps();
  return dumps.empty() ? nlohmann::json() : dumps.back();
}

TEST(QuitSignalTest, ASignalSavesTheGameInProgressForThePopUp) {
  for (const auto& [name, signal] : {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT}, std::pair{"SIGHUP", SIGHUP}}) {
    SCOPED_TRACE(name);
    qv::test::TempFolder folder;
    const qv::test::RunnerProcess install(folder.path());
    std::string log;
    const int status = SignalAWaitingGame(install, signal, log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << log;
    EXPECT_NE(log.find(std::string("quit asked from outside: ") + name), std::string::npos) << log;
    EXPECT_NE(log.find("GameManager.OnApplicationQuit"), std::string::npos) << log;
    const auto store = install.OpenStore();
    EXPECT_TRUE(store->HasKey("BRICKNUMDIC")) << "the quit's save ran";
    EXPECT_EQ(store->GetString("1"), "2048:8") << "and kept the board";
    const nlohmann::json shown = Relaunch(install);
    EXPECT_EQ(shown["panels"], nlohmann::json::array({"Pop"})) << shown;
  }
}

// The control: killed at the same moment, nothing saved.
TEST(QuitSignalTest, AKillAtTheSameMomentSavesNothing) {
  qv::test::TempFolder folder;
  const qv::test::RunnerProcess install(folder.path());
  std::string log;
  const int status = SignalAWaitingGame(install, SIGKILL, log);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  EXPECT_FALSE(install.OpenStore()->HasKey("BRICKNUMDIC")) << "nothing but --pref wrote the store";

}

}  // namespace
