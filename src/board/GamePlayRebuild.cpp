// The board's rebuild from the player data, the next value and the board
// queries of the missions.
#include <charconv>
#include <string>

#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "board/GamePlayManager.h"
#include "board/MilestoneStage.h"
#include "board/MoneyManager.h"
#include "board/Next.h"
#include "board/NextValueDraw.h"
#include "board/SiteFactoryManager.h"
#include "board/TextTweener.h"
#include "board/ValueIcon.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "skins/ConfigeManager.h"

namespace {

// A reference that gives no object is skipped, so callers can switch scene parts without testing
// each one first.
void SetActive(const qv::Ref<qv::GameObject>& object, bool active) {
  if (qv::GameObject* o = object.get()) o->SetActive(active);
}

// The speed-up banner pulses this long, then fades out in as long again.
constexpr float kLevelUpPulseSeconds = 2;
constexpr float kLevelUpFadeSeconds = 2;

}  // namespace

// A weighted draw uses up the engine's random generator, so two calls are two separate draws: the
// caller has to keep the value it got.
int GamePlayManager::NextValue() {
  const GameDataManager& data = *GameDataManager::Instance();
  return DrawNextValue(data.m_ValueList, {data.m_Course, data.m_GameMode, m_MaxValue}, engine().random);
}

// Clearing the map also drops its column keys, not just the bricks, so whoever fills the board
// again must create the columns first, as LoadData does.
void GamePlayManager::DestroyAllBricks() {
  for (auto& [column, bricks] : m_BricksDic) {
    for (auto& brick : bricks) {
      if (brick) scene().Destroy(brick->gameObject());
    }
  }
  m_BricksDic.clear();
}

// LoadData sets neither the level-up flag nor GameWin, so a rebuild depends on this reset for
// both. The best score, hit value, combine value and game time keep what they had.
void GamePlayManager::ClearData() {
  DestroyAllBricks();
  m_Score = 0;
  m_DownValue = 0;
  m_ContinueGame = false;
  m_isOpenLevelUpTip = false;
  GetMoney = 0;
  GameWin = false;
}

void GamePlayManager::LoadData() {
  const GameDataManager& data = *GameDataManager::Instance();
  m_MaxScore = data.m_MaxScore;
  m_Score = data.m_Score;
  m_HitValue = data.m_HitValue;
  m_DownValue = data.m_DownValue;
  m_CombineValue = data.m_CombineValue;
  m_ContinueGame = data.m_BoolContineGame == 1;
  GetMoney = data.m_getMoney;
  m_gameTime = data.m_GamingTime;

  DestroyAllBricks();
  // Indexing creates an empty entry for each column, 0 to 4. The loop below accepts only columns
  // it finds here, so a stored column 7 would be skipped instead of widening the board.
  for (int c = 0; c < kMergeColumns; ++c) m_BricksDic[c];
  if (data.m_BrickCount > 0) {
    for (const auto& [c, values] : data.BricksInfo()) {
      auto found = m_BricksDic.find(c);
      if (found == m_BricksDic.end()) continue;
      for (const int value : values) {
        auto& column = found->second;
        // The index is the number of bricks placed so far, not the position in the stored list. If
        // 4, 8, 2 are stored and the 8 gives no brick, the 4 gets index 0 and the 2 gets index 1,
        // with no gap between them.
        const int index = static_cast<int>(column.size());
        Brick* brick = BricksFactoryManager::Instance()->CreateBrick(c, index, value, m_MaxValue);
        if (!brick) continue;
        brick->gameObject().SetLocalPosition(Brick::SlotOf(c, index));
        column.emplace_back(brick);
      }
    }
  }

  m_BrickNumDic.clear();
  const std::map<int, int>& stored = data.m_BrickNumDic;
  // Walks the thirteen powers of two from 2 to 8192. An empty stored table gives each of them a
  // zero; otherwise only the stored ones among them are copied, and other stored keys are left
  // out.
  for (int k = 2; k <= 8192; k *= 2) {
    if (stored.empty()) {
      m_BrickNumDic[k] = 0;
    } else if (const auto count = stored.find(k); count != stored.end()) {
      m_BrickNumDic[k] = count->second;
    }
  }
}

// The order matters: ClearData would wipe the loaded score and offset if it ran after LoadData,
// and the old site markers must go before a level creates its own. m_MaxValue has to be set before
// the call, since both the loaded bricks and the next value use it.
void GamePlayManager::RefreshInitInfo() {
  ++m_BoardsBuilt;
  StopPendingSteps();
  m_PausedFrom = GameState::None;  // a new board has no guided shot to come back to
  ClearData();
  LoadData();
  SiteFactoryManager::Instance()->Clear();
  SetActive(m_NoticeDanger, false);

  const int mode = GameDataManager::Instance()->m_GameMode;
  if (mode == kClassicMode || mode == kHardMode) {
    // Hard games show the classic displays too: as written, mode 1 kept
    // whatever the previous game's mode had shown.
    SetActive(m_LevelUI, false);
    SetActive(m_MissionType, false);
    SetActive(m_ClassicUI, true);
    if (qv::Text* score = m_ScoreText.get()) score->text = std::to_string(m_Score);
    if (qv::Text* best = m_MaxScoreText.get()) best->text = std::to_string(m_MaxScore);
  } else if (mode == kLevelMode) {
    const GameLevelManger& level = *GameLevelManger::Instance();
    if (qv::Image* icon = m_MissionTypeImage.get()) {
      icon->sprite = ConfigeManager::Instance()->GetMissionTypeSprite(static_cast<int>(level.m_CurMission));
    }
    SetActive(m_LevelUI, true);
    SetActive(m_MissionType, true);
    SetActive(m_ClassicUI, false);
    SetActive(m_MissionHave, level.m_CurMission == Missiontype::Existnum);
    SetActive(m_MissionPos, level.m_CurMission == Missiontype::Position);
    SetActive(m_MissionMerge, level.m_CurMission == Missiontype::Mergenum);
    qv::Image* numberImage = m_NumberImage.get();
    // MissionText returns null when there is no number image, so a counter that was found also
    // proves numberImage usable in the branches below.
    qv::Text* counter = MissionText(kMissionRequirementChild);
    if (!counter) {
      // The rest of the rebuild still runs, so the board is never left half-built.
      DebugManager::Instance()->LogError("GamePlayManager.RefreshInitInfo error get componment");
    } else if (level.m_CurMission == Missiontype::Existnum || level.m_CurMission == Missiontype::Mergenum) {
      // The first mission entry supplies both displays: 64 with a count of 3 shows the picture of
      // 64 and the text "3". Without an entry, both keep what they showed.
      if (const auto first = level.FirstMission()) {
        const auto [value, count] = *first;
        if (qv::SpritePtr icon = ValueIcon(value)) numberImage->sprite = icon;
        counter->text = std::to_string(count);
      }
    } else if (level.m_CurMission == Missiontype::Position) {
      int markers = 0;
      for (const auto& [cell, target] : level.m_MissionData) {
        if (target == 0) continue;
        if (qv::SpritePtr icon = ValueIcon(target)) numberImage->sprite = icon;
        // The key packs two coordinates in base 5, the number of columns: cell 13 gives 13 % 5 = 3
        // and 13 / 5 = 2.
        SiteFactoryManager::Instance()->CreateSite(cell % 5, cell / 5);
        ++markers;
      }
      counter->text = std::to_string(markers);
    }
  }

  SetActive(particleFireWork, false);
  SetActive(m_newBest, false);
  playLiHua = false;
  // The content root sits at the negated scroll offset, so this must follow LoadData: a stored
  // offset of 30 puts it at y = -30.
  if (qv::GameObject* root = m_ContentRoot.get()) root->SetLocalPosition({0, -m_DownValue});
  if (Next* next = m_Next.get()) next->Init(2, NextValue());
  m_State = GameState::None;
  MoneyManager::Instance()->Hide();
  if (m_example && m_NextOne) m_example->sprite = m_NextOne->sprite;
  m_CombineTimes = 0;
}

// Null covers three cases alike: no number image, no child at that position, or a child without a
// text.
qv::Text* GamePlayManager::MissionText(size_t child) const {
  const qv::GameObject* holder = m_NumberImage ? m_NumberImage->gameObject().Child(child) : nullptr;
  return holder ? holder->GetComponent<qv::Text>() : nullptr;
}

// The mission value is read back from the name of the picture on display, so it depends on value
// sprites being named by their number.
int GamePlayManager::GetMissionNum() const {
  const std::string name = m_NumberImage ? m_NumberImage->spriteName() : std::string();
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name must be a number. For "64a" the parse itself succeeds with 64 but stops before
  // the "a", so the end check turns it into -1.
  if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
    DebugManager::Instance()->LogError("GetMissionNum m_NumberImage.sprite.name is error, value = " + name);
    return -1;
  }
  return value;
}

// Scans the bricks on each call, so the result follows the current board and not the tallies in
// m_BrickNumDic.
int GamePlayManager::GetMapNumCount(int num) const {
  int count = 0;
  for (const auto& [column, bricks] : m_BricksDic) {
    for (const auto& brick : bricks) {
      if (brick && brick->m_Number == num) ++count;
    }
  }
  return count;
}

void GamePlayManager::SetLevelUpContent(bool /*leapt*/) {
  // Set before LevelUpTween can run, which returns at once without it.
  m_isOpenLevelUpTip = true;
  if (qv::Text* text = m_LevelUpText.get()) text->text.clear();
  // Past the 4096 milestone the banner shows at once; otherwise at the
  // release of the next game's first shot.
  if (GameDataManager::Instance()->m_isOpenAchieve >= MilestoneStage::k4096Shown) LevelUpTween();
}

// The flag is used up here, so one request gives one banner. Outside hard mode the call returns
// before touching it, and the request stays pending.
void GamePlayManager::LevelUpTween() {
  if (GameDataManager::Instance()->m_GameMode != kHardMode || !m_isOpenLevelUpTip) return;
  m_isOpenLevelUpTip = false;
  TextTweener* pulse = m_LevelUpTweenr.get();
  if (pulse) pulse->Show(kLevelUpPulseSeconds, 0);
  qv::Image* background = m_levelBg.get();
  if (!background) return;
  background->gameObject().SetLocalScale(1);
  background->gameObject().SetActive(true);
  // The callbacks run up to four seconds later, so they hold Refs and check them again instead of
  // keeping raw pointers to objects that may be gone.
  engine().tweens().FadeTo(*background, 0, kLevelUpFadeSeconds)
      .SetDelay(kLevelUpPulseSeconds)
      .OnStart([pulse = qv::Ref<TextTweener>(pulse)] {
        if (TextTweener* text = pulse.get()) text->Stop();
      })
      .OnComplete([background = qv::Ref<qv::Image>(background)] {
        if (qv::Image* image = background.get()) {
          // The fade leaves alpha at 0 and LevelUpTween does not reset it, so without this the
          // next banner would be invisible.
          image->color.a = 1;
          image->gameObject().SetActive(false);
        }
      });
}

void GamePlayManager::HideHitTextTweener() {
  if (TextTweener* hint = m_TextTweener.get()) hint->Hide();
}
