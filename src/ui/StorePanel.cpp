/*
 * Builds the skin store's grid from the catalogue and keeps its items, labels and balance current.
 * Init places the items once into m_SkinList, which Refresh then walks to update them. Open and
 * Close each set the slide's hidden end before handing over to GameShow.
 */
#include "ui/StorePanel.h"

#include <utility>

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "i18n/LocalizationLable.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "skins/ConfigeManager.h"
#include "ui/CoinText.h"

void StorePanel::Init() {
  GameShow::Init();
  m_inEase = qv::Ease::OutBack;
  m_outEase = qv::Ease::InBack;
  PlaceItems();
}

void StorePanel::PlaceItems() {
  qv::GameObject* root = m_SkinRoot.get();
  if (!root) {
    DebugManager::Instance()->LogError("StorePanel.Init has no m_SkinRoot to hold the items");
    return;
  }
  const GameDataManager& data = *GameDataManager::Instance();
  // At least one row, because the grid below divides by this number.
  const int rows = m_Rows > 0 ? m_Rows : 1;
  int placed = 0;
  for (const SkinInfo& entry : ConfigeManager::Instance()->Config()) {
    // A type already placed is skipped and takes up no place, so a repeated entry leaves no gap in
    // the grid.
    if (m_SkinList.contains(entry.Type())) continue;
    qv::GameObject* object = scene().Instantiate(m_Skin, root);
    Skin* item = object ? object->GetComponent<Skin>() : nullptr;
    if (!item) {
      DebugManager::Instance()->LogError("StorePanel.Init no store item from " + m_Skin);
      if (object) scene().Destroy(*object);
      return;
    }
    object->SetName(std::string(SkinTypeName(entry.Type())));
    object->SetLocalScale(1);
    // Items fill a column downwards before starting the next: with two rows, the third item
    // (placed = 2) goes to column 1, row 0.
    const int column = placed / rows;
    const int row = placed % rows;
    object->SetLocalPosition({m_FirstItem.x + m_ItemSpacing.x * static_cast<float>(column),
                              m_FirstItem.y - m_ItemSpacing.y * static_cast<float>(row)});
    m_SkinList[entry.Type()] = qv::Ref<Skin>(item);
    item->Init(entry.StorTexture(), entry.StoreUseIcon(), entry.Type(), entry.Price(), entry.Hexcolor(),
               data.SkinState(entry.Type()));
    ++placed;
  }
  // The content is as wide as its columns, so the scroll stops at the last.
  if (auto* rect = root->GetComponent<qv::RectTransform>(); rect && placed > 0) {
    // Rounds up so that a partly filled column counts: 5 items in 2 rows make 3 columns. The width
    // is then two spacings plus the first item's x as a margin at each end.
    const int columns = (placed + rows - 1) / rows;
    rect->size.x = 2 * m_FirstItem.x + m_ItemSpacing.x * static_cast<float>(columns - 1);
  }
}

void StorePanel::Open(Action callBack, float delay) {
  if (qv::GameObject* root = m_SkinRoot.get()) root->SetLocalPosition({root->localPosition().x, 0});
  // The list starts at its first skin again.
  if (qv::ScrollRect* scroll = m_Scroll.get()) scroll->SetNormalizedPosition(0);
  SetSlide(kHiddenBelow);
  GameShow::Open(std::move(callBack), delay);
}

void StorePanel::Close(Action callBack, float delay) {
  // The exit position depends on the list's height at the moment of closing; without a root it
  // counts as 0.
  const float listY = m_SkinRoot ? m_SkinRoot->localPosition().y : 0;
  SetSlide(ExitPosition(listY));
  GameShow::Close(std::move(callBack), delay);
}

// Rewrites only the first show item, from the shown place at the origin to the given hidden one.
// Open and Close pass the ends in this same order.
void StorePanel::SetSlide(qv::Vec2 hidden) {
  if (m_ShowList.empty()) return;
  m_ShowList.front().m_StartValue = {0, 0};
  m_ShowList.front().m_EndValue = hidden;
}

void StorePanel::Refresh() {
  GameShow::Refresh();
  const GameDataManager& data = *GameDataManager::Instance();
  for (const auto& [type, item] : m_SkinList) {
    if (!item) continue;
    item->SkinState(data.SkinState(type));
    MarkInUse(*item, type == data.UseSkinType());
  }
  ShowBalance();
}

void StorePanel::MarkInUse(const Skin& item, bool inUse) {
  if (!item.m_UseText) return;
  if (auto* label = item.m_UseText->gameObject().GetComponent<LocalizationLable>()) {
    const char* key = inUse ? kInUseKey : kUseKey;
    // An unchanged key returns early, so the label is refreshed only when the skin goes in or out
    // of use.
    if (label->key == key) return;
    label->key = key;
    label->Refresh();
  }
}

void StorePanel::ShowBalance() {
  if (qv::Text* money = m_Money.get()) {
    std::string balance = BalanceText(GameDataManager::Instance()->Money());
    // The text is assigned only when the balance reads differently.
    if (money->text != balance) money->text = std::move(balance);
  }
}
