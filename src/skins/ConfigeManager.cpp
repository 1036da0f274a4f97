/*
 * Looks up skins and their pictures through an index built from the catalogue. Init must run
 * first: until then the index is empty and a lookup by skin finds nothing. Pictures are loaded
 * from resources on demand, and those found for block values are kept in the skin's entry.
 */
#include "skins/ConfigeManager.h"

#include <string>

#include "core/DebugManager.h"
#include "platform/Engine.h"

void ConfigeManager::Init() {
  m_ConfigDic.clear();
  for (size_t i = 0; i < m_ConfigList.size(); ++i) {
    const SkinInfo& info = m_ConfigList[i];
    // emplace leaves an existing key alone, so with NEON at index 2 and again at 5 the map keeps
    // 2.
    if (!m_ConfigDic.emplace(info.m_Type, i).second) {
      DebugManager::Instance()->LogError("ConfigeManager.Init skin listed twice, the first entry is used: " +
                                         std::string(SkinTypeName(info.m_Type)));
    }
  }
  if (!m_ConfigDic.contains(SkinType::Wooden)) {
    DebugManager::Instance()->LogError("ConfigeManager.Init the catalogue has no Wooden skin");
  }
}

const SkinInfo* ConfigeManager::Find(SkinType type) const {
  const auto found = m_ConfigDic.find(type);
  // The bounds check covers a list that became shorter after Init, when a stored index may lie
  // past its end.
  return found == m_ConfigDic.end() || found->second >= m_ConfigList.size() ? nullptr : &m_ConfigList[found->second];
}

SkinInfo* ConfigeManager::Find(SkinType type) {
  return const_cast<SkinInfo*>(static_cast<const ConfigeManager&>(*this).Find(type));
}

qv::SpritePtr ConfigeManager::GetValueIcon(SkinType current, int value) {
  SkinInfo* skin = Find(current);
  if (!skin) {
    DebugManager::Instance()->LogError("ConfigeManager.GetValueIcon error unkown type: " +
                                       std::string(SkinTypeName(current)));
    return nullptr;
  }
  if (qv::SpritePtr cached = skin->GetValueIcon(value)) return cached;
  qv::Resources& resources = engine().resources();
  const std::string number = std::to_string(value);
  qv::SpritePtr sprite = resources.LoadSprite(SkinPicturePath(skin->m_Type, number));
  // For value 8, a NEON entry falling back to DAY tries UI/NEON/8, then UI/DAY/8. A miss in both
  // is not cached, so the next call tries and reports again.
  if (!sprite) sprite = resources.LoadSprite(SkinPicturePath(skin->m_DefType, number));
  if (!sprite) {
    DebugManager::Instance()->LogError("ConfigeManager.GetValueIcon error DefType have not icon of num being" + number);
    return nullptr;
  }
  skin->AddIcon(value, sprite);
  return sprite;
}

qv::SpritePtr ConfigeManager::GetSpriteByName(SkinType current, const std::string& name) {
  SkinInfo* skin = Find(current);
  return skin ? skin->GetSpriteByName(engine().resources(), name) : nullptr;
}

qv::SpritePtr ConfigeManager::GetMissionTypeSprite(int missionType) {
  return engine().resources().LoadSprite("ui/MissionType/type" + std::to_string(missionType));
}
