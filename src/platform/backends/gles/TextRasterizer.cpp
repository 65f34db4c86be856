/*
 * Draws multi-line UTF-8 text into a single RGBA pixel block. Render takes a font for the
 * requested size, turns each non-empty line into its own SDL surface, sizes the block from the
 * widest line and the line count, and copies the surfaces in with the requested alignment. Fonts
 * are cached by pixel size for the life of the rasterizer.
 */
#include "platform/backends/gles/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/core/Log.h"

namespace platform::gles {

namespace {

// The game's font first, then the system's copies of it.
const char* const kFontPaths[] = {
    "assets/fonts/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

struct TextRasterizer::Fonts {
    Fonts() {
        ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ready) Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
    }
    ~Fonts() {
        // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit. Null
        // entries are sizes for which no font opened.
        for (auto& [size, font] : bySize) {
            if (font) TTF_CloseFont(font);
        }
        if (ready) TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* Font(int pixelSize) {
        auto it = bySize.find(pixelSize);
        if (it != bySize.end()) return it->second;
        TTF_Font* font = nullptr;
        for (const char* path : kFontPaths) {
            font = TTF_OpenFont(path, pixelSize);
            if (font) break;
        }
        if (!font && !warned) {
            warned = true;
            Log::Error(
                "no DejaVu font found (assets/fonts or /usr/share/fonts): texts are not drawn");
        }
        // A failed lookup is stored as null too, so the same size does not search the disk again.
        bySize[pixelSize] = font;
        return font;
    }

    bool ready = false;
    bool warned = false;
    std::map<int, TTF_Font*> bySize;
};

TextRasterizer::TextRasterizer() : fonts_(std::make_unique<Fonts>()) {}

TextRasterizer::~TextRasterizer() = default;

bool TextRasterizer::Render(std::string_view text, int pixelSize, UiTextAlign align,
                            std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!fonts_->ready || text.empty()) return false;
    TTF_Font* font = fonts_->Font(std::clamp(pixelSize, 4, 256));
    if (!font) return false;
    std::vector<SDL_Surface*> lines;
    width = 0;
    const int lineHeight = TTF_FontLineSkip(font);
    std::size_t start = 0;
    // The comparison includes the end of the text so that a trailing newline adds an empty line:
    // "a\n" gives the lines "a" and "".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        SDL_Surface* surface = nullptr;
        if (!line.empty()) {
            SDL_Surface* rendered =
                TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (rendered) {
                surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
                SDL_FreeSurface(rendered);
            }
        }
        if (surface) width = std::max(width, surface->w);
        // Null is kept for an empty or failed line, so it still takes up its height in the block.
        lines.push_back(surface);
        start = end + 1;
    }
    height = lineHeight * static_cast<int>(lines.size());
    // A text made only of newlines has no width, so the result is false and rgba keeps its old
    // contents.
    const bool any = width > 0 && height > 0;
    if (any) {
        rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SDL_Surface* s = lines[i];
            if (!s) continue;
            const int x0 = align == UiTextAlign::Left    ? 0
                           : align == UiTextAlign::Right ? width - s->w
                                                         : (width - s->w) / 2;
            const int y0 = static_cast<int>(i) * lineHeight;
            for (int y = 0; y < s->h && y0 + y < height; ++y) {
                // Surface rows may be padded, so the source advances by pitch while only the
                // visible pixels are copied.
                const auto* src = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                uint8_t* dst = rgba.data() + (static_cast<std::size_t>(y0 + y) * width + x0) * 4;
                std::memcpy(dst, src, static_cast<std::size_t>(s->w) * 4);
            }
        }
    }
    for (SDL_Surface* s : lines) {
        if (s) SDL_FreeSurface(s);
    }
    return any;
}

}  // namespace platform::gles
