/*
 * Draws the parts of a face from signed distances, negative inside the shape and positive outside.
 * Arc measures the bent strokes of the mouths and the closed eye, and Picture paints a shape in
 * white on a square of kPixels.
 */
#include "content/shell/FacePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace platform;

namespace content::faces {

namespace {

constexpr int kPixels = 128;
constexpr float kPi = std::numbers::pi_v<float>;

// Distance to a stroke of half-width `half` along the circle about `centre` of radius `radius`,
// from angle `from` to `to` (radians, counter-clockwise), with round ends.
float Arc(Vector2 p, Vector2 centre, float radius, float from, float to, float half) {
    const Vector2 d = p - centre;
    float angle = std::atan2(d.y, d.x);
    // atan2 gives −π to π, so a full turn is added to angles short of the start: for Smile, a
    // point straight below the centre goes from −0.5π to 1.5π, between 1.15π and 1.85π.
    if (angle < from) angle += 2.0f * kPi;
    if (angle <= to) return std::fabs(glm::length(d) - radius) - half;
    const Vector2 a = centre + radius * Vector2(std::cos(from), std::sin(from));
    const Vector2 b = centre + radius * Vector2(std::cos(to), std::sin(to));
    return std::min(glm::length(p - a), glm::length(p - b)) - half;
}

SpritePtr Picture(const char* name, std::function<float(Vector2)> distance) {
    return Sprite::FromPixels(name, kPixels, kPixels,
                              PaintLayers(kPixels, {{std::move(distance), Color(1.0f)}}));
}

}  // namespace

SpritePtr Smile() {
    return Picture("Smile", [](Vector2 p) {
        return Arc(p, {0.5f, 0.78f}, 0.4f, kPi * 1.15f, kPi * 1.85f, 0.07f);
    });
}

SpritePtr Frown() {
    return Picture("Frown", [](Vector2 p) {
        return Arc(p, {0.5f, 0.22f}, 0.4f, kPi * 0.15f, kPi * 0.85f, 0.07f);
    });
}

SpritePtr Grin() {
    return Picture("Grin", [](Vector2 p) {
        const Vector2 d = p - Vector2(0.5f, 0.62f);
        // The larger of the two distances keeps what is inside both: the disc and the half-plane
        // below its centre.
        return std::max(glm::length(d) - 0.42f, d.y);
    });
}

SpritePtr LaughingEye() {
    return Picture("LaughingEye", [](Vector2 p) {
        return Arc(p, {0.5f, 0.3f}, 0.32f, kPi * 0.12f, kPi * 0.88f, 0.1f);
    });
}

}  // namespace content::faces
