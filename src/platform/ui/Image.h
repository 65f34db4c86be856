#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

// A sprite drawn over the rect; no sprite draws a plain rectangle in `color`.
class Image : public Graphic {
  public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    // Filled images show the fraction fillAmount of the rect, from the left (horizontal) or the
    // bottom (vertical).
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;

    // Sizes the rect to the sprite's natural size.
    void SetNativeSize();
};

}  // namespace platform
