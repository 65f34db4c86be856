/*
 * Turns the interface's collected graphics into screen-pixel draw items. PaintUi lets the UiModule
 * fill the scratch list, then appends one UiDraw per visible graphic in that order. Each starts as
 * a plain rectangle, and the graphic's own type then refines it into text or, through PaintImage,
 * a sprite shape. The results borrow text and pixels from the graphics instead of copying them, so
 * those must stay alive and unchanged until the list is drawn. PaintUi doesn't clear the output,
 * so the caller decides when a new list begins.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Refines d in place. An image without a sprite leaves it as it came: a rectangle in the item's
// colour.
void PaintImage(const Image& image, const UiDrawItem& item, UiDraw& d) {
    const Sprite* sprite = image.sprite.get();
    if (!sprite) return;
    switch (sprite->shape) {
        case SpriteShape::Rect:
            d.color *= sprite->color;
            break;
        case SpriteShape::RoundedRect:
            d.shape = UiShape::RoundedRect;
            d.color *= sprite->color;
            // Sprite units become pixels here: a radius of 8 at 1.5 pixels per unit gives 12.
            d.cornerRadius = sprite->cornerRadius * item.pixelsPerUnit;
            break;
        case SpriteShape::Circle:
            d.shape = UiShape::Circle;
            d.color *= sprite->color;
            break;
        // Four bytes per pixel are expected, so a 64 by 32 sprite must hold 8192. The sizes are
        // widened before multiplying so that the product can't overflow an int.
        case SpriteShape::Pixels:
            // A buffer that does not match its size is drawn as a plain rectangle.
            if (sprite->pixelWidth <= 0 || sprite->pixelHeight <= 0 ||
                sprite->Pixels().size() != static_cast<std::size_t>(sprite->pixelWidth) *
                                               static_cast<std::size_t>(sprite->pixelHeight) * 4) {
                break;
            }
            d.shape = UiShape::Image;
            d.pixels = sprite->Pixels().data();
            d.pixelWidth = sprite->pixelWidth;
            d.pixelHeight = sprite->pixelHeight;
            d.imageId = sprite->id;
            if (image.type == ImageType::Filled) {
                // A fill of 0.25 shows u from 0 to 0.25 when horizontal, otherwise v from 0.75 to
                // 1, the bottom quarter. Amounts outside 0..1 are clamped.
                const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
                if (image.fillMethod == FillMethod::Horizontal) {
                    d.uvMax.x = fill;
                } else {
                    d.uvMin.y = 1.0f - fill;  // rows run top first; the fill grows from the bottom
                }
            }
            break;
    }
}

}  // namespace

void PaintUi(UiModule& ui, std::vector<UiDrawItem>& scratch, UiDrawList& out) {
    scratch.clear();
    ui.CollectDrawList(scratch);
    for (const UiDrawItem& item : scratch) {
        if (item.color.a <= 0.0f) continue;
        // The graphic's own rectangle, turned as its corners are.
        const Vector2 across = item.corners[3] - item.corners[0];
        // Corner 1 lies up from corner 0, corner 3 across from it and corner 2 opposite, so the
        // middle of the diagonal from 0 to 2 is the centre at any angle.
        const Vector2 up = item.corners[1] - item.corners[0];
        const Vector2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
        // Edge lengths don't change with turning, so they give the unturned size. Corner 0 at
        // (225, 25) with across (0, 200) and up (-50, 0) gives centre (200, 125), half (100, 25),
        // a rectangle from (100, 100) to (300, 150) and a rotation of pi/2.
        const Vector2 half = Vector2(glm::length(across), glm::length(up)) * 0.5f;
        // This reference points into the vector and holds only until the next Add, so it must not
        // outlive the loop pass.
        UiDraw& d = out.Add(UiShape::Rect, centre - half, centre + half, item.color);
        if (across.y != 0.0f) d.rotation = std::atan2(across.y, across.x);
        d.clipped = item.clipped;
        d.clipMin = item.clipRect.Min();
        d.clipMax = item.clipRect.Max();
        if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            if (text->text.empty()) {
                // Takes back the item just added; d dangles from here on, hence the continue.
                out.items.pop_back();
                continue;
            }
            d.shape = UiShape::Text;
            d.text = text->text;
            d.fontSize = text->fontSize * item.pixelsPerUnit;
            d.align = text->alignment == TextAlignment::Left    ? UiTextAlign::Left
                      : text->alignment == TextAlignment::Right ? UiTextAlign::Right
                                                                : UiTextAlign::Center;
        } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            PaintImage(*image, item, d);
        }
    }
}

}  // namespace platform
