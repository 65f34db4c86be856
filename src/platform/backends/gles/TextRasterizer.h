#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/render/UiDrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::gles {

// Turns a text into white RGBA pixels (rows top first) with the game's font, one line per '\n'.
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
    TTF_Font* Font(int pixelSize);

    bool ready_ = false;
    bool warned_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace platform::gles
