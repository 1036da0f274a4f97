#pragma once

#include <map>
#include <string>

#include "platform/render/Sprite.h"
#include "skins/SkinType.h"

namespace qv {
class Resources;
}

// One entry of the skin catalogue, set up in the scene, with the pictures of
// the skin cached as they are first asked for.
class SkinInfo {
 public:
  SkinType m_Type = SkinType::DAY;
  // The skin whose pictures stand in for the ones this skin lacks.
  SkinType m_DefType = SkinType::DAY;
  // Coins; 0 means owned from the start.
  int m_Price = 0;
  qv::SpritePtr m_StoreTexture;
  qv::SpritePtr m_StoreUseIcon;
  // HTML colour of the store item's use label.
  std::string m_hexcolor;
  // Caches, filled on first use and never emptied.
  std::map<int, qv::SpritePtr> m_ValueImageDic;
  std::map<std::string, qv::SpritePtr> m_SpriteList;

  SkinType Type() const { return m_Type; }
  SkinType DefType() const { return m_DefType; }
  int Price() const { return m_Price; }
  const qv::SpritePtr& StorTexture() const { return m_StoreTexture; }
  const qv::SpritePtr& StoreUseIcon() const { return m_StoreUseIcon; }
  const std::string& Hexcolor() const { return m_hexcolor; }

  // The cached picture of a block value, or none.
  qv::SpritePtr GetValueIcon(int value) const;
  void AddIcon(int value, qv::SpritePtr sprite) { m_ValueImageDic[value] = std::move(sprite); }
  // The interface picture of that name in this skin, else in the fallback
  // skin; cached once found, none (and not cached) when neither has it.
  qv::SpritePtr GetSpriteByName(qv::Resources& resources, const std::string& name);
};

// "UI/{skin}/{name}": the resource path of a picture of a skin.
std::string SkinPicturePath(SkinType skin, std::string_view name);
