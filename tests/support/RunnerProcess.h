#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "support/TestFiles.h"

namespace qv::test {

// Runs the real executable of the build folder (beside the test binary,
// wherever the tests were started from) on a script, as a bug report or an outside check would. Every launch keeps
// its player data in the same folder, so a later launch is the same
// installation started again.
class RunnerProcess {
 public:
  struct Run {
    int exitCode = -1;
    std::vector<std::string> out;  // standard output, by line
    std::string err;

    // Each dump line read.
    std::vector<nlohmann::json> Dumps() const {
      std::vector<nlohmann::json> dumps;
      for (const std::string& line : out) dumps.push_back(nlohmann::json::parse(line));
      return dumps;
    }
  };

  explicit RunnerProcess(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The installation's player passed the age gate of its first launch (each
  // launch stores its key through --pref); false: a first launch asks for
  // the age over the home screen.
  bool ageGatePassed = true;

  // The script is written to FOLDER/play.txt; flags come before --seed 5 and the data folder.
  Run Play(const std::string& script, const std::string& flags = "--headless") const {
    const auto out = folder_ / "out.txt";
    const auto err = folder_ / "err.txt";
    qv::test::WriteBytes(scriptFile(), script);
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + ShellWord(GameExecutable()) + " " +
                                flags + (ageGatePassed ? " --pref userID=i:1" : "") + " --seed 5 --data-dir " +
                                ShellWord(dataDir()) + " --script " + ShellWord(scriptFile()) + " >" + ShellWord(out) +
                                " 2>" + ShellWord(err);
    const int status = std::system(command.c_str());
    Run run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(qv::test::ReadBytes(out));
    for (std::string line; std::getline(lines, line);) run.out.push_back(line);
    run.err = qv::test::ReadBytes(err);
    return run;
  }

  std::filesystem::path scriptFile() const { return folder_ / "play.txt"; }
  std::filesystem::path dataDir() const { return folder_ / "data"; }

  // The preference store the next launch opens, as the last one left it.
  std::unique_ptr<qv::PreferenceStore> OpenStore() const {
    log_.SetEcho(false);
    return qv::OpenPreferenceStore(dataDir() / "prefs.db", log_);
  }

 private:
  std::filesystem::path folder_;
  mutable qv::Log log_;
};

}  // namespace qv::test
