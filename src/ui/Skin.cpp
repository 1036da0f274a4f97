/*
 * Fills one store item and passes its button presses to the game flow with the item's own type and
 * price. Init sets what stays fixed; SkinState can be called again whenever ownership or the
 * balance changes.
 */
#include "ui/Skin.h"

#include <string>

#include "ads/GAEvent.h"
#include "board/tool.h"
#include "data/GameDataManager.h"
#include "ui/GameUIManager.h"

void Skin::Init(qv::SpritePtr image, qv::SpritePtr useBtnIcon, SkinType type, int skinPrice,
                const std::string& hexcolor, bool unlock) {
  if (m_Image) m_Image->sprite = std::move(image);
  m_SkinPrice = skinPrice;
  if (m_Price) m_Price->text = std::to_string(skinPrice);
  m_Type = type;
  if (m_UseBtn) m_UseBtn->sprite = useBtnIcon;
  if (qv::Image* buy = BuyImage()) buy->sprite = useBtnIcon;
  SkinState(unlock);
  if (m_UseText) m_UseText->color = tool::HexcolorTofloat(hexcolor);
}

void Skin::SkinState(bool unlock) {
  if (m_Use) m_Use->SetActive(unlock);
  if (m_Unlock) m_Unlock->SetActive(!unlock);
  // The badge needs both: a skin not yet owned, and one the player data says can be bought.
  if (m_Red) m_Red->SetActive(!unlock && GameDataManager::Instance()->SkinMeetBuyCondition(m_Type));
}

void Skin::UseSkin() {
  GameUIManager::Instance()->Flow().UseSkin(m_Type);
  GAEvent::Instance()->Game_ClikSkin(static_cast<int>(m_Type));
}

void Skin::UnlockSkin() { GameUIManager::Instance()->Flow().UnlockSkin(m_Type, m_SkinPrice); }

// Compares addresses, so an unset picture, being null, matches nothing.
bool Skin::ShowsOwnSkin(const qv::Image& image) const {
  return &image == m_Image.get() || &image == m_UseBtn.get() || &image == BuyImage();
}

qv::Image* Skin::BuyImage() const { return m_Unlock ? m_Unlock->GetComponent<qv::Image>() : nullptr; }
