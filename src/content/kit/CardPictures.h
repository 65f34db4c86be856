#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace content {

// The cards' pictures, drawn here: a bold emblem in the card's colour on a dark round field.
bool IsCardPictureShape(std::string_view shape);
// The shapes' names, for messages.
std::string_view CardPictureShapes();
platform::SpritePtr CardPicture(std::string_view shape, platform::Color color);

// A rarity's mark on a frame: rarity + 1 diamonds in a row, so rarity reads without colour.
platform::SpritePtr RarityMark(int rarity);

}  // namespace content
