#include "platform/backends/web/CanvasText.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

// Lays the text out on a 2D canvas with the page's copy of the game's font (CanvasText.js
// loads it before the game starts) and keeps the pixels for fs_text_copy; returns width << 16 |
// height, 0 when nothing is drawn. Lines are spaced and placed on their baseline by the font's
// own metrics (DejaVu Sans Bold: ascent 0.928 em, line 1.164 em), as the desktop's font library
// does.
EM_JS(int, fs_text_draw, (const char* text, int pixelSize, int align), {
    const lines = UTF8ToString(text).split('\n');
    const canvas = Module.fsTextCanvas || (Module.fsTextCanvas = document.createElement('canvas'));
    const context = canvas.getContext('2d', {willReadFrequently : true});
    const font = 'bold ' + pixelSize + 'px "Forge Sans", "DejaVu Sans", sans-serif';
    context.font = font;
    const widths = lines.map(function(line) { return Math.ceil(context.measureText(line).width); });
    const width = Math.min(Math.max(0, ... widths), 32767);
    const lineHeight = Math.ceil(pixelSize * 1.164);
    const height = Math.min(lineHeight * lines.length, 32767);
    if (width <= 0 || height <= 0) return 0;
    canvas.width = width;
    canvas.height = height;
    context.font = font;
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    const ascent = Math.round(pixelSize * 0.928);
    lines.forEach(function(line, i) {
        const x = align == 0   ? 0
                  : align == 2 ? width - widths[i]
                               : Math.floor((width - widths[i]) / 2);
        context.fillText(line, x, i * lineHeight + ascent);
    });
    Module.fsTextPixels = context.getImageData(0, 0, width, height).data;
    return (width << 16) | height;
});

EM_JS(void, fs_text_copy, (uint8_t * out), {
    HEAPU8.set(Module.fsTextPixels, out);
    Module.fsTextPixels = null;
});

namespace platform::web {

namespace {

// The page holds the font; nothing is opened here.
class CanvasText final : public TextRasterizer {
  public:
    bool Render(std::string_view text, int pixelSize, UiTextAlign align,
                TextImage& image) override {
        if (text.empty()) return false;
        const std::string line(text);
        const int size = fs_text_draw(line.c_str(), pixelSize, static_cast<int>(align));
        if (size == 0) return false;
        image.width = size >> 16;
        image.height = size & 0xFFFF;
        image.rgba.resize(static_cast<std::size_t>(image.width) *
                          static_cast<std::size_t>(image.height) * 4);
        fs_text_copy(image.rgba.data());
        return true;
    }
};

}  // namespace

std::unique_ptr<TextRasterizer> OpenCanvasText() {
    return std::make_unique<CanvasText>();
}

}  // namespace platform::web
