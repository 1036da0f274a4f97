/*
 * Turns the stored skin name into a background path, and chooses that path only when its PNG is
 * found.
 */
#include "app/LaunchPicture.h"

#include "data/StoredKeys.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PreferenceStore.h"
#include "skins/SkinInfo.h"
#include "skins/SkinType.h"

std::string LaunchPicturePath(const qv::PreferenceStore& prefs, const qv::Resources& resources) {
  constexpr std::string_view kBackground = "bg";
  if (const auto stored = SkinTypeFromName(prefs.GetString(StoredKeys::C_USESKIN))) {
    std::string own = SkinPicturePath(*stored, kBackground);
    if (resources.Locate(own, {".png"})) return own;
  }
  // Wooden's path goes out without a Locate call.
  return SkinPicturePath(SkinType::Wooden, kBackground);
}
