#pragma once

#include "skins/SkinType.h"

// The developer look: the skin counts as owned for this run (nothing is paid)
// and is applied to the whole scene at once, as the store's use button does.
// Like any selection it is stored only by a save the run makes later. False,
// with an error line, when the catalogue has no such skin.
bool ApplyDeveloperSkin(SkinType type);
