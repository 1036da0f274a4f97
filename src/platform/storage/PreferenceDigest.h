#pragma once

#include <string>

#include "platform/storage/PreferenceStore.h"

namespace qv {

// A fingerprint of everything a store holds: 16 hex digits that differ when
// any key, type or value differs (FNV-1a over the sorted contents, a float by
// its bits). Two stores with the same contents give the same digest however
// they were written.
std::string ContentDigest(const PreferenceStore& store);

}  // namespace qv
