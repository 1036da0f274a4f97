#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/BoardSnapshot.h"
#include "data/StoredKeys.h"
#include "data/ValuePer.h"
#include "platform/time/WallClock.h"
#include "skins/SkinType.h"

namespace qv {
class PreferenceStore;
}

// Everything the game keeps between runs: coins, best score, skins, settings,
// tutorial and level progress, analytics counters and the snapshot of an
// unfinished board. Init reads every stored key once; the fields are then the
// live state, written back by the save (one batch of the preference store)
// and by the few writes that are stored at once (each its own batch). The
// names of the stored keys are in data/StoredKeys.h.
class GameDataManager : public Toolkit::MonoSingleton<GameDataManager> {
 public:
  static constexpr int LevelModeUnlockMoney = 600;
  static constexpr float SpeedChangeScale = 1.2f;
  static constexpr float SpeedChangeScale1 = 1.5f;
  static constexpr float SpeedChangeScale2 = 1.8f;
  static constexpr int CheatingMoney = 999999;

  // Set in the scene: a device with no stored coins starts with CheatingMoney.
  bool IsCheating = false;
  float m_DownSpeedDef = 2.4f;
  float m_HitValueDef = 12;
  float m_CombineValueDef = 6;
  int m_Day = 0;        // date integer of the last day seen
  int m_VideoTime = 0;  // day-two counter
  int m_GameDay = 0;    // date integer of the first day of play
  int m_process2048 = 0;
  int m_process4096 = 0;
  int m_process8192 = 0;
  int m_isFirstTouch = 0;
  bool m_process_cover = false;
  bool m_NewGamer = false;
  int m_GameMode = 0;  // 0 classic, 1 hard, 2 levels
  int m_GameLevel = 1;
  int m_WatchAdGetMoneyTimes = 0;
  int m_LevelUnlock = 0;
  int m_MaxScore = 0;
  float m_GamingTime = 0;
  int m_Score = 0;
  float m_DownValue = 0;
  float m_HitValue = 0;  // not stored
  float m_DownSpeed = 0;
  float m_CombineValue = 0;  // not stored
  bool m_Course = false;
  int m_LevelCourse = 0;
  int m_LevelCourseStep = 0;
  int m_NormalMaxGameTimes = 0;
  int m_HardMaxGameTimes = 0;
  int m_HardStartTimes = 0;
  bool m_PhoneShake = true;
  bool m_Audio = true;
  bool m_ReduceMotion = false;  // no shake, no fireworks, panels fade without scaling
  bool m_AD = true;
  int m_Money = 0;
  int m_getMoney = 0;  // coins collected in the unfinished game
  bool m_Grade = false;
  int m_GradeTimer = 0;
  int m_BrickCount = 0;  // above 0: an unfinished board is stored
  SkinType m_UseSkinType = SkinType::DAY;
  int m_ContinueVideo = 0;
  int m_BigEndVideo = 0;
  int m_ResumVideo = 0;
  int m_PauseVideo = 0;
  int m_OpenVideo = 0;
  int m_MiddleVideo = 0;  // not stored
  int m_BoolContineGame = 0;
  int m_ProcessOpen = 0;
  int m_ProcessFirstShoot = 0;
  int m_isOpenAchieve = 0;
  // Board snapshot: column → block values from the top down.
  std::map<int, std::vector<int>> m_BricksInfo;
  // Board snapshot: block value 2..8192 → merge counter.
  std::map<int, int> m_BrickNumDic;
  // Weights of new block values in the current mode or level; not stored.
  std::vector<ValuePer> m_ValueList;
  // Every skin of the catalogue → owned.
  std::map<SkinType, bool> m_SkinListState;
  int m_GALoginState = 0;

  // Reads and writes go to this store instead of the engine's (tests observe
  // commits through it). It must outlive this manager.
  void UseStore(qv::PreferenceStore& store) { m_Store = &store; }

  // The analytics line of a login day, sent as Load runs; the game flow
  // installs it at start-up (the analytics sit above the player data). Not
  // installed, the day goes unreported with an error line.
  std::function<void(int day)> m_ReportLoginDay;

  // Every catalogue skin enters the ownership map (owned when free); then Load.
  void Init() override;
  void Load();
  // state 0 keeps the running game: board is stored as the unfinished board
  // (the board hands it over: GamePlayManager::Snapshot). Any other state (2)
  // ends the game and deletes the stored board; board is not read then. One
  // batch of the preference store.
  void SaveDataForGameOver(int score, int state, bool continueGame, const BoardSnapshot& board = {});
  void SaveDataForAppPause(int score, bool continuegame, const BoardSnapshot& board) {
    SaveDataForGameOver(score, 0, continuegame, board);
  }
  // The board settled after a shot: the save of SaveDataForAppPause, made
  // after every shot, so its batch is committed without waiting for the disk
  // (PreferenceStore::SaveWithoutSync): a crash of the game loses nothing of
  // it, and the next save makes it last through a power cut too.
  void SaveSettledBoard(int score, bool continueGame, const BoardSnapshot& board);
  // Erases every stored key.
  void Clear();

  // Stored at once.
  void CompleteCourse();
  void SetNewGamer(bool newGamer);
  void GAOpen();
  void GAFirstShoot();
  void GAFirstTouch();

  // The switches, stored at once: a setting changed on the home screen must
  // survive the app being closed before the next save. The game flow starts
  // or stops the music; every sound effect reads the switch when it plays.
  void AudioState(bool state);
  void PhoneShakeState(bool state);
  void ReduceMotionState(bool state);
  // The player rated the game: the rating prompt never comes back. Stored at
  // once like the switches: a kill before the next save must not bring it back.
  void GradeState(bool graded);

  // Read-only values.
  int GameMode() const { return m_GameMode; }
  int GameLevel() const { return m_GameLevel; }
  int LevelUnlock() const { return m_LevelUnlock; }
  int MaxScore() const { return m_MaxScore; }
  bool PhoneShake() const { return m_PhoneShake; }
  bool Audio() const { return m_Audio; }
  bool ReduceMotion() const { return m_ReduceMotion; }
  int Money() const { return m_Money; }
  SkinType UseSkinType() const { return m_UseSkinType; }
  std::map<int, std::vector<int>> BricksInfo() const { return m_BricksInfo; }

  // Coins. Nothing here lets the balance go below 0 or grow from a negative
  // amount: earning takes amounts of at least 0, spending is checked. Every
  // change is logged with the reason the caller names, so the log accounts
  // for each coin: "coins -50 for a revive, balance 1184".
  void AddMoney(int value, std::string_view reason);
  void CollectMoney(int getNum, std::string_view reason);
  // Coins a video paid, stored at once: a kill right after the reward keeps them.
  void PayVideoCoins(int coins, std::string_view reason);
  // The doubling video's reward: the coins this game earned (the board's
  // count, handed in) are paid once more and stored at once. Returns the
  // game's count doubled, for the board to take (the game flow's half, with
  // the coins shown arriving); nothing, with an error line, for a count below 0.
  std::optional<int> DoubleMoney(int gameCoins);
  // Takes price coins when price > 0 and the balance covers it; the paid
  // unlock of level mode spends LevelModeUnlockMoney this way.
  bool SpendMoney(int price, std::string_view reason);
  bool ReviveByMoney(int price) { return SpendMoney(price, "a revive"); }
  // One store coin video watched: one fewer left (never below 0) and its
  // coins paid, stored at once in one commit.
  void WatchAdGetMoney(int coins);

  // Skins. price must be the catalogue's price of that skin. A skin bought
  // is stored at once with the coins left.
  bool UnlockSkin(SkinType type, int price);
  bool UseSkin(SkinType type);
  bool SkinState(SkinType type) const;
  bool MeetBuyCondition() const;
  bool SkinMeetBuyCondition(SkinType type) const;

  // Days. The daily check resets the day's counters on a new calendar day;
  // GameDay counts calendar days since the first day of play (1 on that day).
  void refreshDataEveryday();
  int GameDay();
  bool CommonDay() const;

  // Video counters, one per placement: each read counts one more video of
  // the day (1 again once the first day of play is over).
  int ContineuVideo() { return CountVideo(m_ContinueVideo); }
  int BigEndVideo() { return CountVideo(m_BigEndVideo); }
  int ResumVideo() { return CountVideo(m_ResumVideo); }
  int PauseVideo() { return CountVideo(m_PauseVideo); }
  int OpenVideo() { return CountVideo(m_OpenVideo); }
  int MiddleVideo() { return CountVideo(m_MiddleVideo); }

  // Modes and levels.
  void GameModeInit(int mode);
  void SelectLevel(int num);
  void ComingNextLevel();
  void UnlockNextLevel();
  // The locked level mode bought for LevelModeUnlockMoney coins: false, and
  // nothing spent, when it is open already or the coins fall short. Stored at
  // once, the mode with the coins left.
  bool BuyLevelMode();
  // Hands the level GameLevelManger prepared to the board data. Returns what
  // SetDownSpeed returned for the level's speed (nothing when it did not run).
  [[nodiscard]] std::optional<bool> InitCurLevelData();
  // Raises the stack's creep to the speed level's; a slower level leaves it.
  // When it rose: whether it leapt a step (the caller arms the board's
  // speed-up banner then); nothing when it did not.
  [[nodiscard]] std::optional<bool> SetDownSpeed(int speedLevel);
  void SetLevelCourse();
  // Start-up step that GameLevelManger.initGameLevelData runs once its table
  // is loaded (Load comes before it): clamps the stored level to the table
  // and, in level mode, prepares that level and installs its weights in
  // place of the classic ones Load installed.
  void RestoreStoredLevel();

  // The store the player data lives in (the engine's unless a test gave one).
  qv::PreferenceStore& Prefs() const;
  // The current UTC date-time from the engine's wall clock; nothing while
  // there is no scene ("no date").
  static std::optional<qv::DateTime> GetUTC();

 private:
  void StoreIntAtOnce(std::string_view key, int value) const;
  // The line of a change of the balance from before, when there was one.
  void LogCoins(int before, std::string_view reason) const;
  // A switch of the player's: the field and its stored key (1 on, 0 off) at once.
  void StoreSwitchAtOnce(bool& field, std::string_view key, bool on);
  void LoadOwnedSkins();
  void LoadSelectedSkin();
  void LoadProgress();
  void LoadDescent();
  void LoadSnapshot();
  // The writes of a save (SaveDataForGameOver), without the commit.
  void WriteSave(int score, int state, bool continueGame, const BoardSnapshot& board);
  void WriteCounters() const;
  // The owned-skin list as stored: ":1:11" for DAY and Wooden, in catalogue order.
  std::string OwnedSkinsText() const;
  void WriteBoardSnapshot(const BoardSnapshot& board);
  void ClearBoardSnapshot();
  // Store the board's columns and merge counters; given no board, they delete
  // the columns and store zero counters.
  void saveGamingMap(const BoardSnapshot* board);
  void saveGamingMergeNum(const BoardSnapshot* board);
  // The daily reset; true when it set the first day of play.
  bool RefreshDay();
  int CountVideo(int& counter) const;
  void InstallClassicWeights();

  qv::PreferenceStore* m_Store = nullptr;
};
