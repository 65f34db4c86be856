/*
 * Recolours materials in place. Both public methods wrap their change in a lambda and leave the
 * choice of materials to ForTargets.
 */
#include "helpers/MaterialExtensions.h"

#include <algorithm>

namespace Wexa::Helpers {

namespace {
template <class Change>
void ForTargets(std::vector<platform::Material>& materials, int index, Change change) {
    if (index == -1) {
        for (platform::Material& material : materials)
            change(material);
    } else if (index >= 0 && static_cast<std::size_t>(index) < materials.size()) {
        // The cast is valid because the branch has already ruled out negative indices.
        change(materials[static_cast<std::size_t>(index)]);
    }
}
}  // namespace

void MaterialExtensions::ChangeColor(std::vector<platform::Material>& materials, platform::Color c,
                                     int index) {
    ForTargets(materials, index, [&](platform::Material& material) { material.color = c; });
}

void MaterialExtensions::ColorLerp(std::vector<platform::Material>& materials,
                                   platform::Color endColor, float t,
                                   std::optional<platform::Color> fromColor, int index) {
    t = std::clamp(t, 0.0f, 1.0f);
    ForTargets(materials, index, [&](platform::Material& material) {
        // Without fromColor the start is the current colour, so repeated calls compound: a channel
        // going from 0 to 1 with t = 0.5 becomes 0.5, then 0.75.
        const platform::Color start = fromColor.value_or(material.color);
        material.color = start + (endColor - start) * t;
    });
}

}  // namespace Wexa::Helpers
