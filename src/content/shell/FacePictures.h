#pragma once

#include "platform/ui/Sprite.h"

// The drawn parts of the level-end faces, white on clear, to be tinted by their images.
namespace content::faces {

// A mouth curving up, its corners high: a smile.
platform::SpritePtr Smile();
// A mouth curving down, its corners low: a frown.
platform::SpritePtr Frown();
// A wide open laugh: the lower half of a disc.
platform::SpritePtr Grin();
// A closed eye curving up, as a laughing face squeezes it.
platform::SpritePtr LaughingEye();

}  // namespace content::faces
