// One table of the bad inputs a player's machine can hand the game: stored
// texts and numbers, the command line, the tables it ships, the store file,
// the age typed at the gate and the runner's script. Each goes through the
// game's own reader and gives one clear error line (none where the value is
// one the game takes as it is, such as a counter at its limit), sound
// defaults, and loses nothing else the player owns. Run under the sanitizer
// build, a number that overflows stops the suite.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/FailingDisk.h"
#include "support/GameDriver.h"
#include "support/RunnerProcess.h"
#include "support/StoredGames.h"
#include "support/TestFiles.h"
#include "ui/GameUIManager.h"

namespace {

namespace fs = std::filesystem;
using State = GamePlayManager::GameState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One step past either of these overflows an int, which is undefined behaviour in C++; the rows
// store them to put the game's own additions and checks to the test there.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// What a player owns and has reached, stored: coins, a best score, a bought
// skin that is on, level progress, the tutorial done, and today (the date
// the driver pins) as the day last seen, so that no daily reset interferes.
void StorePlayer(qv::PreferenceStore& prefs) {
  // The values differ from what a new player has, so that a fall back to the defaults shows up in
  // ExpectPlayerKept; coins of 0, for example, would fail against 321.
  prefs.SetInt("MONEY", 321);
  prefs.SetInt("MAXSCORE", 4096);
  prefs.SetString("UNLOCKSKIN", ":3:11");
  prefs.SetString("USESKIN", "NEON");
  prefs.SetInt("C_HARDUNLOCK", 9);
  prefs.SetInt("GAMELEVEL", 7);
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("DAY", 20260615);
  prefs.SetInt("GAMEDAY", 20260615);
  // The one-time analytics milestones are behind the player: no write at once
  // comes between two saves.
  for (const char* key : {"PROCESSOPEN", "C_PROCESSFIRSTSHOOT", "FIRSTTOUCH"}) prefs.SetInt(key, 1);
}

// Everything StorePlayer stored, read back from the store; the coins and
// the level as given (a row may change them on purpose).
void ExpectPlayerKept(qv::PreferenceStore& prefs, int money = 321, int level = 7) {
  // -1 is read for a missing key, so a lost value fails instead of passing for a stored 0.
  EXPECT_EQ(prefs.GetInt("MONEY", -1), money);
  EXPECT_EQ(prefs.GetInt("MAXSCORE", -1), 4096);
  EXPECT_THAT(prefs.GetString("UNLOCKSKIN"), HasSubstr(":3"));
  EXPECT_EQ(prefs.GetString("USESKIN"), "NEON");
  EXPECT_EQ(prefs.GetInt("C_HARDUNLOCK", -1), 9);
  EXPECT_EQ(prefs.GetInt("GAMELEVEL", -1), level);
}

// The stored board's next shot ends the game; the continue is refused and
// the game-over panel's save runs.
constexpr const char* kEndTheGame =
    "settle\nshoot 4\nsettle\nclick Canvas/Panels/Continue/Dialog/NoThanks\nsettle\nseconds 1";

// The error lines a run of the executable printed: its own and its log's.
std::vector<std::string> StderrLines(const std::string& err) {
  // Keeps the lines that begin with the executable's own prefix or the log's error mark, in their
  // order, and drops the rest; a mark in the middle of a line does not count, and empty text gives
  // an empty list.
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("quorvex: ") || line.starts_with("[error]")) lines.push_back(line);
  }
  return lines;
}

// The counters a game adds to, and the other whole numbers stored without a
// range of their own.
const std::vector<const char*> kCounters = {
    "GRADETIMERNEW", "NORMALMAXGAMETIMES", "HARDMAXGAMETIMES", "HARDSTARTTIMES", "ONTINUEVIDEO", "BIGENDVIDEO",
    "RESUMEVIDEO",   "PAUSEVIDEO",         "OPENVIDEO",        "WatchAdTimes",   "DAYTWOSEND",   "C_PROCESS_2048",
    "C_PROCESS_4096", "C_PROCESS_8192",    "LEVELCOURSE",      "LEVELCOURSESTEP", "MAXSCORE",   "C_ISOPENACHIEVE",
    "C_HARDUNLOCK",  "userage"};

// One row of the table. The helpers below only pack the steps into `run`; a game is launched when
// the test calls it, one row after another, and the lines it returns are held against `line`.
struct BadInput {
  const char* name;
  // A piece of the one error line due; empty: no line is due.
  const char* line;
  // Feeds the input through the game's reader, checks the defaults and what
  // is kept, and returns the error lines the game gave.
  std::function<std::vector<std::string>()> run;
};

// A launch on a store holding the player, a game about to end and what
// `damage` writes over it; the script plays, then `check` looks.
BadInput Stored(const char* name, const char* line, std::function<void(qv::PreferenceStore&)> damage,
                std::string script, std::function<void(GameDriver&)> check) {
  // The captures are copies because `run` is called after this function and Rows have returned,
  // when references to the arguments would dangle.
  return {name, line, [damage, script, check] {
            DriverOptions options;
            options.startMode = 0;
            options.storedData = [damage](qv::PreferenceStore& prefs) {
              // The order matters: the player first, the nearly finished game over it, and the
              // damage last, so that it replaces values the first two stored. MONEY, for example,
              // goes from 321 to -2147483648 in one row.
              StorePlayer(prefs);
              qv::test::StoreGameAboutToEnd(prefs, 321);
              damage(prefs);
            };
            GameDriver driver(options);
            EXPECT_TRUE(driver.booted());
            EXPECT_EQ(driver.Play(script), "");
            check(driver);
            // The list is taken while the driver still lives, so nothing logged during its
            // destruction is counted.
            return driver.ErrorLines();
          }};
}

// The build's resources with one file of Json/ replaced by `text`.
class ResourcesWith {
 public:
  // Builds a resource folder out of links to the shipped files, with one table written as a real
  // file, so a test can hand the game a broken table without touching the shipped one.
  ResourcesWith(const std::string& table, const std::string& text) {
    const fs::path shipped = qv::test::BesideTestBinary() / "resources";
    for (const auto& entry : fs::directory_iterator(shipped)) {
      if (entry.path().filename() != "Json") fs::create_directory_symlink(entry.path(), folder_.path() / entry.path().filename());
    }
    // Json has to be a directory of its own: through a link to the shipped one, the write below
    // would land in the build's resources.
    fs::create_directory(folder_.path() / "Json");
    for (const auto& entry : fs::directory_iterator(shipped / "Json")) {
      // The replaced table gets no link, as writing to that name would follow it and overwrite the
      // shipped file.
      if (entry.path().filename() != table) fs::create_symlink(entry.path(), folder_.path() / "Json" / entry.path().filename());
    }
    qv::test::WriteBytes(folder_.path() / "Json" / table, text);
  }
  const fs::path& path() const { return folder_.path(); }

 private:
  qv::test::TempFolder folder_;
};

BadInput Table(const char* name, const char* line, const char* table, std::string text,
               std::function<void(GameDriver&)> check) {
  return {name, line, [table, text, check] {
            // Declared before the driver and so destroyed after it: options.resourcesDir names
            // this object's folder, which has to stay in place for as long as the game may read
            // from it.
            const ResourcesWith resources(table, text);
            DriverOptions options;
            options.resourcesDir = resources.path();
            // At level 1: the small tables here have no level 7.
            options.storedData = [](qv::PreferenceStore& prefs) {
              StorePlayer(prefs);
              prefs.SetInt("GAMELEVEL", 1);
            };
            GameDriver driver(options);
            EXPECT_TRUE(driver.booted());
            EXPECT_EQ(driver.Play("settle\nclick Canvas/Panels/Home/Play\nsettle\nshoot 2\nsettle"), "");
            check(driver);
            ExpectPlayerKept(driver.prefs(), 321, 1);
            return driver.ErrorLines();
          }};
}

// The bytes of a store file of the player's, written by the store itself,
// with enough keys to fill many pages.
std::string PlayerStoreBytes(const fs::path& scratch) {
  const fs::path file = scratch / "player.db";
  qv::Log log;
  log.SetEcho(false);
  {
    // The inner block closes the store before its file is read back, so the bytes are those of a
    // finished file and not of one still open.
    auto store = qv::OpenPreferenceStore(file, log);
    StorePlayer(*store);
    // 300 values of 200 characters make at least 60000 bytes, more than 14 pages of 4096, so both
    // the cut at half and the pages overwritten in a later row fall well inside the file.
    for (int i = 0; i < 300; ++i) store->SetString("filler." + std::to_string(i), std::string(200, 'f'));
    store->Save();
  }
  return qv::test::ReadBytes(file);
}

// A launch on the store file `bytes` makes (from the player's own bytes);
// the file the game could not trust must be kept aside, byte for byte.
BadInput StoreFile(const char* name, const char* line, std::function<std::string(const std::string& good)> bytes,
                   bool keptAside) {
  // Two launches on one installation: the first meets the bad file, plays and quits, the second
  // shows that what the first saved can be read.
  return {name, line, [bytes, keptAside] {
            // The good file is made in a folder of its own, so the installation starts with
            // nothing but the bad one.
            qv::test::TempFolder scratch;
            qv::test::TempFolder install;
            const std::string bad = bytes(PlayerStoreBytes(scratch.path()));
            qv::test::WriteBytes(install.path() / "prefs.db", bad);
            DriverOptions options;
            options.dataDir = install.path();
            // Declared outside the block because the driver must be gone, and its store with it,
            // before the folder is searched and the file opened again.
            std::vector<std::string> errors;
            {
              GameDriver driver(options);
              EXPECT_TRUE(driver.booted());
              EXPECT_EQ(driver.Play("settle\nclick Canvas/Panels/Home/Play\nsettle\nshoot 2\nsettle"), "");
              EXPECT_EQ(GameDataManager::Instance()->m_Money, 0) << "the defaults: a new player";
              EXPECT_EQ(driver.Play("click Canvas/Board/HUD/PauseButton\nsettle\nquit"), "");
              errors = driver.ErrorLines();
            }
            int aside = 0;
            for (const auto& entry : fs::directory_iterator(install.path())) {
              // The copy is found by the start of its name; any other file in the folder, such as
              // the new prefs.db, is passed over.
              if (!entry.path().filename().string().starts_with("prefs.db.damaged-")) continue;
              ++aside;
              EXPECT_EQ(qv::test::ReadBytes(entry.path()), bad) << "the player's file is kept as it was";
            }
            // An empty file holds nothing to keep, so that row expects no copy; a file that was
            // set aside must give exactly one.
            EXPECT_EQ(aside, keptAside ? 1 : 0);
            // The new file works: the game's save is there at the next launch, without a word.
            GameDriver again(options);
            // The options carry no storedData, so what this launch finds came from the first one.
            EXPECT_TRUE(again.booted());
            EXPECT_EQ(again.prefs().GetInt("COURSE", 0), 1) << "the first game's tutorial shot was stored";
            EXPECT_THAT(again.ErrorLines(), IsEmpty());
            return errors;
          }};
}

// The typed keys on the gate's pad, then accept.
BadInput Age(const char* name, const char* line, const std::vector<const char*>& keys) {
  return {name, line, [keys] {
            DriverOptions options;
            options.ageGatePassed = false;
            // StorePlayer writes neither userID nor userage, so the checks below can take a
            // present key as proof that the gate let the bad age through.
            options.storedData = StorePlayer;
            GameDriver driver(options);
            EXPECT_TRUE(driver.booted());
            std::string script = "settle\n";
            for (const char* key : keys) script += std::string("click Canvas/Panels/Agreement/Dialog/Pad/") + key + "\n";
            EXPECT_EQ(driver.Play(script + "click Canvas/Panels/Agreement/Dialog/Accept\nsettle"), "");
            // Taken before the valid age is typed, so the returned lines belong to the refused
            // one.
            const std::vector<std::string> errors = driver.ErrorLines();
            EXPECT_FALSE(driver.prefs().HasKey("userID")) << "the gate is not passed";
            EXPECT_FALSE(driver.prefs().HasKey("userage"));
            // The entry must be empty at this point, because the next two keys have to make 30 by
            // themselves.
            EXPECT_EQ(driver.Get<qv::Text>("Canvas/Panels/Agreement/Dialog/Entry/Age")->text, "") << "typed again";
            // A real age then passes the gate.
            EXPECT_EQ(driver.Play("click Canvas/Panels/Agreement/Dialog/Pad/Key3\n"
                                  "click Canvas/Panels/Agreement/Dialog/Pad/Key0\n"
                                  "click Canvas/Panels/Agreement/Dialog/Accept\nsettle"),
                      "");
            EXPECT_EQ(driver.prefs().GetInt("userage", -1), 30);
            ExpectPlayerKept(driver.prefs());
            return errors;
          }};
}

// The real executable on a script; the installation's store is checked to
// be as it was (nothing ran).
BadInput Script(const char* name, const char* line, std::string script) {
  // The script goes to the real executable, because its exit code and its two output streams are
  // part of what is checked: 2 for a refused script, with the complaint on the error stream and
  // nothing on the other.
  return {name, line, [script] {
            qv::test::TempFolder folder;
            const qv::test::RunnerProcess runner(folder.path());
            const qv::test::RunnerProcess::Run run = runner.Play(script);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_THAT(run.out, IsEmpty()) << "nothing ran";
            return StderrLines(run.err);
          }};
}

// A single damaged text costs the whole stored board, the sound columns included, while coins,
// skins and progress in the store stay as they were.
void ExpectNoBoardKept(GameDriver& driver) {
  EXPECT_TRUE(GameDataManager::Instance()->m_BricksInfo.empty()) << "the damaged board is dropped whole";
  ExpectPlayerKept(driver.prefs());
}

std::vector<BadInput> Rows() {
  // Makes a damage function that puts one value into each counter. MAXSCORE and C_HARDUNLOCK are
  // among them, so the rows that use it cannot call ExpectPlayerKept and check single keys
  // instead.
  const auto everyCounter = [](int value) {
    return [value](qv::PreferenceStore& prefs) {
      for (const char* key : kCounters) prefs.SetInt(key, value);
    };
  };
  return {
      // Stored texts malformed.
      Stored("a column text with a word", "column 1 text \"2:x\" is damaged",
             [](qv::PreferenceStore& p) { p.SetString("1", "2:x"); }, "settle", ExpectNoBoardKept),
      Stored("a column text with a line break", "column 2 text \"2\\n4\" is damaged",
             [](qv::PreferenceStore& p) { p.SetString("2", "2\n4"); }, "settle", ExpectNoBoardKept),
      Stored("merge counts with a word", "BRICKNUMDIC text \"1:b:3\" is damaged",
             [](qv::PreferenceStore& p) { p.SetString("BRICKNUMDIC", "1:b:3"); }, "settle", ExpectNoBoardKept),
      Stored("owned skins with pieces that name no skin", "",
             [](qv::PreferenceStore& p) { p.SetString("UNLOCKSKIN", ":3:x::99:-2147483648:11"); }, kEndTheGame,
             [](GameDriver& d) { ExpectPlayerKept(d.prefs()); }),
      Stored("a selected skin that does not exist", "the selected skin \"Marble\" is unknown or not owned; Wooden is used",
             [](qv::PreferenceStore& p) { p.SetString("USESKIN", "Marble"); }, "settle",
             [](GameDriver& d) {
               EXPECT_EQ(GameDataManager::Instance()->m_UseSkinType, SkinType::Wooden);
               EXPECT_TRUE(GameDataManager::Instance()->SkinState(SkinType::NEON)) << "the bought skin stays owned";
             }),
      // Stored numbers at their limits.
      Stored("every counter at 2147483647, and the game ends", "", everyCounter(kMax), kEndTheGame,
             [](GameDriver& d) {
               // The ended game would add to the counts, but at the limit they stay; a sum that
               // wrapped would come back as -2147483648.
               for (const char* key : {"GRADETIMERNEW", "NORMALMAXGAMETIMES", "MAXSCORE"}) {
                 EXPECT_EQ(d.prefs().GetInt(key, 0), kMax) << key << " saturates";
               }
             }),
      Stored("every counter at -2147483648, and the game ends", "", everyCounter(kMin), kEndTheGame,
             [](GameDriver& d) {
               // Here there is room to add, so the one finished game shows as exactly one more:
               // -2147483648 becomes -2147483647, with no reset to 0.
               EXPECT_EQ(d.prefs().GetInt("GRADETIMERNEW", 0), kMin + 1);
               // The stored best was the smallest int too, so a score of 0 beats it.
               EXPECT_EQ(d.prefs().GetInt("MAXSCORE", 0), 0) << "the game's score is the best now";
             }),
      Stored("coins, the score and merge counters at 2147483647, and a merge", "",
             [](qv::PreferenceStore& p) {
               // The amounts start at their limit, column 0 is given a lone 8, and the script's
               // next brick is an 8 shot into that column, so a merge has to add to sums that have
               // no room left.
               p.SetInt("MONEY", kMax);
               p.SetInt("GETMONEY", kMax);
               p.SetInt("SCORE", kMax);
               p.SetInt("BRICKCOUNT", 1);
               p.SetString("0", "8");
               std::string counters;
               // Joins 13 counts with colons, none before the first: "2147483647:2147483647:...".
               for (int i = 0; i < 13; ++i) counters += (i ? ":" : "") + std::to_string(kMax);
               p.SetString("BRICKNUMDIC", counters);
             },
             "settle\nnext 8\nshoot 0\nsettle",
             [](GameDriver&) {
               const GamePlayManager& board = *GamePlayManager::Instance();
               EXPECT_EQ(board.m_Score, kMax) << "the score saturates";
               for (const auto& [value, count] : board.m_BrickNumDic) EXPECT_EQ(count, kMax) << value;
               EXPECT_EQ(GameDataManager::Instance()->m_Money, kMax);
             }),
      Stored("coins at -2147483648", "MONEY -2147483648 is below 0; 0 is used",
             [](qv::PreferenceStore& p) { p.SetInt("MONEY", kMin); }, kEndTheGame,
             [](GameDriver& d) { ExpectPlayerKept(d.prefs(), 0); }),
      Stored("the game's coins at -2147483648", "GETMONEY -2147483648 is below 0; 0 is used",
             [](qv::PreferenceStore& p) { p.SetInt("GETMONEY", kMin); }, kEndTheGame,
             [](GameDriver& d) { ExpectPlayerKept(d.prefs()); }),
      Stored("the score at -2147483648", "SCORE -2147483648 is below 0; 0 is used",
             [](qv::PreferenceStore& p) { p.SetInt("SCORE", kMin); }, "settle",
             [](GameDriver& d) {
               EXPECT_EQ(GamePlayManager::Instance()->m_Score, 0);
               ExpectPlayerKept(d.prefs());
             }),
      Stored("the level clock not a number", "GAMINGTIME nan is no time on the clock; 0 is used",
             [](qv::PreferenceStore& p) { p.SetFloat("GAMINGTIME", std::nanf("")); }, kEndTheGame,
             [](GameDriver& d) { ExpectPlayerKept(d.prefs()); }),
      Stored("the game mode at 2147483647", "GAMEMODE 2147483647 is no game mode; classic is used",
             [](qv::PreferenceStore& p) { p.SetInt("GAMEMODE", kMax); }, kEndTheGame,
             [](GameDriver& d) { ExpectPlayerKept(d.prefs()); }),
      Stored("the level at -2147483648", "GAMELEVEL -2147483648 is below the first level; level 1 is used",
             [](qv::PreferenceStore& p) { p.SetInt("GAMELEVEL", kMin); }, "settle",
             [](GameDriver&) { EXPECT_EQ(GameDataManager::Instance()->m_GameLevel, 1); }),
      Stored("the level at 2147483647", "GAMELEVEL 2147483647 is past the last level",
             [](qv::PreferenceStore& p) { p.SetInt("GAMELEVEL", kMax); }, "settle",
             [](GameDriver&) { EXPECT_LT(GameDataManager::Instance()->m_GameLevel, 1000); }),
      Stored("the days at their limits", "",
             [](qv::PreferenceStore& p) {
               // The two days lie as far apart as ints can, so subtracting one from the other
               // would overflow. Neither gives an error line, and the player's things must be
               // kept.
               p.SetInt("DAY", kMax);
               p.SetInt("GAMEDAY", kMin);
             },
             kEndTheGame, [](GameDriver& d) { ExpectPlayerKept(d.prefs()); }),
      Stored("the creep's speed at 1e30", "DOWNSPEED", [](qv::PreferenceStore& p) { p.SetFloat("DOWNSPEED", 1e30f); },
             "settle",
             [](GameDriver&) {
               // 1e30 is a finite float, so a test for infinity or NaN lets it through and a limit
               // on the speed has to catch it; the default speed then takes its place.
               EXPECT_FLOAT_EQ(GameDataManager::Instance()->m_DownSpeed, GameDataManager::Instance()->m_DownSpeedDef);
               EXPECT_EQ(GamePlayManager::Instance()->State(), State::StartWait) << "the stored game waits for its shot";
             }),
      Stored("the creep's speed at -1e30", "DOWNSPEED", [](qv::PreferenceStore& p) { p.SetFloat("DOWNSPEED", -1e30f); },
             "settle", [](GameDriver&) { EXPECT_EQ(GamePlayManager::Instance()->State(), State::StartWait); }),
      Stored("the crept depth at -1e30", "DOWNVALUE", [](qv::PreferenceStore& p) { p.SetFloat("DOWNVALUE", -1e30f); },
             "settle", [](GameDriver&) { EXPECT_EQ(GamePlayManager::Instance()->m_DownValue, 0); }),
      Stored("the crept depth at 1e30: the stack is past the line", "",
             [](qv::PreferenceStore& p) { p.SetFloat("DOWNVALUE", 1e30f); }, "settle\nshoot 4\nsettle",
             [](GameDriver& d) {
               // Unlike -1e30, which is replaced by 0, a huge depth is taken as it is: the stack
               // counts as past the line, so the next shot leads to the continue offer without an
               // error line.
               EXPECT_EQ(GamePlayManager::Instance()->State(), State::ContinueWait) << "the game ends as any would";
               ExpectPlayerKept(d.prefs());
             }),
      {"the level clock at 1e30", "",
       [] {
         // This row has its own launch because Stored sets a start mode, while here the stored
         // game is resumed through the pop-up.
         DriverOptions options;
         options.storedData = [](qv::PreferenceStore& prefs) {
           StorePlayer(prefs);
           qv::test::StoreClassicGame(prefs);
           prefs.SetInt("GAMEMODE", 2);
           prefs.SetInt("GAMELEVEL", 1);
           prefs.SetFloat("GAMINGTIME", 1e30f);
         };
         GameDriver driver(options);
         EXPECT_TRUE(driver.booted());
         EXPECT_EQ(driver.Play("settle\nclick Canvas/Panels/Pop/Dialog/Continue\nsettle\nframes 2"), "");
         EXPECT_EQ(GamePlayManager::Instance()->State(), State::StartWait) << "the stored level waits for its shot";
         const auto* clock = driver.Get<qv::Text>("Canvas/Board/HUD/LevelUI/LevelTime");
         // A label that is not found fails the check instead of being read through null. 1e30 does
         // not fit an int, so the clock shows its cap of 999999.
         EXPECT_TRUE(clock && clock->text == "999999") << "the longest clock shown";
         return driver.ErrorLines();
       }},
      // The command line.
      {"a window far past any screen", "bad value for --size: 99999x99999 (each side is 1 to 8192 pixels)",
       [] {
         // The size is an argument of the executable, so the row needs a real process and not a
         // GameDriver.
         qv::test::TempFolder folder;
         const qv::test::RunnerProcess runner(folder.path());
         const auto refused = runner.Play("quit", "--headless --size 99999x99999");
         EXPECT_EQ(refused.exitCode, 2);
         // Normal sizes, of phones and of tablets, still run.
         for (const char* size : {"450x800", "1080x1920", "1536x2048"}) {
           EXPECT_EQ(runner.Play("frames 2\nquit", std::string("--headless --size ") + size).exitCode, 0) << size;
         }
         return StderrLines(refused.err);
       }},
      // The tables the game ships, malformed.
      Table("the level table not JSON", "the level table Json/Level is not valid JSON; there are no levels", "Level.json",
            "{\"Data\": [",
            [](GameDriver&) { EXPECT_EQ(GamePlayManager::Instance()->State(), State::Handle) << "classic plays"; }),
      Table("a level whose Picture holds a word", "level 1: Picture piece 1 \"x\" is not a decimal integer", "Level.json",
            R"({"Data": [{"Level": 1, "Picture": "2,x", "type": 1, "detail": "0,0,8", "Time": 60, "N2": 10},
                         {"Level": 2, "Picture": "2,4", "type": 1, "detail": "0,0,8", "Time": 60, "N2": 10}]})",
            [](GameDriver&) { EXPECT_EQ(GamePlayManager::Instance()->State(), State::Handle); }),
      Table("a level that takes coins away", "level 1: its Reward -50 is below 0; it pays 0", "Level.json",
            R"({"Data": [{"Level": 1, "Picture": "2,4", "type": 1, "detail": "0,0,8", "Time": 60, "N2": 10, "Reward": -50}]})",
            [](GameDriver&) {}),
      Table("the text sheet not JSON", "the sheet Json/LocalizationData0 is not valid JSON; its labels show their keys",
            "LocalizationData0.json", "[1,",
            [](GameDriver&) { EXPECT_EQ(GamePlayManager::Instance()->State(), State::Handle); }),
      // The store file.
      StoreFile("the store file truncated", "is damaged",
                [](const std::string& good) { return good.substr(0, good.size() / 2); }, true),
      StoreFile("the store file not a database", "is damaged (file is not a database)",
                [](const std::string&) { return std::string("MONEY=321\nMAXSCORE=4096\n"); }, true),
      StoreFile("the store file of zero length (a first launch stopped before its first write)", "",
                [](const std::string&) { return std::string(); }, false),
      StoreFile("the store file failing its check", "is damaged",
                [](const std::string& good) {
                  std::string bytes = good;
                  const size_t page = 4096;
                  // Overwrites bytes 12288 to 24575 and leaves the first three pages whole, so the
                  // file still begins as a database does and the damage lies deeper. The cast
                  // keeps the low byte of at * 7: 12288 gives 0, then come 7, 14 and so on. The
                  // size check guards a shorter file.
                  for (size_t at = 3 * page; at < 6 * page && at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
                  return bytes;
                },
                true),
      {"the store file read-only", "its values are read into memory, and what this session changes is not kept",
       [] {
         qv::test::TempFolder scratch;
         qv::test::TempFolder install;
         const std::string good = PlayerStoreBytes(scratch.path());
         qv::test::WriteBytes(install.path() / "prefs.db", good);
         qv::test::FailingDisk disk;
         // Set before the driver is made, so the store meets the read-only disk when it first
         // opens the file; the good bytes were written before that.
         disk.readOnly = true;
         DriverOptions options;
         options.dataDir = install.path();
         std::vector<std::string> errors;
         {
           GameDriver driver(options);
           EXPECT_TRUE(driver.booted());
           EXPECT_EQ(GameDataManager::Instance()->m_Money, 321) << "the player's coins are read";
           EXPECT_EQ(GameDataManager::Instance()->m_UseSkinType, SkinType::NEON);
           EXPECT_EQ(driver.Play("settle\nclick Canvas/Panels/Home/Play\nsettle\nshoot 2\nsettle\n"
                                 "click Canvas/Board/HUD/PauseButton\nsettle\nquit"),
                     "");
           errors = driver.ErrorLines();
         }
         // Compared after the driver is gone, so a write made while it closes would be noticed as
         // well.
         EXPECT_EQ(qv::test::ReadBytes(install.path() / "prefs.db"), good) << "nothing is written";
         return errors;
       }},
      {"the disk full during a save", "saving failed (database or disk is full)",
       [] {
         qv::test::TempFolder install;
         DriverOptions options;
         options.dataDir = install.path();
         options.startMode = 0;
         options.storedData = [](qv::PreferenceStore& prefs) {
           StorePlayer(prefs);
           qv::test::StoreGameAboutToEnd(prefs, 321);
         };
         qv::test::FailingDisk disk;
         std::vector<std::string> errors;
         {
           GameDriver driver(options);
           EXPECT_TRUE(driver.booted());
           // The disk fills up after the boot, so the player and the game about to end are already
           // stored and the failing save is the one at the game's end.
           disk.full = true;
           EXPECT_EQ(driver.Play(kEndTheGame), "");
           // Taken while the disk is still full, so the row's line belongs to the failed save, and
           // the save that follows is judged by the next launch.
           errors = driver.ErrorLines();
           disk.full = false;
           // The next save, once there is room (the quit's), stores the whole game again.
           EXPECT_EQ(driver.Play("settle\nquit"), "");
         }
         // Fresh options without storedData: with the first ones this launch would write the
         // player again, and finding those values would prove nothing.
         DriverOptions relaunch;
         relaunch.dataDir = install.path();
         GameDriver again(relaunch);
         EXPECT_TRUE(again.booted());
         ExpectPlayerKept(again.prefs());
         // StorePlayer does not write this key, so 1 means that the ended game was counted once
         // and reached the disk with the later save.
         EXPECT_EQ(again.prefs().GetInt("GRADETIMERNEW", 0), 1) << "the game that ended on the full disk is counted";
         EXPECT_THAT(again.ErrorLines(), IsEmpty());
         return errors;
       }},
      // The age typed at the gate.
      Age("an age of 0", "Agreement.AcceptAge age 0 is not 1 to 120; the age is asked again", {"Key0"}),
      Age("an age of 999", "Agreement.AcceptAge age 999 is not 1 to 120; the age is asked again",
          {"Key9", "Key9", "Key9"}),
      // The runner's script.
      Script("a column past the board", "line 2: shoot needs a column from 0 to 4: shoot 7", "settle\nshoot 7\n"),
      Script("a point without its Y", "line 1: tap needs X Y, fractions of the screen from 0 to 1: tap 0.5", "tap 0.5"),
      Script("a wait past any run", "line 1: seconds needs one number of seconds, from 0 to 10000000: seconds 1e30",
             "seconds 1e30"),
      Script("frames below 0", "line 3: frames needs one whole number, 0 or more: frames -2147483648",
             "# a comment\n\nframes -2147483648"),
      Script("a carriage return inside a line", "line 1: shoot needs a column from 0 to 4: shoot\\r7", "shoot\r7"),
      Script("a handler that does not exist", "line 1:", "call Nobody.Nothing()"),
  };
}

TEST(BadInputTest, EachGivesOneClearLineSoundDefaultsAndLosesNothingElse) {
  for (const BadInput& row : Rows()) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string> errors = row.run();
    if (*row.line == '\0') {
      EXPECT_THAT(errors, IsEmpty());
    } else {
      // ElementsAre with one matcher asks for exactly one line that contains the text; a second
      // error line fails the row even if the first one fits.
      EXPECT_THAT(errors, ElementsAre(HasSubstr(row.line)));
    }
  }
}

}  // namespace
