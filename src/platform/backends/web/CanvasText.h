#pragma once

#include <memory>

#include "platform/render/TextRasterizer.h"

namespace platform::web {

// Texts drawn on a 2D canvas of the page in its copy of the game's font (CanvasText.js loads it
// before the game starts; without it the browser's bold sans-serif).
std::unique_ptr<TextRasterizer> OpenCanvasText();

}  // namespace platform::web
