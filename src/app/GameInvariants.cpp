#include "app/GameInvariants.h"

#include <algorithm>
#include <iterator>
#include <charconv>
#include <map>
#include <string_view>
#include <typeinfo>

#include "app/GameApp.h"
#include "app/TapTargets.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/StoredKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// Error lines a game played only by tapping writes all the same (each the
// start of the line): the game's own, and those of a bad input a tap can
// make, not a fault of the tap.
constexpr std::string_view kExpectedErrorLines[] = {
    "暂时不要困难模式,error",          // on every start of the hard mode, as the game always has
    "GAEvent.DayGameTime error strTemp",  // at every game over in level mode, which has no day count
    "Agreement.AcceptAge age ",           // an age out of range typed on the age gate's pad
};

// How often the reach of the buttons is looked at, and the scene searched
// for its panels: a raycast per shown button and a walk of the whole scene
// are too dear for every frame, and the rules they serve measure seconds.
constexpr int64_t kReachEveryFrames = 60;
constexpr int64_t kPanelsLookedForEveryFrames = 60;
// The highest block value.
constexpr int kTopValue = 8192;

// The manager of that type in the scene, found once; never created.
template <class T>
T* Manager(const qv::Scene& scene, qv::Ref<T>& cached) {
  if (!cached) cached = scene.FindComponent<T>(true);
  return cached.get();
}

// "coins -50 for a revive, balance 1184": the change and the balance.
bool ReadCoinLine(std::string_view text, int64_t& change, int& balance) {
  constexpr std::string_view kHead = "coins ";
  constexpr std::string_view kBalance = ", balance ";
  if (!text.starts_with(kHead)) return false;
  const size_t at = text.rfind(kBalance);
  if (at == std::string_view::npos) return false;
  std::string_view amount = text.substr(kHead.size());
  if (amount.starts_with('+')) amount.remove_prefix(1);
  const char* end = amount.data() + amount.size();
  if (std::from_chars(amount.data(), end, change).ec != std::errc()) return false;
  const std::string_view rest = text.substr(at + kBalance.size());
  return std::from_chars(rest.data(), rest.data() + rest.size(), balance).ec == std::errc();
}

bool IsPowerOfTwo(int value) { return value >= 2 && (value & (value - 1)) == 0; }

// A merge past the top value leaves a brick above it for the pass that
// turns it into the bonus brick: while that pass is still to come (a shot's
// merges running, or paused in the middle of them) it stands on the board.
bool MergePassDue(const GamePlayManager& board) {
  const auto running = [](State state) { return state == State::Check || state == State::Tween; };
  return running(board.State()) || (board.State() == State::Pause && running(board.m_PausedFrom));
}

bool BrickValueHolds(int value, const GamePlayManager& board) {
  if (value == -1) return true;
  if (!IsPowerOfTwo(value)) return false;
  return value <= kTopValue || MergePassDue(board);
}

// The board stands still until a panel leads on: the pause, the continue
// offer or game over on their way, or nothing played at all (home).
bool WaitsForAPanel(State state) {
  return state == State::None || state == State::Pause || state == State::ContinueWait || state == State::GameOver;
}

}  // namespace

GameInvariants::GameInvariants(GameApp& app) : app_(&app) {
  const qv::Scene& scene = app.scene();
  if (const GameDataManager* data = Manager(scene, data_)) {
    money_ = data->m_Money;
    unlocked_ = data->m_LevelUnlock;
  }
  if (const GamePlayManager* board = Manager(scene, board_)) {
    score_ = board->m_Score;
    boardsBuilt_ = board->BoardsBuilt();
  }
}

std::string GameInvariants::Check() {
  const qv::Scene& scene = app_->scene();
  const GameDataManager* data = Manager(scene, data_);
  const GamePlayManager* board = Manager(scene, board_);
  if (!data || !board) return "the scene lost its player data or its board";
  std::string broken = CheckLog();
  if (broken.empty()) broken = CheckCoins(*data);
  if (broken.empty()) broken = CheckLevels(*data);
  if (broken.empty()) broken = CheckPanels();
  if (broken.empty()) broken = CheckBoard(*board);
  if (broken.empty()) broken = CheckNotStuck(*board);
  return broken;
}

std::string GameInvariants::CheckLog() {
  qv::Log& log = app_->engine().log;
  loggedChange_ = 0;
  loggedBalances_.clear();
  std::string broken;
  for (const qv::LogLine& line : log.Captured()) {
    int64_t change = 0;
    int balance = 0;
    if (line.level == qv::LogLevel::Info && ReadCoinLine(line.text, change, balance)) {
      loggedChange_ += change;
      loggedBalances_.push_back(balance);
    }
    const auto expected = [&line](std::string_view start) { return line.text.starts_with(start); };
    if (line.level == qv::LogLevel::Error && broken.empty() && std::none_of(std::begin(kExpectedErrorLines), std::end(kExpectedErrorLines), expected)) {
      broken = "an error line: " + line.text;
    }
  }
  log.ClearCaptured();
  return broken;
}

std::string GameInvariants::CheckCoins(const GameDataManager& data) {
  const int before = money_;
  money_ = data.m_Money;
  if (money_ < 0) return "coins below zero: " + std::to_string(money_);
  const bool accounted = int64_t{before} + loggedChange_ == money_ &&
                         (loggedBalances_.empty() || loggedBalances_.back() == money_);
  if (accounted) return "";
  return "coins changed without a logged reason: " + std::to_string(before) + " to " + std::to_string(money_) +
         ", the log accounting for " + std::to_string(loggedChange_);
}

std::string GameInvariants::CheckLevels(const GameDataManager& data) {
  const int before = unlocked_;
  unlocked_ = data.m_LevelUnlock;
  // 0 unlocked: the level mode is still locked and plays nothing past level 1.
  const auto passes = [](int level, int unlocked) { return level > std::max(1, unlocked); };
  if (passes(data.m_GameLevel, unlocked_)) {
    return "a level skipped: level " + std::to_string(data.m_GameLevel) + " with " + std::to_string(unlocked_) +
           " unlocked";
  }
  const qv::PreferenceStore& store = data.Prefs();
  const int storedLevel = store.GetInt(StoredKeys::C_GAMELEVEL, 1);
  const int storedUnlocked = store.GetInt(StoredKeys::C_HARDUNLOCK, 1);
  if (passes(storedLevel, storedUnlocked)) {
    return "a level skipped in the store: level " + std::to_string(storedLevel) + " with " +
           std::to_string(storedUnlocked) + " unlocked";
  }
  if (unlocked_ < before || unlocked_ > before + 1) {
    return "a level skipped: the unlocked levels went from " + std::to_string(before) + " to " +
           std::to_string(unlocked_) + " at once";
  }
  return "";
}

// The panels that are a screen of their own: one at a time, whatever is
// tapped (the store, the dialogs and the cover open over them).
std::vector<const GameShow*> OpenScreens(const GameUIManager& ui) {
  std::vector<const GameShow*> open;
  for (const GameShow* screen : {static_cast<const GameShow*>(ui.m_Home.get()), static_cast<const GameShow*>(ui.m_Pause.get()),
                                  static_cast<const GameShow*>(ui.m_Pop.get()), static_cast<const GameShow*>(ui.m_Continue.get()),
                                  static_cast<const GameShow*>(ui.m_GameOver.get()),
                                  static_cast<const GameShow*>(ui.m_WinLosePanel.get()),
                                  static_cast<const GameShow*>(ui.m_Achievement.get()),
                                  static_cast<const GameShow*>(ui.m_levelSelectPanel.get())}) {
    if (screen && screen->UIState) open.push_back(screen);
  }
  return open;
}

std::string GameInvariants::CheckPanels() {
  // A panel made since the last search is found within a second.
  if (app_->engine().clock.frameCount() % kPanelsLookedForEveryFrames == 0) {
    std::vector<GameShow*> panels;
    app_->scene().root().GetComponentsInChildren(panels, true);
    panels_.assign(panels.begin(), panels.end());
  }
  std::map<std::string_view, const GameShow*> openOfKind;
  for (const qv::Ref<GameShow>& ref : panels_) {
    const GameShow* panel = ref.get();
    if (!panel || !panel->UIState) continue;
    const auto [first, added] = openOfKind.emplace(typeid(*panel).name(), panel);
    if (!added) {
      return "two panels of one kind open: " + first->second->gameObject().Path() + " and " +
             panel->gameObject().Path();
    }
  }
  if (const GameUIManager* ui = Manager(app_->scene(), ui_)) {
    if (const std::vector<const GameShow*> screens = OpenScreens(*ui); screens.size() > 1) {
      return "two screens open: " + screens[0]->gameObject().name() + " and " + screens[1]->gameObject().name();
    }
  }
  return "";
}

std::string GameInvariants::CheckBoard(const GamePlayManager& board) {
  for (const auto& [column, bricks] : board.m_BricksDic) {
    if (column < 0 || column >= kMergeColumns) return "the board has a column " + std::to_string(column);
    for (const qv::Ref<Brick>& brick : bricks) {
      if (brick && !BrickValueHolds(brick->m_Number, board)) {
        return "a brick of " + std::to_string(brick->m_Number) + " in column " + std::to_string(column);
      }
    }
  }
  const size_t columns = board.m_BricksDic.size();
  if (board.BoardsBuilt() > 0 && columns != kMergeColumns) {
    return "the board has " + std::to_string(columns) + " columns";
  }
  const int before = score_;
  score_ = board.m_Score;
  const bool sameGame = board.BoardsBuilt() == boardsBuilt_;
  boardsBuilt_ = board.BoardsBuilt();
  if (sameGame && score_ < before) {
    return "the score fell within a game: " + std::to_string(before) + " to " + std::to_string(score_);
  }
  return "";
}

std::string GameInvariants::CheckNotStuck(const GamePlayManager& board) {
  const int64_t frame = app_->engine().clock.frameCount();
  if (frame % kReachEveryFrames != 0) return "";
  const GameUIManager* ui = Manager(app_->scene(), ui_);
  const State state = board.State();
  bool stuck = false;
  if (ui && ui->UIState()) {
    // From the last drawn: the buttons on top, reached at the first try.
    const qv::GameObject& root = app_->scene().root();
    const qv::Vec2 screen = app_->engine().input.screenSize();
    const std::vector<qv::Button*> shown = ShownButtons(root);
    stuck = std::none_of(shown.rbegin(), shown.rend(), [&root, screen](qv::Button* button) {
      return button->IsInteractable() && Reach(root, *button, screen).has_value();
    });
  } else {
    stuck = WaitsForAPanel(state);
  }
  if (!stuck) {
    stuckSince_ = -1;
    return "";
  }
  if (stuckSince_ < 0) stuckSince_ = frame;
  if (static_cast<double>(frame - stuckSince_) * qv::Clock::kStepSeconds < kStuckSeconds) return "";
  std::string open;
  if (ui) {
    for (const GameShow* panel : ui->OpenPanels()) open += (open.empty() ? "" : ", ") + panel->gameObject().name();
  }
  return "the game stuck for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s: panels open [" + open +
         "] and no button of theirs in reach, the board " + GamePlayManager::StateName(state);
}
