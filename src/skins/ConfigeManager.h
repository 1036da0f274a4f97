#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/render/Sprite.h"
#include "skins/SkinInfo.h"

// The skin catalogue (set in the scene, in store order) and the pictures of
// the current skin: block values, interface pictures, mission icons.
class ConfigeManager : public Toolkit::MonoSingleton<ConfigeManager> {
 public:
  std::vector<SkinInfo> m_ConfigList;
  // Type → the index of its entry in m_ConfigList (the first entry of a type
  // wins; an index, so that a copied manager still points into its own list).
  // Built by Init; m_ConfigList must not change afterwards.
  std::map<SkinType, size_t> m_ConfigDic;

  // Indexes the catalogue and reports entries that break its rules.
  void Init() override;
  const std::vector<SkinInfo>& Config() const { return m_ConfigList; }
  // The catalogue entry of a skin; none when the catalogue lacks it.
  SkinInfo* Find(SkinType type);
  const SkinInfo* Find(SkinType type) const;

  // The picture of a block value in the current skin (else in its fallback
  // skin), cached in the current skin's entry.
  qv::SpritePtr GetValueIcon(int value);
  // The current skin's replacement for an interface picture; none when the
  // skin has no such picture or is not in the catalogue.
  qv::SpritePtr GetSpriteByName(const std::string& name);
  // "ui/MissionType/type{n}", loaded on every call.
  qv::SpritePtr GetMissionTypeSprite(int missionType);

  // Captures the screen at the end of this frame, keeps the picture and its
  // file, then runs the action; the action runs once, even when the capture
  // fails.
  void CaptureScreenshot(std::function<void()> action);
};
