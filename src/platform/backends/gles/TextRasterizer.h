#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/UiDrawList.h"

namespace platform::gles {

// Turns a text into white RGBA pixels (rows top first) with the game's font, one line per '\n'.
// The desktop draws with SDL2_ttf (TextRasterizer.cpp), the browser with its 2D canvas
// (web/CanvasText.cpp).
class TextRasterizer {
  public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // False (with nothing drawn) when no font could be loaded or the text is empty.
    bool Render(std::string_view text, int pixelSize, UiTextAlign align, std::vector<uint8_t>& rgba,
                int& width, int& height);

  private:
    struct Fonts;  // the platform's open fonts
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform::gles
