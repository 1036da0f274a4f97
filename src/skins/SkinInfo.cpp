/*
 * Looks up a skin's cached pictures and builds the paths they are loaded from.
 */
#include "skins/SkinInfo.h"

#include "platform/resources/Resources.h"

qv::SpritePtr SkinInfo::GetValueIcon(int value) const {
  const auto found = m_ValueImageDic.find(value);
  return found == m_ValueImageDic.end() ? nullptr : found->second;
}

qv::SpritePtr SkinInfo::GetSpriteByName(qv::Resources& resources, const std::string& name) {
  if (const auto found = m_SpriteList.find(name); found != m_SpriteList.end()) return found->second;
  qv::SpritePtr sprite = resources.LoadSprite(SkinPicturePath(m_Type, name));
  if (!sprite) sprite = resources.LoadSprite(SkinPicturePath(m_DefType, name));
  // A fallback picture is kept under the same name, so later calls skip both loads.
  if (sprite) m_SpriteList[name] = sprite;
  return sprite;
}

std::string SkinPicturePath(SkinType skin, std::string_view name) {
  // NIGHT and "bg" give "UI/NIGHT/bg"; an undeclared skin leaves the middle part empty.
  return "UI/" + std::string(SkinTypeName(skin)) + "/" + std::string(name);
}
