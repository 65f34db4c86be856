#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// How a sprite is drawn: a flat shape, or a picture of RGBA pixels.
enum class SpriteShape { Rect, RoundedRect, Circle, Pixels };

// A picture as plain data; images share it. The renderer draws it stretched over the image's
// rectangle and multiplied by the image's colour.
struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    Vector2 size{100.0f, 100.0f};  // natural size in canvas units
    float cornerRadius = 0.0f;     // RoundedRect, canvas units; kept when the image stretches
    Color color{1.0f};             // the shape's own colour (Rect, RoundedRect, Circle)
    int pixelWidth = 0;            // Pixels
    int pixelHeight = 0;
    uint64_t id = 0;  // unique per sprite, for the renderer's texture cache
    // Pixels: makes them; run once, the first time they are asked for, so that a run that draws
    // nothing never paints its icons.
    std::function<std::vector<uint8_t>()> paint;

    // RGBA, rows top first (Pixels).
    const std::vector<uint8_t>& Pixels() const;

    static std::shared_ptr<const Sprite> Rect(Vector2 size, Color color = Color(1.0f));
    static std::shared_ptr<const Sprite> RoundedRect(Vector2 size, float cornerRadius,
                                                     Color color = Color(1.0f));
    static std::shared_ptr<const Sprite> Circle(float diameter, Color color = Color(1.0f));
    // A generated picture; a pixel buffer that does not match the size gives a plain rectangle
    // and one error line naming the sprite.
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height,
                                                    std::vector<uint8_t> rgba);
    // A generated picture whose width × height RGBA pixels `paint` makes the first time they are
    // asked for: a scene that draws nothing never paints it.
    static std::shared_ptr<const Sprite> Painted(std::string name, int width, int height,
                                                 std::function<std::vector<uint8_t>()> paint);

    // Icons drawn at `size` canvas units square (pixels at 2 per unit, at most 256).
    static std::shared_ptr<const Sprite> Coin(float size);
    static std::shared_ptr<const Sprite> Hand(float size);   // pointing up
    static std::shared_ptr<const Sprite> Arrow(float size);  // pointing up
    static std::shared_ptr<const Sprite> SpeakerOn(float size);
    static std::shared_ptr<const Sprite> SpeakerOff(float size);
    static std::shared_ptr<const Sprite> Check(float size);

  private:
    mutable std::vector<uint8_t> pixels_;
    mutable bool painted_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A layer of a drawn picture: where `distance` (signed, over the unit square, y up) is below 0 it
// paints `color` over the layers below, with an edge one pixel soft.
struct SpriteLayer {
    std::function<float(Vector2)> distance;
    Color color;
};
// The layers as n by n RGBA pixels, rows top first.
std::vector<uint8_t> PaintLayers(int n, const std::vector<SpriteLayer>& layers);

}  // namespace platform
