#pragma once

#include <string>

namespace qv {
class PreferenceStore;
class Resources;
}  // namespace qv

// The picture the game opens on: the background of the skin the player last
// put on (Wooden's when that skin has none, or the stored name is no skin),
// read straight from the preferences, before the scene that knows the skins
// is built. A stored skin the player does not own (only a hand-edited file)
// shows for the launch frame alone; the scene then puts Wooden on. Only
// reads what it is given, so it may run on the thread that opens the
// preference file.
std::string LaunchPicturePath(const qv::PreferenceStore& prefs, const qv::Resources& resources);
