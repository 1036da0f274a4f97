#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"
#include "ui/ShopCell.h"

// The coin page: the balance, and the cells that pay coins for a rewarded
// video. The cells are made at start-up from the cell template, one an
// amount of m_CellCoins, under Content; the page refreshes every frame while
// it is shown, so the balance and the videos left are always current.
class PurchasePanel : public GameShow {
 public:
  qv::Ref<qv::Text> MoneyText;      // the page's own balance
  qv::Ref<qv::Text> HomeMoneyText;  // balances elsewhere that follow it
  qv::Ref<qv::Text> GameMoneyText;
  qv::Ref<qv::GameObject> Content;  // holds the cells
  std::string CellPrefab = "Prefabs/ShopCell";
  std::vector<int> m_CellCoins{25};  // the coins each cell's video pays, one a cell
  float m_CellSpacing = 200;         // from one cell to the next, downwards

  // Hidden; then the cells.
  void Init() override;
  // The balances and every cell's videos left.
  void Refresh() override;
  void OnClickClose();
  // The page's own video button: the game flow's video offer.
  void OnClickWatchVedio();
  void continueClose() {}

  // One more cell under Content, below the others, paying `coins` a video.
  ShopCell* MakeCell(int coins);
  const std::vector<qv::Ref<ShopCell>>& Cells() const { return m_Cells; }

 protected:
  void OnFrame() override;

 private:
  std::vector<qv::Ref<ShopCell>> m_Cells;
};
