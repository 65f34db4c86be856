#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

// Layers 0 to 31 with the project's names; a mask has bit n set for layer n.
class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;
    // Every layer but "NoRaycast" (layer 2): what a raycast without a mask sees.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed layer or one outside 0 to 31.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and is reported in the log.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }
    // The mask of one layer by number (0 for a number outside 0 to 31).
    static constexpr int Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
    }
    static constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }

  private:
    static int MaskOf(std::initializer_list<std::string_view> names);
};

}  // namespace platform
