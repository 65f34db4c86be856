#pragma once

#include "platform/core/Component.h"

namespace platform {

// Keeps its rect, the child of a rect that covers the screen (a canvas), over the part of the
// screen the safe-area insets leave free (Screen::SafeAreaInsets), so the controls laid out inside
// it clear a notch and a home bar.
class SafeArea final : public Component {
  public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};

}  // namespace platform
