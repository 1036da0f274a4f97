#include "ui/ShopCell.h"

#include <string>

#include "ads/ADScript.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "ui/PurchasePanel.h"

namespace {

std::string Times(int count) { return "\u00d7" + std::to_string(count); }

int WatchesLeft() { return GameDataManager::Instance()->m_WatchAdGetMoneyTimes; }

// The coin page the cell sits in; none outside one.
PurchasePanel* PageOf(qv::GameObject& cell) {
  for (qv::GameObject* at = &cell; at; at = at->parent()) {
    if (PurchasePanel* page = at->GetComponent<PurchasePanel>()) return page;
  }
  return nullptr;
}

}  // namespace

void ShopCell::Init(int coins, int watches) {
  m_Coins = coins;
  if (m_GetMoney) m_GetMoney->SetActive(true);
  if (m_GetCoin) m_GetCoin->text = Times(coins);
  // Later: the note goes once the ad layer plays videos (ADScript::ShowRewardAD
  // reports every video unavailable until then).
  if (m_Unavailable) m_Unavailable->SetActive(true);
  Refresh(watches);
}

void ShopCell::Refresh(int watches) {
  if (m_WatchBtn) m_WatchBtn->interactable = watches > 0;
  if (m_PriceWatch) m_PriceWatch->text = Times(watches > 0 ? watches : 0);
}

void ShopCell::OnClickWatch() { WatchAd(m_Coins, WatchesLeft()); }

void ShopCell::WatchAd(int coins, int watches) {
  // Another cell may have spent the last video since this one was drawn.
  if (watches <= 0 || WatchesLeft() <= 0) {
    Refresh(WatchesLeft());
    return;
  }
  const qv::Ref<ShopCell> self(this);
  ADScript::Instance()->ShowRewardAD([self, coins](bool watched) {
    if (self) self->OnVideoEnd(watched, coins);
  });
}

void ShopCell::OnVideoEnd(bool watched, int coins) {
  if (!watched) {
    DebugManager::Instance()->Log("读取广告失败");
    return;
  }
  GameDataManager& data = *GameDataManager::Instance();
  if (data.m_WatchAdGetMoneyTimes > 0) {
    data.WatchAdGetMoney();
    data.AddMoney(coins, "a video on the coin page");
  } else {
    DebugManager::Instance()->LogError("ShopCell.OnVideoEnd no video left to pay; no coins added");
  }
  if (PurchasePanel* page = PageOf(gameObject())) {
    page->Refresh();
  } else {
    Refresh(data.m_WatchAdGetMoneyTimes);
  }
}
