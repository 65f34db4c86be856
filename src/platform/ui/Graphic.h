#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

// Something drawn in its object's rect: the base of images and text labels.
class Graphic : public Component {
  public:
    Color color{1.0f};
    // Whether the pointer can hit this graphic (and the handlers on it and above it).
    bool raycastTarget = true;

    // Multiplier set by a widget's state look (a disabled button's tint); the renderer draws
    // color × tint.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color DrawColor() const { return color * tint_; }

    RectTransform* Rect() const;

    void Awake() override;

  private:
    Color tint_{1.0f};
};

}  // namespace platform
