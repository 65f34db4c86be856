#pragma once

#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// The nine sword models of the power bands, the same in the forge and in the run.
namespace content {

inline constexpr int kSwordModelCount = 9;

// What the sword of one band is made of: its blade's material (named after the rung), its guard,
// and a glow that grows rung by rung, so the nine models read as a climb.
struct SwordRung {
    const char* name;
    platform::Vector3 blade;  // colours
    platform::Vector3 guard;
    float metallic;
    float smoothness;
    platform::Vector3 glowTint;
    float glow;  // the emission's strength: 0 none .. 1 as bright as the tint
};
// The rung of band 0 to 8 (clamped), weakest first: Wood, Stone, Bronze, Iron, Steel, Silver,
// Gold, Crystal, Flame.
const SwordRung& SwordRungOf(int band);

// A sword of band 0 to 8 along its local +Y from the guard at the origin, with the blend
// shapes 0 "Length" and 1 "Width" of its blade; materials for blade, guard, grip and pommel.
struct SwordLook {
    platform::MeshRef mesh;
    std::vector<platform::Material> materials;
    float bladeLength = 6.0f;
};
SwordLook SwordLookOf(int band);

// "Sword0" ... "Sword8" under holder, weakest first, each a skinned mesh of its look; all
// inactive.
std::vector<platform::Ref<platform::SceneObject>> BuildSwordModels(platform::SceneObject* holder);

}  // namespace content
