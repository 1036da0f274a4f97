#pragma once

#include "platform/render/Sprite.h"

// The picture of a block value (-1: the bonus brick) in the skin the player
// has on; none when the catalogue has no picture for it.
qv::SpritePtr ValueIcon(int value);
