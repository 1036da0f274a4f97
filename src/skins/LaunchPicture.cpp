/*
 * Picks the launch background straight from the stored skin name, without the catalogue, so a
 * skin's own m_DefType is not consulted and Wooden stands in.
 */
#include "skins/LaunchPicture.h"

#include "data/StoredKeys.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferenceStore.h"
#include "skins/SkinInfo.h"
#include "skins/SkinType.h"

qv::SpritePtr LaunchPicture(const qv::PreferenceStore& prefs, qv::Resources& resources) {
  constexpr std::string_view kBackground = "bg";
  const auto stored = SkinTypeFromName(prefs.GetString(StoredKeys::C_USESKIN));
  // Wooden is left to the last line, so its path is not tried twice.
  if (stored && *stored != SkinType::Wooden) {
    if (qv::SpritePtr own = resources.LoadSprite(SkinPicturePath(*stored, kBackground))) return own;
  }
  return resources.LoadSprite(SkinPicturePath(SkinType::Wooden, kBackground));
}
