#include "content/kit/StatIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using platform::Sprite;
using platform::SpritePtr;

namespace content {

namespace {

constexpr int kPixels = 128;

struct Rgba {
    uint8_t r, g, b, a;
};

// A picture of kPixels square; `paint` gives the colour at (x, y) in [-1, 1], y up.
SpritePtr Draw(const std::string& name, const std::function<Rgba(float, float)>& paint) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kPixels * kPixels * 4));
    for (int row = 0; row < kPixels; ++row) {
        for (int col = 0; col < kPixels; ++col) {
            const float x = (static_cast<float>(col) + 0.5f) / kPixels * 2.0f - 1.0f;
            const float y = 1.0f - (static_cast<float>(row) + 0.5f) / kPixels * 2.0f;
            const Rgba c = paint(x, y);
            uint8_t* p = &pixels[static_cast<std::size_t>((row * kPixels + col) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return Sprite::FromPixels(name, kPixels, kPixels, std::move(pixels));
}

constexpr Rgba kClear{0, 0, 0, 0};

// A blade from the lower left to the upper right, a cross guard and a grip.
Rgba SwordPixel(float x, float y) {
    const float along = (x + y) * 0.70710678f;  // towards the tip
    const float across = (y - x) * 0.70710678f;
    if (along > -0.45f && along < 0.95f - std::fabs(across) * 1.5f && std::fabs(across) < 0.13f) {
        return std::fabs(across) < 0.03f ? Rgba{255, 255, 255, 255} : Rgba{205, 215, 232, 255};
    }
    if (std::fabs(along + 0.5f) < 0.07f && std::fabs(across) < 0.38f) return {230, 180, 60, 255};
    if (along < -0.5f && along > -0.9f && std::fabs(across) < 0.07f) return {130, 80, 45, 255};
    return kClear;
}

// A shield: straight top, sides that round into a point at the bottom, a rim and a boss.
Rgba ShieldPixel(float x, float y) {
    const float halfWidth = y > 0.2f ? 0.8f : 0.8f * std::sqrt(std::max(0.0f, (y + 0.9f) / 1.1f));
    if (y > 0.85f || y < -0.9f || std::fabs(x) > halfWidth) return kClear;
    if (std::fabs(x) > halfWidth - 0.12f || y > 0.73f) return {230, 190, 70, 255};
    if (x * x + (y - 0.1f) * (y - 0.1f) < 0.04f) return {230, 190, 70, 255};
    return x < 0.0f ? Rgba{60, 110, 220, 255} : Rgba{45, 85, 185, 255};
}

// A cut gem: a crown of facets over a point.
Rgba DiamondPixel(float x, float y) {
    const float ax = std::fabs(x);
    const bool crown = y <= 0.45f && y >= 0.1f && ax <= 0.5f + (0.45f - y) * 0.85f;
    const bool pavilion = y < 0.1f && y > -0.85f && ax <= 0.8f * (y + 0.85f) / 0.95f;
    if (!crown && !pavilion) return kClear;
    if (crown) return ax < 0.2f ? Rgba{200, 250, 255, 255} : Rgba{120, 220, 250, 255};
    return x < 0.0f ? Rgba{70, 180, 235, 255} : Rgba{40, 140, 210, 255};
}

}  // namespace

SpritePtr StatIcon(std::string_view name) {
    static const SpritePtr sword = Draw("Sword", SwordPixel);
    static const SpritePtr shield = Draw("Shield", ShieldPixel);
    static const SpritePtr coin = Sprite::Coin(128.0f);
    if (name == "sword") return sword;
    if (name == "shield") return shield;
    if (name == "coin") return coin;
    return nullptr;
}

SpritePtr DiamondIcon() {
    static const SpritePtr diamond = Draw("Diamond", DiamondPixel);
    return diamond;
}

}  // namespace content
