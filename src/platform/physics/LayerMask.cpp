/*
 * Translates between layer names and layer numbers through one fixed table whose index is the
 * layer number, and builds a bit mask by looking up each name in turn.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The project's layer names; the others are free.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default",  "Effects",  "NoRaycast", "",       "",       "UI",
    "Pick",     "Board",    "Enemy",     "Sword",  "Blade",  "Hilt",
    "BodyPart", "Detector", "Obstacle",  "Ground", "Reward",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Table entries without an initialiser are empty views, so an empty name would otherwise match
    // the first of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (kLayerNames[layer] == name) return layer;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? kLayerNames[layer] : std::string_view();
}

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // Joined with OR, so a name given twice counts once.
        mask |= Of(layer);
    }
    return mask;
}

}  // namespace platform
