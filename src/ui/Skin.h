#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/SkinType.h"

// One skin of the catalogue as an item of the skin store: its picture, and
// either the use button (owned) or the buy button with its price, with a
// badge while the player can afford it. The store makes one per catalogue
// entry from a template and initialises it; its buttons are bound to
// "Skin.UseSkin()" and "Skin.UnlockSkin()", which act on the item whose
// button was pressed.
class Skin : public qv::Component {
 public:
  qv::Ref<qv::Image> m_Image;     // the skin's store picture
  qv::Ref<qv::Image> m_UseBtn;    // the use button
  qv::Ref<qv::GameObject> m_Use;  // shown when the skin is owned
  // Shown when it is not: the buy button (its image the use icon) with the price.
  qv::Ref<qv::GameObject> m_Unlock;
  qv::Ref<qv::Text> m_Price;
  SkinType m_Type = SkinType::DAY;
  qv::Ref<qv::GameObject> m_Red;  // the player can afford this skin
  qv::Ref<qv::Text> m_UseText;    // the use button's label, in the skin's colour
  int m_SkinPrice = 0;

  void Init(qv::SpritePtr image, qv::SpritePtr useBtnIcon, SkinType type, int skinPrice, const std::string& hexcolor,
            bool unlock);
  // Owned (unlock) or not: the use button or the buy group, and the badge.
  void SkinState(bool unlock);
  // The use button: puts the skin on (the store closes).
  void UseSkin();
  // The buy button: pays and puts the skin on, or says the coins are short.
  void UnlockSkin();
  SkinType Type() const { return m_Type; }

  // The pictures that show this item's own skin whatever skin is on: the
  // store picture and the two button icons. The skin switch leaves them be.
  bool ShowsOwnSkin(const qv::Image& image) const;

 private:
  qv::Image* BuyImage() const;
};


