#include "app/BotGame.h"

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "app/BotChecks.h"
#include "app/BotSearch.h"
#include "app/DeveloperStart.h"
#include "app/GameApp.h"
#include "app/GameAtRest.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "board/NextValueDraw.h"
#include "board/StackCreep.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "data/StoredKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PreferenceStore.h"

namespace {

using State = GamePlayManager::GameState;

// The buttons the bot presses on the panels it meets.
constexpr const char* kDeclineContinue = "Canvas/Panels/Continue/Dialog/NoThanks";
constexpr const char* kMilestoneContinue = "Canvas/Panels/Achievement/Dialog/Continue";
constexpr const char* kPopUpContinue = "Canvas/Panels/Pop/Dialog/Continue";
constexpr const char* kContinuePanel = "Canvas/Panels/Continue";
constexpr const char* kMilestonePanel = "Canvas/Panels/Achievement";
constexpr const char* kPopUpPanel = "Canvas/Panels/Pop";

// How long the bot waits for the game to come to rest, or to offer it
// something to press, before it calls the game stuck.
constexpr double kStuckSeconds = 60;
// A shot's flight and merges take about this long; the stack creeps on meanwhile.
constexpr double kShotSeconds = 0.35;

ScriptCommand Command(ScriptCommand::Kind kind, std::string text) {
  ScriptCommand command;
  command.kind = kind;
  command.text = std::move(text);
  return command;
}

class BotGame {
 public:
  explicit BotGame(const BotGameSetup& setup) : setup_(setup), random_(setup.engine.seed) {}

  BotGameResult Play() {
    if (Launch(true) && Settle()) PlayToTheEnd();
    return result_;
  }

 private:
  GamePlayManager& Board() const { return *GamePlayManager::Instance(); }
  double Now() const { return app_->engine().clock.time(); }
  bool Shown(const char* path) const {
    const qv::GameObject* object = app_->scene().FindByPath(path);
    return object && object->activeInHierarchy();
  }

  bool Fail(std::string what) {
    if (result_.broken.empty()) {
      result_.broken = std::move(what);
      result_.frame = app_ ? app_->engine().clock.frameCount() : 0;
    }
    return false;
  }

  // A new launch on the game's store; the first one also sets the player up
  // as one who passed the age gate and both tutorials, and picks the game.
  bool Launch(bool first) {
    runner_.reset();
    app_.reset();
    app_ = std::make_unique<GameApp>(setup_.engine);
    // A run of thousands of games says only what the bot finds.
    app_->engine().log.SetEcho(false);
    if (first) {
      qv::PreferenceStore& prefs = app_->engine().prefs();
      prefs.SetInt(StoredKeys::C_USERID, 1);
      prefs.SetInt(StoredKeys::C_COURSE, 1);
      prefs.SetInt(StoredKeys::C_LEVELCOURSE, 1);
      prefs.Save();
    }
    if (!app_->Boot()) return Fail("the game could not load");
    runner_ = std::make_unique<ScriptRunner>(*app_, sink_, StateDump());
    if (first) ChooseGame();
    return true;
  }

  void ChooseGame() {
    if (setup_.mode == kLevelMode) {
      GameDataManager& data = *GameDataManager::Instance();
      const int count = std::max(1, GameLevelManger::Instance()->LevelCount());
      const int level = std::clamp(setup_.level ? *setup_.level : 1 + static_cast<int>(random_() % count), 1, count);
      // Unlocked as a player who won every level before it.
      data.SelectLevel(level);
      while (data.m_LevelUnlock < level) data.UnlockNextLevel();
      result_.level = level;
    }
    DeveloperStart::AddTo(app_->scene(), setup_.mode);
  }

  bool Execute(const ScriptCommand& command) {
    std::string error;
    if (!runner_->Run({command}, error)) return Fail("the runner stopped: " + error);
    return true;
  }

  // One frame, then the rules that hold at every frame.
  bool Frame() {
    static const ScriptCommand oneFrame = [] {
      ScriptCommand command = Command(ScriptCommand::Kind::Frames, "frames 1");
      command.frames = 1;
      return command;
    }();
    return Execute(oneFrame) && Watch(false);
  }

  bool Watch(bool atRest) {
    const GamePlayManager& board = Board();
    if (std::string problem = BotChecks::BoardProblem(board, atRest); !problem.empty()) return Fail(problem);
    if (board.m_Score < lastScore_) {
      return Fail("the score fell from " + std::to_string(lastScore_) + " to " + std::to_string(board.m_Score));
    }
    lastScore_ = board.m_Score;
    // At rest, past the bonus step: what the player saw made.
    if (atRest) {
      for (const auto& [column, bricks] : board.m_BricksDic) {
        for (const auto& brick : bricks) {
          if (brick) result_.topValue = std::max(result_.topValue, brick->m_Number);
        }
      }
    }
    const State state = board.State();
    if (started_ && !ended_ && (state == State::ContinueWait || state == State::GameOver)) {
      ended_ = true;
      result_.seconds = Now() - startTime_;
      result_.clock = board.m_gameTime;
    }
    return true;
  }

  // Frames until the game is at rest, each watched.
  bool Settle() {
    const double limit = Now() + kStuckSeconds;
    while (!GameAtRest(app_->scene())) {
      if (Now() > limit) return Fail("the game found no rest in " + std::to_string(static_cast<int>(kStuckSeconds)) + " s");
      if (!Frame()) return false;
    }
    return Watch(true);
  }

  bool Click(const char* path) {
    ScriptCommand click = Command(ScriptCommand::Kind::Click, std::string("click ") + path);
    click.object = path;
    return Execute(click) && Watch(false) && Settle();
  }

  void PlayToTheEnd() {
    for (;;) {
      const State state = Board().State();
      if (state == State::GameOver) {
        Finish();
        return;
      }
      if (state == State::ContinueWait && Shown(kContinuePanel)) {
        // The level check and the soak play without the second chance.
        if (!Click(kDeclineContinue)) return;
        continue;
      }
      if (Shown(kMilestonePanel)) {
        if (!Click(kMilestoneContinue)) return;
        continue;
      }
      if (state != State::StartWait && state != State::Handle) {
        Fail(std::string("the game waits in state ") + GamePlayManager::StateName(state) + " with nothing for the bot to press");
        return;
      }
      if (!started_) {
        started_ = true;
        startTime_ = Now();
      }
      if (setup_.options.maxShots > 0 && result_.shots >= setup_.options.maxShots) {
        result_.end = "shots";
        result_.score = Board().m_Score;
        return;
      }
      const int every = setup_.options.reloadEvery;
      if (every > 0 && result_.shots > 0 && result_.shots % every == 0 && reloadedAt_ != result_.shots) {
        reloadedAt_ = result_.shots;
        if (!Reload()) return;
        continue;
      }
      if (!TakeAShot()) return;
    }
  }

  // Aims for the aiming time, then shoots and waits for the shot's merges.
  // The game may end while the player aims (the stack creeps, the clock runs).
  bool TakeAShot() {
    const auto aimFrames = static_cast<int64_t>(setup_.options.aimSeconds / qv::Clock::kStepSeconds + 0.5);
    for (int64_t f = 0; f < aimFrames; ++f) {
      if (!Frame()) return false;
      const State state = Board().State();
      if (state != State::StartWait && state != State::Handle) return Settle();
    }
    ScriptCommand shoot = Command(ScriptCommand::Kind::Shoot, "shoot");
    shoot.number = ChooseColumn();
    shoot.text += " " + std::to_string(shoot.number);
    if (!Execute(shoot)) return false;
    ++result_.shots;
    return Watch(false) && Settle();
  }

  int ChooseColumn() {
    if (setup_.player == BotPlayer::Random) return static_cast<int>(random_() % kMergeColumns);
    const GamePlayManager& board = Board();
    const GameDataManager& data = *GameDataManager::Instance();
    BotBoard model;
    for (const auto& [column, bricks] : board.m_BricksDic) {
      if (column < 0 || column >= kMergeColumns) continue;
      for (const auto& brick : bricks) {
        if (brick) model.cells[static_cast<size_t>(column)].push_back({brick->m_Number, 0, false});
      }
    }
    model.merged = board.m_BrickNumDic;
    model.downValue = board.m_DownValue;
    model.score = board.m_Score;
    BotShotRules rules;
    rules.pass = {board.m_MaxValue, board.m_MaxValueScore, board.m_CombineValue};
    rules.hitValue = board.m_HitValue;
    rules.creepPerShot = StackCreep::Advance(0, data.m_DownSpeed, static_cast<float>(setup_.options.aimSeconds + kShotSeconds));
    BotGoal goal;
    if (data.m_GameMode == kLevelMode) {
      const GameLevelManger& levels = *GameLevelManger::Instance();
      goal.kind = levels.m_CurMission;
      goal.data = levels.m_MissionData;
      goal.met = [](const MissionBoard& view) { return GameLevelManger::Instance()->CheckGameWin(view); };
    }
    const BotSearch search(rules, std::move(goal), WeightedValueChances(data.m_ValueList, board.m_MaxValue),
                           setup_.options.depth);
    const Next* next = board.m_Next.get();
    return search.BestColumn(model, next ? next->Value() : 2);
  }

  // Quits the game as a player closing the app does, then launches it again
  // and goes on with the unfinished game from the pop-up. The store must
  // hold the board as it was, and the rebuilt board must be that board.
  bool Reload() {
    const BoardSnapshot saved = Board().Snapshot();
    const int score = Board().m_Score;
    const double played = Now() - startTime_;
    if (!Execute(Command(ScriptCommand::Kind::Quit, "quit"))) return false;
    if (std::string problem = BotChecks::StoredBoardProblem(app_->engine().prefs(), saved, score); !problem.empty()) {
      return Fail("after the save on quitting: " + problem);
    }
    if (!Launch(false) || !Settle()) return false;
    if (!Shown(kPopUpPanel)) return Fail("the relaunch did not offer the unfinished game");
    if (std::string problem = BotChecks::SameBoardProblem(saved, Board().Snapshot()); !problem.empty()) {
      return Fail(problem);
    }
    if (Board().m_Score != score) {
      return Fail("the score was " + std::to_string(score) + " when saved and is " + std::to_string(Board().m_Score) +
                  " after the reload");
    }
    ++result_.reloads;
    if (!Click(kPopUpContinue)) return false;
    // The launch and the pop-up are no time of the game's.
    startTime_ = Now() - played;
    return true;
  }

  // The game has ended: its end flows run, and the save that ends a game
  // keeps no board.
  void Finish() {
    result_.end = Board().GameWin ? "won" : "lost";
    result_.score = Board().m_Score;
    if (!ended_) {
      result_.seconds = Now() - startTime_;
      result_.clock = Board().m_gameTime;
    }
    if (!Settle()) return;
    if (std::string problem = BotChecks::NoStoredBoardProblem(app_->engine().prefs()); !problem.empty()) Fail(problem);
  }

  const BotGameSetup& setup_;
  std::mt19937 random_;  // the bot's own: the game's random numbers stay the game's
  std::ostringstream sink_;  // the runner's dump lines (the bot asks for none)
  std::unique_ptr<GameApp> app_;
  std::unique_ptr<ScriptRunner> runner_;
  BotGameResult result_;
  int lastScore_ = 0;
  int reloadedAt_ = 0;
  bool started_ = false;
  bool ended_ = false;
  double startTime_ = 0;
};

}  // namespace

BotGameResult PlayBotGame(const BotGameSetup& setup) { return BotGame(setup).Play(); }
