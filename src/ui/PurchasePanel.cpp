/*
 * Builds the shop's coin cells once and keeps them and the balance texts in step with the stored
 * data. Init makes the cells through MakeCell; OnFrame then calls Refresh, so new money or ad
 * counts appear without any notification.
 */
#include "ui/PurchasePanel.h"

#include <string>

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/scene/Scene.h"
#include "ui/GameUIManager.h"

void PurchasePanel::Init() {
  GameShow::Init();
  // A repeated Init keeps the existing cells instead of adding a second set.
  if (!m_Cells.empty()) return;
  for (const int coins : m_CellCoins) {
    // Missing content or a bad prefab would fail for the next cell too, so the first failure ends
    // the loop.
    if (!MakeCell(coins)) return;
  }
}

ShopCell* PurchasePanel::MakeCell(int coins) {
  qv::GameObject* content = Content.get();
  if (!content) {
    DebugManager::Instance()->LogError("PurchasePanel.Init has no Content to hold the cells");
    return nullptr;
  }
  qv::GameObject* object = scene().Instantiate(CellPrefab, content);
  ShopCell* cell = object ? object->GetComponent<ShopCell>() : nullptr;
  if (!cell) {
    DebugManager::Instance()->LogError("PurchasePanel.Init no cell from " + CellPrefab);
    if (object) scene().Destroy(*object);
    return nullptr;
  }
  object->SetName("Cell" + std::to_string(m_Cells.size()));
  // The size is still the count before this cell: with a spacing of 200, the third becomes Cell2
  // at y -400.
  object->SetLocalPosition({0, -m_CellSpacing * static_cast<float>(m_Cells.size())});
  cell->Init(coins, GameDataManager::Instance()->m_WatchAdGetMoneyTimes);
  m_Cells.emplace_back(cell);
  return cell;
}

void PurchasePanel::Refresh() {
  GameShow::Refresh();
  const GameDataManager& data = *GameDataManager::Instance();
  const std::string balance = std::to_string(data.Money());
  for (const qv::Ref<qv::Text>* text : {&MoneyText, &HomeMoneyText, &GameMoneyText}) {
    if (qv::Text* shown = text->get()) shown->text = balance;
  }
  for (const qv::Ref<ShopCell>& cell : m_Cells) {
    if (cell) cell->Refresh(data.m_WatchAdGetMoneyTimes);
  }
}

void PurchasePanel::OnFrame() { Refresh(); }

void PurchasePanel::OnClickClose() { GameShow::Close(nullptr, 0); }

void PurchasePanel::OnClickWatchVedio() { GameUIManager::Instance()->Flow().OnClickOpenWatch(); }
