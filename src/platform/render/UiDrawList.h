#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class UiShape { Rect, RoundedRect, Circle, Image, Text };
enum class UiTextAlign { Left, Center, Right };

// One interface element in screen pixels (origin bottom left, y up), drawn in list order.
struct UiDraw {
    UiShape shape = UiShape::Rect;
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Color color{1.0f};
    // Radians counter-clockwise about the rectangle's centre; min and max are the rectangle
    // before it turns.
    float rotation = 0.0f;
    float cornerRadius = 0.0f;  // RoundedRect, pixels
    // Image, and a Text's rasterised pixels: RGBA rows top first, alive for the frame; imageId
    // changes when the pixels do (pictures and texts are numbered apart). A text without pixels
    // is not drawn.
    const uint8_t* pixels = nullptr;
    int pixelWidth = 0;
    int pixelHeight = 0;
    uint64_t imageId = 0;
    Vector2 uvMin{0.0f};  // the part of the picture shown (a filled image shows part of it)
    Vector2 uvMax{1.0f};
    // Text: its pixels placed in the rectangle by the alignment, vertically centred.
    std::string_view text;
    float fontSize = 24.0f;  // pixels
    UiTextAlign align = UiTextAlign::Center;
    // Pixels outside the clip rectangle are not drawn (a scroll view's viewport).
    bool clipped = false;
    Vector2 clipMin{0.0f};
    Vector2 clipMax{0.0f};
};

struct UiDrawList {
    std::vector<UiDraw> items;

    void Clear() { items.clear(); }
    UiDraw& Add(UiShape shape, Vector2 min, Vector2 max, Color color) {
        UiDraw& d = items.emplace_back();
        d.shape = shape;
        d.min = min;
        d.max = max;
        d.color = color;
        return d;
    }
};

}  // namespace platform
