#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// A text label, laid out in its rect (one line per '\n', vertically centred).
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;  // canvas units
    TextAlignment alignment = TextAlignment::Center;
};

}  // namespace platform
