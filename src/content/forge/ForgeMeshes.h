#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// Procedural models of the forge: the ten ore grades, arrows and the hand.
namespace content::forge {

// How one ore grade looks: its mesh, its material, the size of its bounds and the colour of
// its sparkles.
struct OreLook {
    platform::MeshRef mesh;
    platform::Material material;
    platform::Vector3 size{1.0f};
    platform::Color sparkle{1.0f};
};
// Grades 1 to 10: from a grey pebble to a glowing diamond, each larger than the last (grade 1
// is drawn at half size: it rests at twice the scale of the others).
OreLook OreLookOf(int grade);

// A flat arrow pointing along +Z, its tail at the origin.
platform::Mesh ArrowMesh(float length, float width);
// A pointing hand whose fingertip is at the origin, the finger pointing down (−Y).
platform::Mesh HandMesh();

}  // namespace content::forge
