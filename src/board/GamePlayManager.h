#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "board/ClearPlan.h"
#include "board/MergePass.h"
#include "core/MonoSingleton.h"
#include "data/BoardSnapshot.h"
#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class Brick;
class Next;
class TextTweener;

// The board: five columns of numbered bricks under the ceiling, the preview
// of the next brick, and the score and mission displays. Every step it runs
// one step of its state machine: aiming and shooting, the animation wait, a
// merge pass, or standing still while something else has the screen.
class GamePlayManager : public Toolkit::MonoSingleton<GamePlayManager> {
 public:
  enum class GameState : int32_t {
    None = 0,
    CourseHandle = 1,
    StartWait = 2,
    Handle = 3,
    Check = 4,
    Tween = 5,
    Pause = 6,
    ContinueWait = 7,
    GameOver = 8,
    LevelCourse = 9,
    LevelAnim = 10,
  };

  // Set in the scene.
  qv::Ref<qv::GameObject> m_Content;      // the whole board, shown and hidden
  qv::Ref<qv::GameObject> m_ContentRoot;  // the stack container that creeps down
  qv::Ref<qv::GameObject> m_Canvas;       // its rectangle is the touch reference when m_Rect is unset
  qv::Ref<qv::RectTransform> m_Rect;
  qv::Ref<Next> m_Next;
  qv::Ref<qv::Text> m_ScoreText;
  qv::Ref<qv::Text> m_MaxScoreText;
  qv::Ref<qv::Text> CoinsText;
  qv::Ref<qv::GameObject> m_newBest;
  qv::Ref<qv::GameObject> m_ClassicUI;
  qv::Ref<qv::GameObject> m_LevelUI;
  qv::Ref<qv::Image> m_NumberImage;  // the mission value's picture
  qv::Ref<qv::GameObject> m_MissionPos;
  qv::Ref<qv::GameObject> m_MissionMerge;
  qv::Ref<qv::GameObject> m_MissionHave;
  qv::Ref<qv::Image> m_MissionTypeImage;
  qv::Ref<qv::GameObject> m_MissionType;
  qv::Ref<qv::GameObject> m_NoticeDanger;
  qv::Ref<TextTweener> m_TextTweener;  // the hint pulsing until the first shot
  // The hard mode's speed-up banner: its pulsing text and its background.
  qv::Ref<TextTweener> m_LevelUpTweenr;
  qv::Ref<qv::Text> m_LevelUpText;
  qv::Ref<qv::Image> m_levelBg;
  qv::Ref<qv::Image> m_NextOne;
  qv::Ref<qv::Image> m_example;  // takes m_NextOne's picture at every rebuild
  qv::Ref<qv::GameObject> particleFireWork;  // the new-best fireworks
  // The coin that flies from the board to the counter: its template path
  // and where it starts, ends and is drawn.
  std::string CoinPrefab;
  qv::Ref<qv::GameObject> StartTrans;
  qv::Ref<qv::GameObject> EndTrans;
  qv::Ref<qv::GameObject> ParentTrans;

  static constexpr int GiveMoneyForCombineTimes = 15;  // merges before a coin is offered
  qv::RoutineId co = 0;  // the coin fly while it runs

  int GetMoney = 0;  // coins gained in this game
  bool GameWin = false;
  int m_Score = 0;
  int m_MaxScore = 0;
  float m_CombineValue = 0;  // push-back per merge and doubling
  float m_HitValue = 0;      // push-back per shot
  bool m_Hit = false;        // a shot has landed and its push is pending
  float m_DownValue = 0;     // how far the stack has crept down
  int m_MaxValue = 8192;
  int m_MaxValueScore = 20000;
  GameState m_State = GameState::None;
  float m_gameTime = 0;  // the level clock: seconds left
  bool m_isOpenLevelUpTip = false;
  int m_CombineTimes = 0;     // merges since the last coin pick-up
  int m_CombineOneTimes = 0;  // merges since the last shot
  int m_LasetSelect = -1;     // column of the last shot
  bool playLiHua = false;
  bool m_Press = false;
  qv::Vec2 m_MousePos;
  bool m_ContinueGame = false;
  GameState m_PausedFrom = GameState::None;  // the state the pause panel's pause left
  std::vector<qv::Ref<Brick>> m_ChangeList;
  // Column 0..4 → its bricks from the top down.
  std::map<int, std::vector<qv::Ref<Brick>>> m_BricksDic;
  // Block value 2..8192 → how many bricks of that value merges have made.
  std::map<int, int> m_BrickNumDic;

  void Init() override;
  // The game around the board; the stand-in that reports each call as an
  // error until the game flow installs its own at start-up.
  void SetHost(BoardHost* host) { m_Host = host; }
  BoardHost& Host() const { return m_Host ? *m_Host : BoardHost::Missing(); }
  void Show();
  void Hide();
  GameState State() const { return m_State; }
  // A game is being played: begun and not left (None), not over (GameOver).
  // The HUD's buttons act only then: a game left for home as fast as the
  // panel before it slid in still shows its HUD until the home panel comes,
  // and a pause or the help there would take up the game that was left. (A
  // revive's clear runs in ContinueWait and may be paused; the continue
  // offer itself covers the HUD.)
  bool GameInPlay() const { return m_State != GameState::None && m_State != GameState::GameOver; }
  // The state's name as declared ("StartWait").
  static const char* StateName(GameState state);

  // State setters, with no other effect.
  void ChangeState(GameState state) { m_State = state; }
  void GameStateToHandle() { m_State = GameState::Handle; }
  void GameStateToLevelCourse() { m_State = GameState::LevelCourse; }
  void GameStateToLevelAnim() { m_State = GameState::LevelAnim; }
  void GamePause() { m_State = GameState::Pause; }
  void GameHome() { m_State = GameState::None; }
  // The pause panel's pause: GamePlay comes back to a guided shot the pause
  // interrupted.
  void PauseFromPlay() {
    m_PausedFrom = m_State;
    m_State = GameState::Pause;
  }

  // Arms a new or restored game: waiting for the first shot.
  void GameStartForWait();
  // The game is left (home from the pause or game-over panel or the pop-up):
  // every pending timed step stops (the continue's clear, the stack's return,
  // the bonus clear, the won level's banner, a game over waiting for its
  // capture), so nothing of the left game runs on, and the board rests.
  void LeaveGame();
  // Back to play after the pause panel; a guided shot the pause interrupted
  // is waited for again, under the tutorial's finger.
  void GamePlay();
  // The column under m_MousePos.
  int calculateIndex() const;
  // Where the middle of a touch column lies in the world (design units), for
  // whatever shoots without a finger: the runner, tests, bots.
  qv::Vec2 TouchColumnCentre(int column) const;
  // Some brick is still moving, swelling or sinking.
  bool AnyBrickAnimating() const;

  // Shoots a brick of the value into the column.
  void Selected(int array, int value);
  // One merge pass (state Check).
  void Check();
  // The animation wait (state Tween).
  void Tween();
  void BrickCombine();
  void RefreshScore();
  // The floating score of a merge, outside level mode.
  void ShowScoreTweener(int score, qv::Vec2 position);
  // The level mission's progress counter, every frame in level mode.
  void RefreshGamingLevelUINum();
  // The coin counter shows the coin total.
  void RefreshCoins();
  // Offers a coin under a column once enough merges were made.
  void GiveMoney();
  int RandomMoneyArray();
  // Counts a value made by a merge; keys the rebuild did not set up are
  // reported and not counted.
  void AddBrickNumDic(int key);

  int NextValue();
  // Rebuilds the board for a new, restarted, restored or level game.
  void RefreshInitInfo();
  // The boards built since the scene loaded: tells one game from the next.
  uint32_t BoardsBuilt() const { return m_BoardsBuilt; }
  void ClearData();
  void LoadData();
  // The board as the save keeps it: every column's block values from the top
  // down (columns the board has, empty ones too), the merge counters, the
  // creep and the game time.
  BoardSnapshot Snapshot() const;
  // Saves the board that settled after a shot as the unfinished game (one
  // batch of the preference store), so a crash loses at most the next shot.
  void SaveSettledBoard() const;
  // The mission value: the number its picture is named by; -1 when not a number.
  int GetMissionNum() const;
  // How many bricks on the board have the value num.
  int GetMapNumCount(int num) const;
  // Arms the speed-up banner, and shows it at once once the 4096 milestone
  // was shown; the argument is not used.
  void SetLevelUpContent(bool leapt);
  // Shows the speed-up banner when one is due (hard mode only).
  void LevelUpTween();
  // Hides the hint (the tutorial hand or the mission help takes its place).
  void HideHitTextTweener();

  // The end of a game: the game-over and level-win tests, the continue that
  // clears the lower bricks, the bonus clear and the milestones.
  static constexpr int AddgameTime = 60;  // seconds a continue adds to the level clock
  bool CheckGameOver();
  bool checkGameWin();
  // The continue clears the lower bricks and play goes on; usesUpTheContinue
  // is false for a revive paid with coins, which leaves this game's continue
  // to be offered again.
  void ContinueGame(bool usesUpTheContinue);
  void AddGameTime() { m_gameTime += AddgameTime; }
  void ToBouns();
  void openAchievement(int num);
  void gaProcessBigNumCount(int num);
  // A game over was decided and its capture has not ended yet.
  bool GameOverPending() const { return m_GameOverPending != 0; }
  // A timed step of the bonus clear, the continue or the won level's banner is still to run.
  bool AnyPendingStep() const;

 protected:
  void OnFrame() override;

 private:
  // The classic tutorial's guided shot: the middle column only.
  void CourseHandle();
  // The level tutorial's guided shot: the middle column, or the next one at
  // one step of level 5.
  void LevelCourseHandle();
  // A guided shot: a press in the lane arms the preview in the column, the
  // release shoots there. True on the frame it shoots.
  bool GuidedShot(int column, float laneShift);
  void Aim(bool firstShot);
  void PickUpCoin();
  // The mission picture's texts: the progress on its first child, the
  // requirement on its third.
  static constexpr size_t kMissionProgressChild = 0;
  static constexpr size_t kMissionRequirementChild = 2;
  qv::Text* MissionText(size_t child) const;
  // Shows (until stopped) or hides the hint.
  void ShowHint(bool shown);
  void FollowCoinUp();
  void CoinAnim();
  int ColumnLength(int array) const;
  void UpdatePointer();
  void Movement();
  MergeBoard BoardModel() const;
  void ApplySettle(const SettleResult& settle);
  void ApplyMerges(const MergeBoard& board, const MergePassResult& result);
  Brick* At(CellPos pos) const;
  void DestroyAllBricks();
  // Lists lose the bricks destroyed behind their back, so positions count live bricks.
  void DropDeadBricks();
  // Every brick of the column flies to the slot of its place in the list.
  void ReplaceColumn(int column);

  // The end of a game.
  int TallestColumn() const;
  void EndAfterGameOver();
  void SinkOut(const ClearPlan& plan);
  // The end of the bonus clear or the continue: play goes on through Tween,
  // unless a panel opened meanwhile: the board then stays paused for the
  // panel's own flow to resume it.
  void ResumeAfterClear();
  // Timers of the bonus clear, the continue and the won level's banner; a
  // rebuild stops them, and drops a game over still waiting for its capture,
  // so that nothing of the last game acts on the next board.
  void After(float seconds, std::function<void()> step);
  void RaiseStack(float seconds, std::function<void()> then);
  void KeepPending(qv::Tween tween);
  void StopPendingSteps();
  std::vector<qv::Tween> m_PendingSteps;
  BoardHost* m_Host = nullptr;
  // The serial of the game over waiting for its capture; 0 none.
  uint32_t m_GameOverPending = 0;
  uint32_t m_GameOverSerial = 0;
  // Counts StopPendingSteps: a won level's capture started before it does nothing.
  uint32_t m_StepsStopped = 0;
  uint32_t m_BoardsBuilt = 0;
};
