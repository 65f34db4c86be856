/*
 * Draws UTF-8 text into a block of white RGBA pixels with SDL2_ttf. Render splits the text at line
 * breaks, renders the lines to separate surfaces, and copies these into one image as wide as the
 * widest line. Fonts are opened on the first request for a size and held until destruction.
 */
#include "platform/backends/sdl/SdlText.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform::sdl {

namespace {

// The game's font first, then the system's copies of it.
const char* const kFontPaths[] = {
    "assets/fonts/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// SDL2_ttf's fonts, opened by size as texts ask for them.
class TtfText final : public TextRasterizer {
  public:
    TtfText() {
        ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ready_) Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
    }
    ~TtfText() override {
        // Fonts have to be closed while SDL2_ttf is still running, hence before TTF_Quit. A null
        // entry marks a size that could not be opened.
        for (auto& [size, font] : bySize_) {
            if (font) TTF_CloseFont(font);
        }
        if (ready_) TTF_Quit();
    }
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;

    bool Render(std::string_view text, int pixelSize, UiTextAlign align, TextImage& image) override;

  private:
    TTF_Font* Font(int pixelSize) {
        auto it = bySize_.find(pixelSize);
        if (it != bySize_.end()) return it->second;
        TTF_Font* font = nullptr;
        for (const char* path : kFontPaths) {
            font = TTF_OpenFont(path, pixelSize);
            if (font) break;
        }
        if (!font && !warned_) {
            warned_ = true;
            Log::Error(
                "no DejaVu font found (assets/fonts or /usr/share/fonts): texts are not drawn");
        }
        // A failed size is stored as null too, so the paths are not tried again for it on later
        // texts.
        bySize_[pixelSize] = font;
        return font;
    }

    bool ready_ = false;
    bool warned_ = false;
    std::map<int, TTF_Font*> bySize_;
};

bool TtfText::Render(std::string_view text, int pixelSize, UiTextAlign align, TextImage& image) {
    if (!ready_ || text.empty()) return false;
    TTF_Font* font = Font(pixelSize);
    if (!font) return false;
    std::vector<SDL_Surface*> lines;
    int width = 0;
    const int lineHeight = TTF_FontLineSkip(font);
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing break gives a last empty line: "a\n"
    // yields "a" and "". Without a break, end is text.size() and the next start lies past it,
    // which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        SDL_Surface* surface = nullptr;
        if (!line.empty()) {
            SDL_Surface* rendered =
                TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (rendered) {
                // On a little-endian machine this format lies in memory as R, G, B, A bytes, the
                // order the image holds. A failed conversion gives null, which is then treated as
                // an empty line.
                surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
                SDL_FreeSurface(rendered);
            }
        }
        if (surface) width = std::max(width, surface->w);
        lines.push_back(surface);
        start = end + 1;
    }
    const int height = lineHeight * static_cast<int>(lines.size());
    // A text of nothing but breaks has width 0: the image is left untouched and the result is
    // false.
    const bool any = width > 0 && height > 0;
    if (any) {
        std::vector<uint8_t>& rgba = image.rgba;
        image.width = width;
        image.height = height;
        // The zero fill leaves empty lines and the space beside short ones transparent.
        rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SDL_Surface* s = lines[i];
            if (!s) continue;
            const int x0 = align == UiTextAlign::Left    ? 0
                           : align == UiTextAlign::Right ? width - s->w
                                                         : (width - s->w) / 2;
            const int y0 = static_cast<int>(i) * lineHeight;
            // If a surface is taller than the line skip, its rows past the image's end are cut.
            for (int y = 0; y < s->h && y0 + y < height; ++y) {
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

}  // namespace

std::unique_ptr<TextRasterizer> OpenTextRasterizer() {
    return std::make_unique<TtfText>();
}

}  // namespace platform::sdl
