#pragma once

#include <map>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "skins/SkinType.h"
#include "ui/GameShow.h"
#include "ui/Skin.h"

// The skin store: one item a skin of the catalogue, in catalogue order, each
// with its store picture, its price and its buy or use button. The items are
// made once at start-up from the item template and updated in place; buying
// and putting a skin on are the items' own (Skin). The store rises from
// below the screen with an overshoot and drops back out, and the further the
// list was scrolled, the longer its way out.
class StorePanel : public GameShow {
 public:
  qv::Ref<qv::GameObject> m_SkinRoot;            // the scrolling content that holds the items
  std::string m_Skin = "Prefabs/SkinItem";       // the item template
  std::map<SkinType, qv::Ref<Skin>> m_SkinList;  // the items made, one a catalogue entry

  // Where the items stand in m_SkinRoot: m_Rows rows, filled top to bottom,
  // then column by column; m_FirstItem is the centre of the first item,
  // m_ItemSpacing the step to the next column (x) and row (y, downwards).
  int m_Rows = 2;
  qv::Vec2 m_FirstItem{170, 230};
  qv::Vec2 m_ItemSpacing{320, 470};
  qv::Ref<qv::ScrollRect> m_Scroll;  // sideways scrolling of m_SkinRoot
  qv::Ref<qv::Text> m_Money;         // the coin balance, kept current while shown

  // Hidden; then makes and initialises one item a catalogue entry.
  void Init() override;
  void Open(Action callBack, float delay) override;
  void Close(Action callBack, float delay) override;
  // Every item shows whether the player owns its skin now, and the skin on
  // says so on its use button.
  void Refresh() override;

  // Where the first move item starts an entrance and ends an exit.
  static constexpr qv::Vec2 kHiddenBelow{0, -1000};
  static constexpr float kExitDrop = 568;
  static constexpr qv::Vec2 ExitPosition(float listY) { return {0, -kExitDrop - listY}; }

 protected:
  void OnFrame() override { ShowBalance(); }

 private:
  void PlaceItems();
  void ShowBalance();
  // The use button's label: "In use" for the skin on, "Use" for the others.
  static void MarkInUse(const Skin& item, bool inUse);
  static constexpr const char* kUseKey = "store.use";
  static constexpr const char* kInUseKey = "store.in_use";
  // The first move item: shown at the origin, hidden at `hidden`.
  void SetSlide(qv::Vec2 hidden);
};
