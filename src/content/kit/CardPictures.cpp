/*
 * Paints the cards' pictures and the rarity marks from shapes described by signed distances.
 * Emblem turns a shape's name into a distance function put together from discs, boxes and
 * polygons. CardPicture keeps one sprite per shape and colour, whose pixels PaintCardPicture fills
 * by sampling that function at pixel centres. RarityMark goes through PaintLayers instead and
 * makes all its marks on the first call. Both keep their sprites in function-local statics, so
 * later calls return the same ones.
 */
#include "content/kit/CardPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace content {

namespace {

using Shape = std::function<float(Vector2)>;

// Signed distances in the picture's unit square (negative inside), y up.
float Disc(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// The size is given as half extents. The first term measures the way to the edge or corner from
// outside, the second the depth inside, and at least one of them is zero. The centre of a box with
// half extents 0.17 by 0.035 gives -0.035, the way to its nearest side.
float Box(Vector2 p, Vector2 centre, Vector2 half) {
    const Vector2 q = glm::abs(p - centre) - half;
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
}

// Any simple polygon: distance to its edges, negative inside (even-odd rule).
float Polygon(Vector2 p, std::span<const Vector2> v) {
    float d = 1e9f;
    bool inside = false;
    // The index j trails i by one and starts at the last vertex, so the closing edge is covered
    // and outlines need not repeat their first point.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        // The clamp keeps the nearest point on the edge itself, not on its endless line.
        // Neighbouring vertices must differ, or the division is by zero.
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::length(b));
        // An edge counts only if its ends lie on different sides of the point's height. That also
        // means their y values differ, so the division in the next condition never meets zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

// Taking the minimum of several distances joins the parts into one shape. An unknown name gives an
// empty function, which PaintCardPicture draws as the bare round field.
Shape Emblem(std::string_view name) {
    if (name == "blade")
        return [](Vector2 p) {
            // Static because the function runs once for each pixel of a picture, and the outline
            // stays the same.
            static const Vector2 edge[] = {
                {0.44f, 0.36f}, {0.56f, 0.36f}, {0.56f, 0.78f}, {0.5f, 0.9f}, {0.44f, 0.78f}};
            const float blade = Polygon(p, edge);
            const float guard = Box(p, {0.5f, 0.33f}, {0.17f, 0.035f});
            const float grip = Box(p, {0.5f, 0.22f}, {0.035f, 0.08f});
            return std::min({blade, guard, grip, Disc(p, {0.5f, 0.12f}, 0.045f)});
        };
    if (name == "shield")
        return [](Vector2 p) {
            static const Vector2 outline[] = {{0.24f, 0.8f},  {0.5f, 0.86f}, {0.76f, 0.8f},
                                              {0.74f, 0.48f}, {0.5f, 0.14f}, {0.26f, 0.48f}};
            return Polygon(p, outline);
        };
    if (name == "flame")
        return [](Vector2 p) {
            static const Vector2 tongue[] = {{0.31f, 0.4f}, {0.56f, 0.9f}, {0.69f, 0.4f}};
            const float body = Disc(p, {0.5f, 0.36f}, 0.2f);
            const float tip = Polygon(p, tongue);
            return std::min(body, tip);
        };
    if (name == "bolt")
        return [](Vector2 p) {
            static const Vector2 zigzag[] = {{0.56f, 0.9f}, {0.28f, 0.48f}, {0.48f, 0.48f},
                                             {0.4f, 0.1f},  {0.72f, 0.56f}, {0.52f, 0.56f}};
            return Polygon(p, zigzag);
        };
    if (name == "drop")
        return [](Vector2 p) {
            static const Vector2 tip[] = {{0.3f, 0.44f}, {0.5f, 0.9f}, {0.7f, 0.44f}};
            return std::min(Disc(p, {0.5f, 0.36f}, 0.22f), Polygon(p, tip));
        };
    if (name == "star")
        return [](Vector2 p) {
            static const std::array<Vector2, 10> points = [] {
                std::array<Vector2, 10> v;
                for (int i = 0; i < 10; ++i) {
                    // Ten corners 36 degrees apart, starting straight up and alternating between
                    // radius 0.4 and 0.17, make five points. The first lands at (0.5, 0.88).
                    const float angle = 1.5707963f + static_cast<float>(i) * 0.6283185f;
                    const float r = i % 2 == 0 ? 0.4f : 0.17f;
                    v[static_cast<std::size_t>(i)] = {0.5f + r * std::cos(angle),
                                                      0.48f + r * std::sin(angle)};
                }
                return v;
            }();
            return Polygon(p, points);
        };
    if (name == "heart")
        return [](Vector2 p) {
            static const Vector2 point[] = {{0.23f, 0.58f}, {0.77f, 0.58f}, {0.5f, 0.18f}};
            const float lobes =
                std::min(Disc(p, {0.37f, 0.62f}, 0.15f), Disc(p, {0.63f, 0.62f}, 0.15f));
            return std::min(lobes, Polygon(p, point));
        };
    if (name == "coin")
        return [](Vector2 p) {
            // The absolute value turns the disc's edge into a band 0.06 to either side, a ring
            // from radius 0.24 to 0.36. The middle is outside the ring, at 0.24, and is filled by
            // the bar joined to it below.
            const float ring = std::abs(Disc(p, {0.5f, 0.5f}, 0.3f)) - 0.06f;
            return std::min(ring, Box(p, {0.5f, 0.5f}, {0.05f, 0.14f}));
        };
    if (name == "fang")
        return [](Vector2 p) {
            static const Vector2 tooth[] = {
                {0.26f, 0.82f}, {0.74f, 0.82f}, {0.66f, 0.62f}, {0.46f, 0.14f}, {0.4f, 0.62f}};
            return Polygon(p, tooth);
        };
    if (name == "crown")
        return [](Vector2 p) {
            static const Vector2 points[] = {{0.2f, 0.28f},  {0.8f, 0.28f}, {0.84f, 0.76f},
                                             {0.66f, 0.52f}, {0.5f, 0.82f}, {0.34f, 0.52f},
                                             {0.16f, 0.76f}};
            return Polygon(p, points);
        };
    return nullptr;
}

// A card picture's pixels across.
constexpr int kPictureSide = 96;

// The names a card file may use. Emblem needs a branch for each, and CardPictureShapes repeats
// them as text, so a new shape goes into all three places.
constexpr std::array kShapes{"blade", "shield", "flame", "bolt", "drop",
                             "star",  "heart",  "coin",  "fang", "crown"};

using Layer = SpriteLayer;

SpritePtr Raster(std::string name, int n, const std::vector<Layer>& layers) {
    return Sprite::FromPixels(std::move(name), n, n, PaintLayers(n, layers));
}

// The picture of a card: its emblem over a round field, lit from the left.
std::vector<uint8_t> PaintCardPicture(int n, const Shape& emblem, Color color) {
    const Color field(color.r * 0.22f, color.g * 0.22f, color.b * 0.26f, 1.0f);
    const Color glow(color.r * 0.45f, color.g * 0.45f, color.b * 0.5f, 1.0f);
    // The added 0.1 lightens even a channel at zero, and the minimum keeps bright ones in range:
    // 0.8 would become 1.18 and is held at 1.
    const Color light(glm::min(Vector3(color) * 1.35f + Vector3(0.1f), Vector3(1.0f)), 1.0f);
    const Color outline(0.05f, 0.05f, 0.08f, 1.0f);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(n) * n * 4);
    const float pixel = 1.0f / static_cast<float>(n);
    auto cover = [pixel](float distance) {
        // Softens edges over one pixel: a distance of zero covers half, half a pixel inside covers
        // fully and half a pixel outside not at all.
        return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
    };
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // Samples the pixel's centre. Row 0 is the top of the picture while y points up, hence
            // the flip: at 96 pixels row 0 lies at about y = 0.995.
            const Vector2 p((static_cast<float>(column) + 0.5f) * pixel,
                            1.0f - (static_cast<float>(row) + 0.5f) * pixel);
            // Without an emblem, 1 counts as far outside, so the layers built on d cover nothing.
            // Subtracting from d grows the shape: the outline's 0.03 is about three pixels at a
            // side of 96.
            const float d = emblem ? emblem(p) : 1.0f;
            // Field, glow, a dark outline that keeps the emblem readable a finger wide, the
            // emblem, and its lit left half.
            const std::array<std::pair<float, Color>, 5> layers{{
                {cover(Disc(p, {0.5f, 0.5f}, 0.48f)), field},
                {cover(Disc(p, {0.5f, 0.54f}, 0.34f)), glow},
                {cover(d - 0.03f), outline},
                {cover(d), color},
                {cover(std::max(d + 0.02f, 0.5f - p.x)), light},
            }};
            Color out(0.0f);
            for (const auto& [a, c] : layers) {
                // Lays each layer over the earlier ones. Colours are stored unweighted, so the sum
                // is divided by the new alpha; a half-covered first layer keeps its full colour at
                // alpha 0.5. Where nothing covers yet, the skip avoids dividing by zero.
                const float keep = out.a * (1.0f - a);
                const float alpha = a + keep;
                if (alpha <= 0.0f) continue;
                out = Color((Vector3(c) * a + Vector3(out) * keep) / alpha, alpha);
            }
            uint8_t* px = &rgba[(static_cast<std::size_t>(row) * n + column) * 4];
            for (int i = 0; i < 4; ++i)
                px[i] = static_cast<uint8_t>(std::lround(std::clamp(out[i], 0.0f, 1.0f) * 255.0f));
        }
    }
    return rgba;
}

}  // namespace

bool IsCardPictureShape(std::string_view shape) {
    return std::find(kShapes.begin(), kShapes.end(), shape) != kShapes.end();
}

std::string_view CardPictureShapes() {
    return "blade, shield, flame, bolt, drop, star, heart, coin, fang, crown";
}

SpritePtr CardPicture(std::string_view shape, Color color) {
    // Made once per shape and colour, and painted the first time it is drawn: every load of the
    // cards (each armory visit) shows the same pictures, a sprite is never changed once made,
    // and loading the armory paints nothing.
    static std::map<std::tuple<std::string, float, float, float, float>, SpritePtr> painted;
    const auto key = std::make_tuple(std::string(shape), color.r, color.g, color.b, color.a);
    auto it = painted.find(key);
    if (it == painted.end()) {
        // The painter holds the emblem function and the colour by value, because it can run after
        // this call has returned and the text behind shape may be gone by then.
        it = painted
                 .emplace(key,
                          Sprite::Painted("Card " + std::string(shape), kPictureSide, kPictureSide,
                                          [emblem = Emblem(shape), color] {
                                              return PaintCardPicture(kPictureSide, emblem, color);
                                          }))
                 .first;
    }
    return it->second;
}

SpritePtr RarityMark(int rarity) {
    // Drawn once: every tile and slot shows the same five marks.
    static const std::array<SpritePtr, 5> marks = [] {
        std::array<SpritePtr, 5> made;
        for (int r = 0; r < 5; ++r) {
            std::vector<Layer> layers;
            for (int i = 0; i <= r; ++i) {
                // Centres the row on 0.5 in steps of 0.19: rarity 2 gives 0.31, 0.5 and 0.69. Five
                // diamonds, each 0.08 to either side, reach from 0.04 to 0.96, so the row still
                // fits the square.
                const float x =
                    0.5f + (static_cast<float>(i) - static_cast<float>(r) / 2.0f) * 0.19f;
                layers.push_back(
                    {[x](Vector2 p) {
                         // Not static, unlike the emblems' outlines, since each diamond has its
                         // own x.
                         const Vector2 diamond[] = {
                             {x, 0.92f}, {x + 0.08f, 0.5f}, {x, 0.08f}, {x - 0.08f, 0.5f}};
                         return Polygon(p, diamond);
                     },
                     Color(1.0f)});
            }
            made[static_cast<std::size_t>(r)] = Raster("Rarity " + std::to_string(r), 64, layers);
        }
        return made;
    }();
    // A rarity outside 0 to 4 takes the nearest mark instead of reading past the array.
    return marks[static_cast<std::size_t>(std::clamp(rarity, 0, 4))];
}

}  // namespace content
