// The shot, the animation wait and the merge pass of the board.
#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/EffectManager.h"
#include "audio/ShakeManager.h"
#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "board/GamePlayManager.h"
#include "board/MoneyManager.h"
#include "board/Next.h"
#include "board/ScoreHitManager.h"
#include "board/tool.h"
#include "core/DebugManager.h"
#include "data/Counter.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "platform/Engine.h"
#include "platform/text/Format.h"

void GamePlayManager::Selected(int array, int value) {
  if (Next* next = m_Next.get()) next->Init(2, NextValue());
  m_Hit = true;
  auto& column = m_BricksDic[array];
  Brick* brick =
      BricksFactoryManager::Instance()->CreateBrick(array, static_cast<int>(column.size()), value, m_MaxValue);
  if (brick) {
    column.emplace_back(brick);
    brick->MoveTarget();
  }
  m_LasetSelect = array;
  m_State = GameState::Tween;
}

bool GamePlayManager::AnyBrickAnimating() const {
  for (const auto& [column, bricks] : m_BricksDic) {
    for (const auto& brick : bricks) {
      if (brick && brick->m_Tween) return true;
    }
  }
  return false;
}

void GamePlayManager::Tween() {
  if (!AnyBrickAnimating()) m_State = GameState::Check;
}

Brick* GamePlayManager::At(CellPos pos) const {
  const auto column = m_BricksDic.find(pos.m_Array);
  if (column == m_BricksDic.end() || pos.m_Index < 0 || pos.m_Index >= static_cast<int>(column->second.size())) {
    return nullptr;
  }
  return column->second[static_cast<size_t>(pos.m_Index)].get();
}

MergeBoard GamePlayManager::BoardModel() const {
  MergeBoard board;
  for (const auto& [column, bricks] : m_BricksDic) {
    if (column < 0 || column >= kMergeColumns) continue;
    for (const auto& brick : bricks) {
      if (brick) board[static_cast<size_t>(column)].push_back({brick->m_Number, brick->m_Count, brick->m_Destory});
    }
  }
  return board;
}

// The merge pass is worked out on a model of the board; the bricks then
// carry it out: removals, value refreshes, slides, swells and moves.
void GamePlayManager::Check() {
  DropDeadBricks();
  if (m_Hit) {
    m_Hit = false;
    m_DownValue = std::max(0.0f, m_DownValue - m_HitValue);
    AudioManager::Instance()->PlayHitAudio();
    PickUpCoin();
  }
  MergeBoard board = BoardModel();
  const MergePass pass({m_MaxValue, m_MaxValueScore, m_CombineValue});
  const MergePassResult result = pass.Check(board, m_LasetSelect);
  ApplySettle(result.m_Settle);
  switch (result.m_Outcome) {
    case MergePassResult::Outcome::Settled:
      FollowCoinUp();
      RefreshScore();
      m_State = GameState::Tween;
      break;
    case MergePassResult::Outcome::Bonus:
      for (const CellPos pos : result.m_Bonus) {
        if (Brick* brick = At(pos)) brick->RefreshNumber(-1, m_MaxValue);
      }
      ToBouns();
      break;
    case MergePassResult::Outcome::NothingToMerge:
      if (checkGameWin() || CheckGameOver()) return;
      GiveMoney();
      m_State = GameState::Handle;
      openAchievement(result.m_Num);
      SaveSettledBoard();
      break;
    case MergePassResult::Outcome::Merges:
      // The milestone waits for the end of the chain, so no merge stands
      // half done under its panel.
      ApplyMerges(board, result);
      m_State = GameState::Tween;
      break;
  }
}

void GamePlayManager::ApplySettle(const SettleResult& settle) {
  // Each grown brick shows its score where it stands before the gaps close.
  const qv::Vec2 rootPosition = m_ContentRoot ? m_ContentRoot->localPosition() : qv::Vec2{};
  for (const GrownCell& grown : settle.m_Grown) {
    gaProcessBigNumCount(grown.m_Number);
    if (const Brick* brick = At(grown.m_Pos)) {
      ShowScoreTweener(grown.m_ScoreShown, brick->gameObject().localPosition() + rootPosition);
    }
  }
  // Bottom up within a column, so the upper positions stay valid.
  for (const CellPos pos : settle.m_Removed) {
    Brick* brick = At(pos);
    if (!brick) continue;
    scene().Destroy(brick->gameObject());
    auto& column = m_BricksDic[pos.m_Array];
    column.erase(column.begin() + pos.m_Index);
  }
  for (auto& [column, bricks] : m_BricksDic) {
    for (auto& brick : bricks) {
      if (brick) brick->RefreshNumber(m_MaxValue);
    }
  }
  m_Score = SaturatingAdd(m_Score, settle.m_ScoreAdded);
  m_DownValue = std::max(0.0f, m_DownValue - settle.m_PushBack);
  for (int c = 0; c < kMergeColumns; ++c) {
    if (!settle.m_ColumnChanged[static_cast<size_t>(c)]) continue;
    RefreshScore();
    ReplaceColumn(c);
  }
}

void GamePlayManager::ReplaceColumn(int column) {
  auto& bricks = m_BricksDic[column];
  for (size_t p = 0; p < bricks.size(); ++p) {
    Brick* brick = bricks[p].get();
    if (!brick) continue;
    brick->Init(column, static_cast<int>(p), brick->m_Number, m_MaxValue);
    brick->MoveTarget();
  }
}

void GamePlayManager::DropDeadBricks() {
  for (auto& [column, bricks] : m_BricksDic) std::erase_if(bricks, [](const qv::Ref<Brick>& b) { return !b; });
}

void GamePlayManager::ApplyMerges(const MergeBoard& board, const MergePassResult& result) {
  for (int c = 0; c < kMergeColumns; ++c) {
    const auto& cells = board[static_cast<size_t>(c)];
    for (size_t i = 0; i < cells.size(); ++i) {
      if (Brick* brick = At({c, static_cast<int>(i)})) brick->SetCount(cells[i].m_Count);
    }
  }
  m_ChangeList.clear();
  for (const CellPos pos : result.m_ChangeList) m_ChangeList.emplace_back(At(pos));
  for (const MergeAbsorb& absorb : result.m_Absorbs) {
    if (Brick* brick = At(absorb.m_Pos)) brick->ShowCombine();
    BrickCombine();
  }
  for (const MergeMove& move : result.m_Moves) {
    if (Brick* brick = At(move.m_Pos)) brick->MoveToCombine(static_cast<int>(move.m_Dir));
  }
  ShakeManager::Instance()->DoShake();
}

// A shot into the column of a shown coin collects it, merge or not.
void GamePlayManager::PickUpCoin() {
  MoneyManager& coin = *MoneyManager::Instance();
  if (m_LasetSelect != coin.Array() || !coin.State()) return;
  coin.ShowTweener();
  AudioManager::Instance()->PlayMoneyAudio();
  GameDataManager::Instance()->CollectMoney(1, "a coin picked up on the board");
  GetMoney = SaturatingAdd(GetMoney, 1);
  CoinAnim();
  m_CombineTimes = 0;
}

// The collected coin flies to the counter, which shows the new total when
// it arrives.
void GamePlayManager::CoinAnim() {
  if (!StartTrans || !EndTrans) return;
  co = tool::DiamondAnim(CoinPrefab, ParentTrans.get(), 1, StartTrans->worldPosition(), EndTrans->worldPosition(),
                         [this] {
                           RefreshCoins();
                           co = 0;
                         },
                         this);
}

// Bricks of the coin's column were removed: it stays under the column's end.
void GamePlayManager::FollowCoinUp() {
  MoneyManager& coin = *MoneyManager::Instance();
  if (!coin.State() || coin.Tween()) return;
  coin.MoveTarget(coin.Array(), ColumnLength(coin.Array()));
}

int GamePlayManager::ColumnLength(int array) const {
  const auto column = m_BricksDic.find(array);
  return column == m_BricksDic.end() ? 0 : static_cast<int>(column->second.size());
}

void GamePlayManager::GiveMoney() {
  if (GameDataManager::Instance()->m_GameMode == kLevelMode || m_CombineTimes < GiveMoneyForCombineTimes) return;
  MoneyManager& coin = *MoneyManager::Instance();
  if (coin.State()) return;
  const int array = RandomMoneyArray();
  coin.Show(array, ColumnLength(array));
}

int GamePlayManager::RandomMoneyArray() {
  // A uniform draw among the columns of at most six bricks: the same as
  // drawing again until one is accepted, without looping for ever when none
  // is (the game-over test normally rules that out before a coin is offered).
  std::vector<int> open;
  for (int array = 0; array < kMergeColumns; ++array) {
    if (ColumnLength(array) <= 6) open.push_back(array);
  }
  if (open.empty()) return engine().random.Range(0, kMergeColumns);
  return open[static_cast<size_t>(engine().random.Range(0, static_cast<int>(open.size())))];
}

void GamePlayManager::ShowScoreTweener(int score, qv::Vec2 position) {
  if (GameDataManager::Instance()->m_GameMode == kLevelMode) return;
  ScoreHitManager::Instance()->ShowScore(score, position);
}

void GamePlayManager::RefreshCoins() {
  if (qv::Text* coins = CoinsText.get()) {
    coins->text = qv::Format("{0:N0}", {int64_t{GameDataManager::Instance()->m_Money}});
  }
}

// Each merge after one shot sounds a step higher.
void GamePlayManager::BrickCombine() {
  AudioManager::Instance()->PlayCombineAudio(m_CombineOneTimes);
  ++m_CombineOneTimes;
  ++m_CombineTimes;
}

void GamePlayManager::RefreshScore() {
  if (GameDataManager::Instance()->m_GameMode == kLevelMode) return;
  if (qv::Text* score = m_ScoreText.get()) score->text = std::to_string(m_Score);
  if (m_Score <= m_MaxScore) return;
  m_MaxScore = m_Score;
  if (qv::Text* best = m_MaxScoreText.get()) best->text = std::to_string(m_MaxScore);
  if (playLiHua) return;
  playLiHua = true;
  if (qv::GameObject* badge = m_newBest.get()) badge->SetActive(true);
  // The display shows the fireworks, unless the player asked for reduced motion.
  EffectManager::Instance()->PlayFireworksDisplay(nullptr);
  AudioManager::Instance()->PlayCaidaiAudio();
}

void GamePlayManager::AddBrickNumDic(int key) {
  const auto found = m_BrickNumDic.find(key);
  if (found == m_BrickNumDic.end()) {
    DebugManager::Instance()->LogError("GamePlayManger.AddBrickNumDic error key" + std::to_string(key));
    return;
  }
  found->second = SaturatingAdd(found->second, 1);
}
