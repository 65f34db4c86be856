/*
 * Builds the altar beside the board and returns the references the stage needs. BuildSword lays
 * the slab, hangs the sword models on a holder under the player, then makes five slots, each with
 * a trigger area, an anchor, an Upgrade and a ready ore piece. Slots 2 and 3 get four arrows, the
 * others two particle effects. Almost everything is placed in world coordinates from the shared
 * constants, so moving the altar means changing those and the slab's own numbers together.
 */
#include <array>
#include <string>

#include "content/forge/ForgeMeshes.h"
#include "content/forge/ForgeParts.h"
#include "content/kit/SwordModels.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace content::forge {

namespace {

// The sword lies on the altar along +Z, its guard at kGuardZ; the sockets run beside it.
constexpr float kSwordX = -2.9f;
constexpr float kSocketX = -4.3f;
// The slab, its base, the sockets, highlights and anchors are all measured from this height;
// kHolderY and the arrows' 3.0 are separate and do not follow it.
constexpr float kAltarTop = 2.05f;
constexpr float kHolderY = 2.2f;
constexpr float kGuardZ = 3.0f;
// The slots are 1.5 apart and their trigger areas 1.45 deep, which leaves 0.05 between neighbours.
// Closer spacing would make the areas overlap, and a detector could then touch two slots at once.
constexpr std::array<float, 5> kSlotZ{3.6f, 5.1f, 6.6f, 8.1f, 9.6f};

const Color kConfetti[] = {{1.0f, 0.3f, 0.35f, 1},
                           {1.0f, 0.8f, 0.2f, 1},
                           {0.3f, 0.8f, 1.0f, 1},
                           {0.5f, 1.0f, 0.45f, 1},
                           {0.85f, 0.45f, 1.0f, 1}};

// Sets only the colour; the slots' effects keep the component's defaults for the rest, while the
// confetti overrides them afterwards.
ParticleEffect* Effect(const std::string& name, SceneObject* parent, const Vector3& position,
                       Color color) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetPosition(position);
    auto* effect = object->AddComponent<ParticleEffect>();
    effect->startColor = color;
    return effect;
}

// Adds no collider; the slab, which needs one, gets it in BuildAltar.
SceneObject* Solid(const std::string& name, SceneObject* parent, const Vector3& position,
                   const Vector3& size, const Material& material) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetPosition(position);
    object->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(size)), material);
    return object;
}

// A yaw of 0 points along +Z, 90 along +X, 180 along -Z and 270 along -X. Outward arrows are
// green, the others red. The position is that of the tail, and the arrow starts hidden.
SceneObject* Arrow(const std::string& name, SceneObject* parent, const Vector3& position, float yaw,
                   bool outward) {
    // Made once, on the first call, and shared by all arrows; only their materials differ.
    static const MeshRef mesh = MakeMesh(ArrowMesh(1.3f, 0.5f));
    SceneObject* arrow = SceneObject::Create(name, parent);
    arrow->SetPosition(position);
    arrow->SetEulerAngles({0.0f, yaw, 0.0f});
    const Color color = outward ? Color(0.3f, 1.0f, 0.4f, 1) : Color(1.0f, 0.35f, 0.3f, 1);
    arrow->AddComponent<MeshRenderer>(
        mesh, Material{.name = "Arrow", .color = color, .emission = color * 0.45f});
    arrow->SetActive(false);
    return arrow;
}

// The slab's top carries the drag over the altar, as the board's surface does over the board.
void BuildAltar(SceneObject* parent) {
    const Material stone{.name = "Altar", .color = {0.42f, 0.4f, 0.44f, 1}, .smoothness = 0.25f};
    const Material trim{.name = "AltarTrim", .color = {0.3f, 0.28f, 0.32f, 1}, .smoothness = 0.2f};
    SceneObject* slab =
        Solid("Slab", parent, {-3.45f, kAltarTop - 0.2f, 6.2f}, {3.4f, 0.4f, 11.6f}, stone);
    // Same layer as the board's surface and floor, so that a drag finds the slab as it finds them.
    slab->SetLayer(7);
    slab->AddComponent<BoxCollider>()->SetSize({3.4f, 0.4f, 11.6f});
    // Runs from y -1 up to 1.65, exactly the underside of the slab, and is 0.2 narrower on each
    // side so that the slab overhangs.
    Solid("Base", parent, {-3.45f, (kAltarTop - 0.4f) * 0.5f - 0.5f, 6.2f},
          {3.0f, kAltarTop + 0.6f, 11.2f}, trim);
}

// A bright disc over a socket, lit while a held piece would drop there.
SceneObject* Highlight(SceneObject* parent, const Vector3& anchor) {
    const Color light(1.0f, 0.95f, 0.6f, 1);
    SceneObject* disc = SceneObject::Create("Highlight", parent);
    // Spans 0.06 to 0.10 above the altar and is wider than the socket, so once lit it covers ring
    // and hollow.
    disc->SetPosition({anchor.x, kAltarTop + 0.08f, anchor.z});
    disc->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Cylinder(0.72f, 0.04f, 24)),
        Material{.name = "SlotHighlight", .color = light, .emission = light * 0.8f});
    disc->SetActive(false);
    return disc;
}

// A glowing ring on the altar where a slot's piece sits.
void Socket(SceneObject* parent, const Vector3& anchor, bool blendShape) {
    // Blue marks the sockets of slots 2 and 3, orange the rest.
    const Color glow = blendShape ? Color(0.25f, 0.8f, 1.0f, 1) : Color(1.0f, 0.62f, 0.2f, 1);
    SceneObject* ring = SceneObject::Create("Socket", parent);
    ring->SetPosition({anchor.x, kAltarTop + 0.03f, anchor.z});
    ring->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Cylinder(0.62f, 0.06f, 24)),
        Material{.name = "Socket", .color = glow * 0.6f, .emission = glow * 0.5f});
    SceneObject* hole = SceneObject::Create("Hollow", ring);
    // The ring is really a solid disc. The dark disc inside it ends 0.01 higher, and that is what
    // makes the middle look hollow; at the same height the two tops would coincide.
    hole->SetLocalPosition({0.0f, 0.01f, 0.0f});
    hole->AddComponent<MeshRenderer>(MakeMesh(Mesh::Cylinder(0.48f, 0.06f, 24)),
                                     Material{.name = "Hollow", .color = {0.12f, 0.1f, 0.14f, 1}});
}

}  // namespace

SwordParts BuildSword(const Shell& shell) {
    SwordParts parts;
    SceneObject* altar = SceneObject::Create("Altar");
    BuildAltar(altar);

    // The holder turns the models' +Y (their blade) along the altar.
    SceneObject* holder = SceneObject::Create("SwordHolder", shell.player.Get());
    holder->SetPosition({kSwordX, kHolderY, kGuardZ});
    holder->SetEulerAngles({90.0f, 0.0f, 0.0f});
    parts.swords = BuildSwordModels(holder);
    // The first sword is the one shown at the start, and the game manager must be given that same
    // model.
    parts.swords[0]->SetActive(true);
    shell.gameManager->sword = parts.swords[0];

    SceneObject* slots = SceneObject::Create("Slots");
    // k counts from 1, as do the slot names and upgradeIndex, but the arrays count from 0: slot 1
    // reads kSlotZ[0] and ends up as upgrades[0].
    for (int k = 1; k <= 5; ++k) {
        const float z = kSlotZ[k - 1];
        const bool blendShape = k == 2 || k == 3;
        SceneObject* slot = SceneObject::Create("Slot" + std::to_string(k), slots);
        slot->SetPosition({-3.3f, 2.5f, z});
        slot->SetTag("Upgrade");
        auto* area = slot->AddComponent<BoxCollider>();
        area->SetIsTrigger(true);
        // The pieces' detectors find the slot; the slot itself acts on nothing.
        area->SetTriggerMask(0);
        // Centred at x -3.3, the area covers x -5.2 to -1.4, the whole width of the slab and not
        // just the socket, and y -0.5 to 5.5, so a piece held well above the altar is still within
        // it.
        area->SetSize({3.8f, 6.0f, 1.45f});
        SceneObject* anchor = SceneObject::Create("Anchor", slot);
        anchor->SetPosition({kSocketX, kAltarTop + 0.5f, z});
        Socket(altar, anchor->Position(), blendShape);

        auto* upgrade = slot->AddComponent<Upgrade>();
        upgrade->upgradeIndex = k;
        upgrade->isBlendShape = blendShape;
        // Slot 2 gets 0 and slot 3 gets 1. Slots 1, 4 and 5 also get 1, but with isBlendShape
        // false.
        upgrade->blendShapeIndex = k == 2 ? 0 : 1;
        upgrade->isHeight = k == 2;
        upgrade->highlight = Highlight(slot, anchor->Position());
        // Has no parent, so it does not follow the slot's active state. BuildOre returns it
        // inactive, and it stays so here.
        SceneObject* ready = BuildOre(nullptr, 1, true);
        ready->SetName("SaveGem" + std::to_string(k));
        ready->SetPosition(anchor->Position());
        upgrade->saveGem = ready;
        if (k == 2) {
            // Measured from the first sword's blade, so the arrows fit that length. With arrows
            // 1.3 long, each shrinking one starts where the growing one ends: at the tip both
            // cover 0.3 to 1.6 beyond it, in opposite directions.
            const float tip = kGuardZ + SwordLookOf(0).bladeLength;
            upgrade->arrow1 = Arrow("GrowTip", slot, {kSwordX, 3.0f, tip + 0.3f}, 0.0f, true);
            upgrade->arrow2 =
                Arrow("GrowHilt", slot, {kSwordX, 3.0f, kGuardZ - 2.2f}, 180.0f, true);
            upgrade->arrow3 = Arrow("ShrinkTip", slot, {kSwordX, 3.0f, tip + 1.6f}, 180.0f, false);
            upgrade->arrow4 =
                Arrow("ShrinkHilt", slot, {kSwordX, 3.0f, kGuardZ - 3.5f}, 0.0f, false);
        } else if (k == 3) {
            // Placed along the blade at z 6. The pairs again share their space: on the right, both
            // cover 0.7 to 2.0 from the sword's middle line.
            const float mid = kGuardZ + 3.0f;
            upgrade->arrow1 = Arrow("WidenRight", slot, {kSwordX + 0.7f, 3.0f, mid}, 90.0f, true);
            upgrade->arrow2 = Arrow("WidenLeft", slot, {kSwordX - 0.7f, 3.0f, mid}, 270.0f, true);
            upgrade->arrow3 =
                Arrow("NarrowRight", slot, {kSwordX + 2.0f, 3.0f, mid}, 270.0f, false);
            upgrade->arrow4 = Arrow("NarrowLeft", slot, {kSwordX - 2.0f, 3.0f, mid}, 90.0f, false);
        } else {
            const Vector3 at = anchor->Position();
            upgrade->particles.push_back(Effect("Sparks", slot, at, {1.0f, 0.75f, 0.25f, 1}));
            upgrade->particles.push_back(Effect("Glints", slot, at, {1.0f, 1.0f, 0.9f, 1}));
        }
        // Added in slot order, which ties an index in this list to a slot number.
        parts.upgrades.push_back(upgrade);
    }
    parts.upgradeField = SceneObject::Create("UpgradeField");
    // Level with the anchors and at slot 3, the middle of the five.
    parts.upgradeField->SetPosition({kSocketX, kAltarTop + 0.5f, kSlotZ[2]});

    SceneObject* confetti = SceneObject::Create("Confetti");
    // Five bursts on each side of the sword, at z 2 to 10. The second side's colours are shifted
    // by two, so facing bursts differ: at i 4 the sides take colours 4 and 1.
    for (int i = 0; i < 5; ++i) {
        const float z = 2.0f + 2.0f * static_cast<float>(i);
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? -5.2f : -1.2f;
            ParticleEffect* effect =
                Effect("Confetti" + std::to_string(side + 1) + "_" + std::to_string(i), confetti,
                       {x, 3.2f, z}, kConfetti[(i + side * 2) % 5]);
            effect->burstCount = 40;
            effect->startSpeed = 5.0f;
            effect->lifetime = 1.3f;
            effect->startSize = 0.14f;
            effect->spread = 0.75f;
            effect->rise = -4.0f;
            effect->drag = 1.0f;
            (side == 0 ? parts.confetties1 : parts.confetties2).push_back(effect);
        }
    }
    return parts;
}

}  // namespace content::forge
