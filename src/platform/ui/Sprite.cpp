/*
 * Builds the sprites that images share: flat shapes, pictures from a given pixel buffer, and icons
 * painted from signed distance functions. An icon is a list of layers, each a distance function
 * and a colour; Icon wraps the list in a paint callback, so PaintLayers runs only when Pixels() is
 * first called. That callback outlives the function that made it, so it and the distance functions
 * hold what they use by value.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Log.h"

namespace platform {

namespace {

uint64_t NextSpriteId() {
    static uint64_t next = 0;
    return ++next;
}

std::shared_ptr<Sprite> NewSprite(std::string name, SpriteShape shape, Vector2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->shape = shape;
    sprite->size = size;
    sprite->id = NextSpriteId();
    return sprite;
}

// Signed distances in the icon's unit square (negative inside), y up.
float Disc(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// Projects p onto the line through a and b, clamps the foot to the segment and measures from
// there, which rounds both ends. a and b must differ, or the division is 0 / 0.
float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - radius;
}

// q is how far p lies beyond the box shrunk by the radius. Outside, the length term counts;
// inside, the larger negative component does. At the centre of a box with half (0.11, 0.24) and
// radius 0.02, q is (-0.09, -0.22), giving -0.09 - 0.02 = -0.11, the distance to the nearest side.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A convex polygon given counter-clockwise: the largest distance beyond any edge.
template <std::size_t N>
float Convex(Vector2 p, const Vector2 (&v)[N]) {
    float d = -1e9f;
    for (std::size_t i = 0; i < N; ++i) {
        const Vector2 a = v[i];
        const Vector2 b = v[(i + 1) % N];
        const Vector2 edge = glm::normalize(b - a);
        // The edge turned clockwise points outward only for counter-clockwise corners: a bottom
        // edge (1, 0) gives (0, -1).
        const Vector2 outward(edge.y, -edge.x);
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

using Layer = SpriteLayer;

std::shared_ptr<const Sprite> Icon(std::string name, float size, std::vector<Layer> layers) {
    // Two pixels per canvas unit, within limits: 48 gives 96, 4 is raised to 16 and 200 is cut to
    // 256. Only the pixel count is clamped; the sprite's size stays as asked.
    const int n = std::clamp(static_cast<int>(std::lround(size * 2.0f)), 16, 256);
    auto sprite = NewSprite(std::move(name), SpriteShape::Pixels, Vector2(size));
    sprite->pixelWidth = n;
    sprite->pixelHeight = n;
    sprite->paint = [n, layers = std::move(layers)] { return PaintLayers(n, layers); };
    return sprite;
}

float Speaker(Vector2 p) {
    const Vector2 cone[] = {{0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}};
    return std::min(RoundedBox(p, {0.22f, 0.5f}, {0.1f, 0.12f}, 0.02f), Convex(p, cone));
}

}  // namespace

const std::vector<uint8_t>& Sprite::Pixels() const {
    if (!painted_) {
        // Set before the call, so paint is tried once even if it throws or gives nothing. Without
        // a paint function the pixels stay empty.
        painted_ = true;
        if (paint) pixels_ = paint();
    }
    return pixels_;
}

std::shared_ptr<const Sprite> Sprite::Rect(Vector2 size, Color color) {
    auto sprite = NewSprite("Rect", SpriteShape::Rect, size);
    sprite->color = color;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::RoundedRect(Vector2 size, float cornerRadius, Color color) {
    auto sprite = NewSprite("RoundedRect", SpriteShape::RoundedRect, size);
    sprite->cornerRadius = std::max(0.0f, cornerRadius);
    sprite->color = color;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Circle(float diameter, Color color) {
    auto sprite = NewSprite("Circle", SpriteShape::Circle, Vector2(diameter));
    sprite->color = color;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                                 std::vector<uint8_t> rgba) {
    // The signs are tested first because a negative width would wrap to a huge number in the cast.
    // The product is taken in size_t, so large pictures do not overflow int; 2 x 2 pixels need 16
    // bytes.
    const bool valid =
        width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    if (!valid) {
        Log::Error("Sprite \"" + name + "\": " + std::to_string(rgba.size()) +
                   " bytes do not make " + std::to_string(width) + " x " + std::to_string(height) +
                   " RGBA pixels; drawn as a plain rectangle");
        // The name is moved only now, after the message has used it.
        auto plain = NewSprite(std::move(name), SpriteShape::Rect,
                               Vector2(std::max(width, 1), std::max(height, 1)));
        return plain;
    }
    auto sprite = NewSprite(std::move(name), SpriteShape::Pixels,
                            Vector2(static_cast<float>(width), static_cast<float>(height)));
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->pixels_ = std::move(rgba);
    sprite->painted_ = true;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Painted(std::string name, int width, int height,
                                              std::function<std::vector<uint8_t>()> paint) {
    auto sprite = NewSprite(std::move(name), SpriteShape::Pixels,
                            Vector2(static_cast<float>(width), static_cast<float>(height)));
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->paint = std::move(paint);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Coin(float size) {
    const Color rim(0.78f, 0.52f, 0.08f, 1.0f);
    const Color face(1.0f, 0.8f, 0.2f, 1.0f);
    return Icon("Coin", size,
                {{[](Vector2 p) {
                      return Disc(p, {0.5f, 0.5f}, 0.48f);
                  },
                  rim},
                 {[](Vector2 p) {
                      return Disc(p, {0.5f, 0.5f}, 0.4f);
                  },
                  face},
                 {[](Vector2 p) {
                      // The absolute value turns the disc's edge into a ring, 0.025 to either side
                      // of radius 0.3, so from 0.275 to 0.325.
                      return std::abs(Disc(p, {0.5f, 0.5f}, 0.3f)) - 0.025f;
                  },
                  rim}});
}

std::shared_ptr<const Sprite> Sprite::Hand(float size) {
    const Color outline(0.32f, 0.2f, 0.14f, 1.0f);
    const Color skin(1.0f, 0.85f, 0.7f, 1.0f);
    auto shape = [](Vector2 p) {
        float d = RoundedBox(p, {0.52f, 0.32f}, {0.2f, 0.2f}, 0.09f);
        d = std::min(d, Capsule(p, {0.42f, 0.45f}, {0.42f, 0.88f}, 0.075f));
        d = std::min(d, Capsule(p, {0.3f, 0.36f}, {0.19f, 0.52f}, 0.065f));
        return d;
    };
    // Adding 0.035 to a distance shrinks the shape by that much, so the skin painted second leaves
    // a rim of outline that wide.
    return Icon("Hand", size,
                {{shape, outline}, {[shape](Vector2 p) { return shape(p) + 0.035f; }, skin}});
}

std::shared_ptr<const Sprite> Sprite::Arrow(float size) {
    auto shape = [](Vector2 p) {
        const Vector2 head[] = {{0.14f, 0.52f}, {0.86f, 0.52f}, {0.5f, 0.94f}};
        return std::min(RoundedBox(p, {0.5f, 0.3f}, {0.11f, 0.24f}, 0.02f), Convex(p, head));
    };
    return Icon("Arrow", size, {{shape, Color(1.0f)}});
}

std::shared_ptr<const Sprite> Sprite::SpeakerOn(float size) {
    auto waves = [](Vector2 p) {
        const Vector2 d = p - Vector2(0.5f, 0.5f);
        const float angle = std::atan2(std::abs(d.y), d.x);
        const float ring =
            std::min(std::abs(glm::length(d) - 0.2f), std::abs(glm::length(d) - 0.34f));
        // The larger distance is the intersection: two bands 0.035 to either side of radii 0.2 and
        // 0.34, kept within 0.85 radians of pointing right. The factor 0.3 brings the angle
        // roughly to lengths, since an arc is angle times radius.
        return std::max(ring - 0.035f, (angle - 0.85f) * 0.3f);
    };
    return Icon("SpeakerOn", size, {{Speaker, Color(1.0f)}, {waves, Color(1.0f)}});
}

std::shared_ptr<const Sprite> Sprite::SpeakerOff(float size) {
    auto cross = [](Vector2 p) {
        return std::min(Capsule(p, {0.63f, 0.38f}, {0.87f, 0.62f}, 0.045f),
                        Capsule(p, {0.63f, 0.62f}, {0.87f, 0.38f}, 0.045f));
    };
    return Icon("SpeakerOff", size, {{Speaker, Color(1.0f)}, {cross, Color(1.0f)}});
}

std::shared_ptr<const Sprite> Sprite::Check(float size) {
    auto shape = [](Vector2 p) {
        return std::min(Capsule(p, {0.18f, 0.52f}, {0.42f, 0.27f}, 0.075f),
                        Capsule(p, {0.42f, 0.27f}, {0.84f, 0.76f}, 0.075f));
    };
    return Icon("Check", size, {{shape, Color(1.0f)}});
}

std::vector<uint8_t> PaintLayers(int n, const std::vector<SpriteLayer>& layers) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(n) * n * 4);
    const float pixel = 1.0f / static_cast<float>(n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // Samples pixel centres, with y flipped because rows run from the top: for n = 16, row
            // 0 samples y = 0.96875.
            const Vector2 p((static_cast<float>(column) + 0.5f) * pixel,
                            1.0f - (static_cast<float>(row) + 0.5f) * pixel);
            Color out(0.0f);
            for (const SpriteLayer& layer : layers) {
                // Distance in pixels becomes coverage: 1 from half a pixel inside, 0.5 on the
                // edge, 0 from half a pixel outside.
                const float cover = std::clamp(0.5f - layer.distance(p) / pixel, 0.0f, 1.0f);
                const float a = layer.color.a * cover;
                const float keep = out.a * (1.0f - a);
                const float alpha = a + keep;
                if (alpha <= 0.0f) continue;
                // Colours are stored unmultiplied, so the weighted sum is divided by the new
                // alpha, which the line above keeps from being 0. An opaque layer half covering an
                // empty pixel keeps its full colour with alpha 0.5; over an opaque pixel it gives
                // an even mix with alpha 1.
                out = Color((Vector3(layer.color) * a + Vector3(out) * keep) / alpha, alpha);
            }
            uint8_t* px = &rgba[(static_cast<std::size_t>(row) * n + column) * 4];
            for (int i = 0; i < 4; ++i)
                px[i] = static_cast<uint8_t>(std::lround(std::clamp(out[i], 0.0f, 1.0f) * 255.0f));
        }
    }
    return rgba;
}

}  // namespace platform
