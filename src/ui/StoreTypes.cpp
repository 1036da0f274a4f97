/*
 * Ties the store's classes to the text names that scenes and templates use, so that data can
 * create the objects, fill their members and wire their buttons. Types are registered as names
 * paired with member pointers, handlers as names paired with calls. A page handler looks its panel
 * up through the router at each click, so no pointer to a panel is kept here.
 */
#include "ui/StoreTypes.h"

#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/ButtonHandlers.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"
#include "ui/PurchasePanel.h"
#include "ui/ShopCell.h"
#include "ui/StorePanel.h"

namespace {

// The coin page the router holds, when the scene sets one.
PurchasePanel* Page() { return dynamic_cast<PurchasePanel*>(GameUIManager::Instance()->m_Purchase.get()); }

}  // namespace

void RegisterStoreTypes(qv::TypeRegistry& types) {
  // Each string is the key the data uses, so renaming one means changing the data with it.
  types.Register<StorePanel>("StorePanel")
      .Base<GameShow>()
      .Field("m_SkinRoot", &StorePanel::m_SkinRoot)
      .Field("m_Skin", &StorePanel::m_Skin)
      .Field("m_Rows", &StorePanel::m_Rows)
      .Field("m_FirstItem", &StorePanel::m_FirstItem)
      .Field("m_ItemSpacing", &StorePanel::m_ItemSpacing)
      .Field("m_Scroll", &StorePanel::m_Scroll)
      .Field("m_Money", &StorePanel::m_Money);
  types.Register<PurchasePanel>("PurchasePanel")
      .Base<GameShow>()
      .Field("MoneyText", &PurchasePanel::MoneyText)
      .Field("HomeMoneyText", &PurchasePanel::HomeMoneyText)
      .Field("GameMoneyText", &PurchasePanel::GameMoneyText)
      .Field("Content", &PurchasePanel::Content)
      .Field("CellPrefab", &PurchasePanel::CellPrefab)
      .Field("m_CellCoins", &PurchasePanel::m_CellCoins)
      .Field("m_CellSpacing", &PurchasePanel::m_CellSpacing);
  types.Register<ShopCell>("ShopCell")
      .Field("m_GetMoney", &ShopCell::m_GetMoney)
      .Field("m_GetCoin", &ShopCell::m_GetCoin)
      .Field("m_WatchBtn", &ShopCell::m_WatchBtn)
      .Field("m_PriceWatch", &ShopCell::m_PriceWatch);
}

void RegisterStoreHandlers(qv::Handlers& handlers) {
  handlers.Register("GameUIManager.OpenPurchasePanel",
                    [] { GameUIManager::Instance()->OpenPurchasePanel(nullptr, 0); });
  // Page() gives null when the router has no page or holds another type; the click then does
  // nothing.
  handlers.Register("PurchasePanel.OnClickClose", [] {
    if (PurchasePanel* page = Page()) page->OnClickClose();
  });
  handlers.Register("PurchasePanel.OnClickWatchVedio", [] {
    if (PurchasePanel* page = Page()) page->OnClickWatchVedio();
  });
  // Registered by member function, not by object, because each click concerns the cell it came
  // from.
  RegisterItemButton(handlers, "ShopCell.OnClickWatch", &ShopCell::OnClickWatch);
}
