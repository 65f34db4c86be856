#pragma once

#include <memory>

#include "platform/render/TextRasterizer.h"

namespace platform::sdl {

// Texts drawn with SDL2_ttf in DejaVu Sans Bold (assets/fonts or the system's copy). Without a
// font it logs once and draws nothing.
std::unique_ptr<TextRasterizer> OpenTextRasterizer();

}  // namespace platform::sdl
