#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/UiDrawList.h"

namespace platform {

// A text's pixels: white, the glyphs' coverage in alpha, RGBA rows top first.
struct TextImage {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
};

// Lays a text out in the game's font and turns it into pixels; implemented by the platform's
// backend (a font library on the desktop, the page's 2D canvas in the browser).
class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // One line per '\n', each placed by `align` within the widest, spaced by the font's line
    // height. False (the image untouched) when the text draws no pixel or no font can be had.
    virtual bool Render(std::string_view text, int pixelSize, UiTextAlign align,
                        TextImage& image) = 0;
};

}  // namespace platform
