#pragma once

#include <string_view>

#include "platform/ui/Sprite.h"

namespace content {

// The pictures of the stats by their name in the stats table: "sword", "shield", "coin"; none for
// another name.
platform::SpritePtr StatIcon(std::string_view name);
// The diamond of the arena's reward and counter.
platform::SpritePtr DiamondIcon();

}  // namespace content
