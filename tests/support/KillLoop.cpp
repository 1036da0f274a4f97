#include "support/KillLoop.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/SnapshotText.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceDigest.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "skins/SkinType.h"
#include "support/GameProcess.h"
#include "support/SaveTrace.h"
#include "support/TestFiles.h"

namespace qv::test {
namespace {

// What the first launch of an installation stores: the age gate passed, the
// tutorial done, coins to buy every skin with.
constexpr int kGrantedCoins = 20000;
constexpr const char* kDate = "2026-06-15T12:00:00";

// Every skin of the shipped catalogue by name, with its price.
std::map<std::string, int> SkinPrices() {
  std::map<std::string, int> prices;
  const auto scene = nlohmann::json::parse(ReadBytes(BesideTestBinary() / "resources/Scenes/Main.json"), nullptr, false);
  if (scene.is_discarded()) return prices;
  for (const auto& object : scene["objects"]) {
    for (const auto& component : object.value("components", nlohmann::json::array())) {
      if (component.value("type", "") != "ConfigeManager") continue;
      for (const auto& skin : component["m_ConfigList"]) prices[skin["m_Type"]] = skin["m_Price"];
    }
  }
  return prices;
}

// The coin page's videos: ten for good, 25 coins each.
constexpr int kCoinPageVideos = 10;
constexpr int kCoinPageVideoCoins = 25;

// The player's save as a relaunch finds it.
struct FoundSave {
  std::string digest;
  int money = 0;
  int best = 0;
  int unlockedLevel = 0;
  int bricks = 0;
  bool passedTheAgeGate = false;  // the first launch's grant has landed
  std::set<std::string> owned;
  int bought = 0;        // owned skins that cost coins
  int wealth = 0;        // the coins and what they bought: only earning makes it grow
  int videosLeft = 0;    // the coin page's videos not yet watched
  std::string problem;   // what does not hold together, if anything
};

FoundSave ReadSave(const std::filesystem::path& file, const std::map<std::string, int>& prices) {
  FoundSave save;
  Log log;
  log.SetEcho(false);
  log.SetCapture(true);
  const auto store = OpenPreferenceStore(file, log);
  if (!log.Captured().empty()) save.problem = "reopening the file logged: " + log.Captured().front().text;
  save.digest = ContentDigest(*store);
  save.money = store->GetInt("MONEY", 0);
  save.best = store->GetInt("MAXSCORE", 0);
  save.unlockedLevel = store->GetInt("C_HARDUNLOCK", 1);
  save.bricks = store->GetInt("BRICKCOUNT", 0);
  save.passedTheAgeGate = store->GetInt("userID", 0) == 1;
  save.wealth = save.money;
  save.videosLeft = store->GetInt("WatchAdTimes", kCoinPageVideos);
  for (SkinType type : ParseOwnedSkins(store->GetString("UNLOCKSKIN"))) {
    const std::string name(SkinTypeName(type));
    save.owned.insert(name);
    const auto price = prices.find(name);
    if (price == prices.end() || price->second <= 0) continue;
    save.wealth += price->second;
    ++save.bought;
  }
  // The board: as many bricks in the columns as the count says, or none at all.
  int inColumns = 0;
  for (const char* column : {"0", "1", "2", "3", "4"}) {
    if (!store->HasKey(column)) continue;
    const auto values = ParseColumn(store->GetString(column));
    if (!values) save.problem = std::string("column ") + column + " is damaged";
    if (values) inColumns += static_cast<int>(values->size());
    if (save.bricks <= 0) save.problem = std::string("column ") + column + " is stored without a board";
  }
  if (save.bricks > 0 && inColumns != save.bricks) {
    save.problem = "BRICKCOUNT " + std::to_string(save.bricks) + " but " + std::to_string(inColumns) + " bricks in the columns";
  }
  if (save.bricks > 0 && !ParseMergeCounts(store->GetString("BRICKNUMDIC"))) save.problem = "BRICKNUMDIC is damaged";
  if (save.money < 0) save.problem = "the coins are below 0";
  return save;
}

// What may change from one check to the next: nothing owned lost, and the
// wealth grows by at most the coins of the launch's shots (each shot picks up
// at most one coin, and at most two shots, the one that lost the game and
// the one before, come between two saves).
std::string Compare(const FoundSave& before, const FoundSave& after, int commits) {
  if (after.best < before.best) return "the best score fell from " + std::to_string(before.best);
  if (after.unlockedLevel < before.unlockedLevel) return "the unlocked level fell from " + std::to_string(before.unlockedLevel);
  for (const std::string& skin : before.owned) {
    if (!after.owned.contains(skin)) return "the skin " + skin + " is no longer owned";
  }
  // A coin page video watched pays its coins in the same commit.
  const int videoCoins = kCoinPageVideoCoins * std::max(0, before.videosLeft - after.videosLeft);
  if (after.wealth < before.wealth + videoCoins) {
    return "coins were lost: worth " + std::to_string(before.wealth) + " before, " + std::to_string(videoCoins) +
           " paid by videos since";
  }
  if (after.wealth > before.wealth + videoCoins + 2 * commits) {
    return "coins that were not earned: worth " + std::to_string(before.wealth) + " before, " +
           std::to_string(commits) + " saves since";
  }
  return {};
}

std::string Describe(const FoundSave& save) {
  return "coins " + std::to_string(save.money) + ", best " + std::to_string(save.best) + ", " +
         std::to_string(save.owned.size()) + " skins, level " + std::to_string(save.unlockedLevel) + ", " +
         std::to_string(save.bricks) + " bricks, digest " + save.digest;
}

std::string Tail(const std::vector<std::string>& lines) {
  std::string tail;
  for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) tail += "\n  " + lines[i];
  return tail;
}

// A launch of the loop's script on the installation; the first launches of
// an installation, until the age gate's key has landed, bring the grant.
std::vector<std::string> LaunchArguments(std::uint32_t seed, const std::filesystem::path& dataDir,
                                         const std::filesystem::path& script, bool grants) {
  std::vector<std::string> args = {"--headless", "--trace-saves", "--seed", std::to_string(seed), "--date", kDate,
                                   "--data-dir", dataDir.string(), "--script", script.string()};
  if (!grants) return args;
  for (const std::string& pref : {std::string("userID=i:1"), std::string("COURSE=i:1"), "MONEY=i:" + std::to_string(kGrantedCoins)}) {
    args.push_back("--pref");
    args.push_back(pref);
  }
  return args;
}

}  // namespace

std::string KillLoopScript() {
  std::string script =
      "# The loading bar; then the unfinished game goes on, or home starts one.\n"
      "settle\n"
      "tryclick Canvas/Panels/Pop/Dialog/Continue\n"
      "tryclick Canvas/Panels/Home/Play\n"
      "settle\n";
  const std::map<std::string, int> prices = SkinPrices();
  for (int round = 0; round < 3; ++round) {
    script += "# Shots that merge; each settles and is saved.\n";
    for (const auto& [value, column] : std::initializer_list<std::pair<int, int>>{{2, 0}, {2, 0}, {4, 1}, {4, 1}, {8, 2}, {8, 2}, {2, 3}}) {
      script += "next " + std::to_string(value) + "\nshoot " + std::to_string(column) + "\nsettle\n";
    }
    script += "# The pause panel and its sound switch; back to the game, or home and a new one.\n"
              "tryclick Canvas/Board/HUD/PauseButton\nsettle\n";
    script += round % 2 ? "tryclick Canvas/Panels/Pause/Buttons/NoSound\nsettle\n" : "tryclick Canvas/Panels/Pause/Buttons/Sound\nsettle\n";
    script += round == 1 ? "tryclick Canvas/Panels/Pause/Dialog/Home\nsettle\nseconds 1\ntryclick Canvas/Panels/Home/Play\nsettle\n"
                         : "tryclick Canvas/Panels/Pause/Dialog/Continue\nsettle\n";
    script += "# A column that never merges, until the continue offer; refused, the game is over.\n";
    for (int row = 0; row < 8; ++row) script += std::string("next ") + (row % 2 ? "16" : "8") + "\nshoot 4\nsettle\n";
    script +=
        "tryclick Canvas/Panels/Continue/Dialog/NoThanks\nsettle\nseconds 1\n"
        "tryclick Canvas/Panels/Grade/Dialog/Later\nsettle\n"
        "tryclick Canvas/Panels/GameOver/Home\nsettle\nseconds 1\n"
        "# Home: a settings switch (the fold-out takes half a second), then a skin bought.\n"
        "tryclick Canvas/Panels/Home/Settings/Gear\nseconds 0.6\n";
    script += round % 2 ? "tryclick Canvas/Panels/Home/Settings/NoShake\nsettle\n" : "tryclick Canvas/Panels/Home/Settings/Shake\nsettle\n";
    script += "tryclick Canvas/Panels/Home/Settings/Gear\nseconds 0.6\n"
              "tryclick Canvas/Panels/Home/Store\nsettle\n";
    for (const auto& [skin, price] : prices) {
      if (price > 0) script += "tryclick Canvas/Panels/Store/Window/List/Items/" + skin + "/Unlock\nsettle\n";
    }
    script += "# A video of the coin page, paid as it ends.\n"
              "tryclick Canvas/Panels/Store/Window/FreeCoins\nsettle\n"
              "tryclick Canvas/Panels/Purchase/Dialog/Content/Cell0/Watch\nsettle\n"
              "tryclick Canvas/Panels/Purchase/Dialog/Close\nsettle\n"
              "tryclick Canvas/Panels/Store/Window/Close\nsettle\n"
              "tryclick Canvas/Panels/Home/Play\nsettle\n";
  }
  return script;
}

KillLoopResult RunKillLoop(const KillLoopOptions& options) {
  KillLoopResult result;
  const std::map<std::string, int> prices = SkinPrices();
  if (prices.empty()) {
    result.finding = "the shipped skin catalogue could not be read";
    return result;
  }
  const std::filesystem::path script = options.folder / "loop.txt";
  WriteBytes(script, KillLoopScript());
  std::mt19937 random(options.seed);
  // What a launch that is not killed does: how long it runs, how many saves.
  GameProcess::Clock::duration runTime{};
  int savesInARun = 0;

  int install = 0;
  while (result.kills < options.kills && result.finding.empty()) {
    const std::filesystem::path dataDir = options.folder / ("install-" + std::to_string(install++));
    std::filesystem::remove_all(dataDir);
    const std::filesystem::path file = dataDir / "prefs.db";
    FoundSave last = ReadSave(file, prices);  // an empty store
    const int killsThen = result.kills;
    while (result.kills - killsThen < options.killsPerInstall && result.kills < options.kills && result.finding.empty()) {
      const bool grants = !last.passedTheAgeGate;
      ++result.launches;
      const auto start = GameProcess::Clock::now();
      GameProcess game(LaunchArguments(options.seed + result.launches, dataDir, script, grants));
      if (!game.started()) {
        result.finding = "the game could not be started";
        break;
      }
      // The first launch runs to its end and tells how long a launch runs;
      // the others are killed at a moment drawn from that span, or, one in
      // three, as soon as the log says a save drawn from the run's begins,
      // so that kills meet commits, which take a few microseconds each.
      const bool measuring = runTime == GameProcess::Clock::duration{};
      bool killed = false;
      if (!measuring) {
        const bool atASave = std::bernoulli_distribution(1.0 / 3)(random) && savesInARun > 0;
        std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
        const bool running = atASave ? game.WaitForLine("prefs: saving", runTime, std::uniform_int_distribution<int>(1, savesInARun)(random))
                                     : game.ReadUntil(start + std::chrono::microseconds(moment(random)));
        if (running) {
          game.Signal(SIGKILL);
          killed = true;
        }
      }
      const int status = game.Wait();
      const bool endedByTheKill = killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      if (!endedByTheKill && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        result.finding = "launch " + std::to_string(result.launches) + " ended with status " + std::to_string(status) + Tail(game.lines());
        break;
      }
      if (endedByTheKill) ++result.kills;
      for (const std::string& line : game.lines()) {
        if (line.starts_with("[error]")) result.finding = "launch " + std::to_string(result.launches) + " logged " + line;
      }
      const SaveTrace trace = SaveTrace::Read(game.lines());
      if (measuring) {
        runTime = GameProcess::Clock::now() - start;
        savesInARun = static_cast<int>(trace.saved.size());
      }
      result.commits += static_cast<int>(trace.saved.size());
      if (endedByTheKill && !trace.saved.empty()) ++result.killsAfterASave;

      const FoundSave found = ReadSave(file, prices);
      const KillVerdict verdict = Judge(trace, last.digest, found.digest);
      if (endedByTheKill && !trace.inFlight.empty()) ++result.killsInFlight;
      std::string fault;
      if (verdict == KillVerdict::LostSave || verdict == KillVerdict::Mix) fault = std::string("the file holds ") + VerdictName(verdict);
      if (fault.empty()) fault = found.problem;
      FoundSave before = last;
      if (grants && found.passedTheAgeGate) before.wealth = kGrantedCoins;  // the grant landed
      if (fault.empty()) fault = Compare(before, found, static_cast<int>(trace.saved.size()));
      if (!fault.empty() && result.finding.empty()) {
        result.finding = "after launch " + std::to_string(result.launches) + (killed ? " killed" : " ended") + ": " + fault +
                         "; found " + Describe(found) + "; before " + Describe(last) + Tail(game.lines());
      }
      if (found.bricks > 0 && endedByTheKill) ++result.killsWithABoard;
      result.skinsBought += found.bought - last.bought;
      last = found;
    }
  }
  if (!result.finding.empty()) result.finding += " (seed " + std::to_string(options.seed) + ")";
  return result;
}

}  // namespace qv::test
