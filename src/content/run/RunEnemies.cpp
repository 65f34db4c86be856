/*
 * Builds the enemies of a run as jointed figures standing on or beside the track. BuildEnemies
 * numbers the layouts from 1 and hands each to BuildEnemy, which places a root at the layout's
 * distance along the spline and hangs the six shapes of kParts from it. Parts the layout lists
 * also get a collider, a Cut, a hidden falling piece and blood; the others are only drawn. Object
 * names tie the figure to its animation, since the tracks in FighterController use the names given
 * in kParts. The order matters: Enemy comes before the parts that refer to it, and the collider
 * list is handed out once every part is built.
 */
#include <array>
#include <cmath>
#include <string>

#include "content/run/RunParts.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "run/Cut.h"
#include "run/Enemy.h"
#include "run/FlyOff.h"

using namespace platform;

namespace content::run {

namespace {

// A body part hangs from its joint: the mesh sits at `centre` from it, and a cut shrinks it back
// into the joint.
struct PartShape {
    // Listed compares this with the layout's part names, so its spelling must match
    // kBodyPartNames.
    const char* name;        // as the layout names it
    const char* objectName;  // the part's object in the figure
    Vector3 joint;
    Vector3 size;
    Vector3 centre;
    // Also the index into the colours array in BuildEnemy, whose order must stay the same.
    int colour;  // 0 skin, 1 shirt, 2 trousers
};
// Joints are measured from the figure's feet. A leg hangs from 0.9 with its centre 0.45 lower and
// a height of 0.9, so it spans 0 to 0.9 and stands on the ground.
constexpr std::array<PartShape, 6> kParts{{
    {"head", "Head", {0.0f, 1.8f, 0.0f}, {0.45f, 0.45f, 0.45f}, {0.0f, 0.25f, 0.0f}, 0},
    {"torso", "Torso", {0.0f, 0.9f, 0.0f}, {0.8f, 0.85f, 0.45f}, {0.0f, 0.45f, 0.0f}, 1},
    {"leftArm", "LeftArm", {-0.55f, 1.7f, 0.0f}, {0.24f, 0.75f, 0.24f}, {0.0f, -0.35f, 0.0f}, 1},
    {"rightArm", "RightArm", {0.55f, 1.7f, 0.0f}, {0.24f, 0.75f, 0.24f}, {0.0f, -0.35f, 0.0f}, 1},
    {"leftLeg", "LeftLeg", {-0.22f, 0.9f, 0.0f}, {0.3f, 0.9f, 0.3f}, {0.0f, -0.45f, 0.0f}, 2},
    {"rightLeg", "RightLeg", {0.22f, 0.9f, 0.0f}, {0.3f, 0.9f, 0.3f}, {0.0f, -0.45f, 0.0f}, 2},
}};

const Color kShirts[] = {{0.85f, 0.25f, 0.2f, 1},
                         {0.25f, 0.45f, 0.85f, 1},
                         {0.3f, 0.65f, 0.3f, 1},
                         {0.75f, 0.4f, 0.85f, 1},
                         {0.95f, 0.6f, 0.15f, 1}};

Material Cloth(const char* name, Color color) {
    return Material{.name = name, .color = color, .smoothness = 0.3f};
}

// Shape 0 "Cut" draws the part into its joint (the torso, which holds the figure, is only
// notched); shape 1 "Wound" dents its front.
MeshRef PartMesh(const PartShape& shape) {
    Mesh mesh;
    // Moves the box so that the mesh's origin is the joint; the "Cut" shape relies on this to
    // shrink towards it.
    mesh.Append(Mesh::Box(shape.size), glm::translate(Matrix4(1.0f), shape.centre));
    const bool torso = std::string_view(shape.name) == "torso";
    std::vector<Vector3> cut(mesh.vertices.size());
    std::vector<Vector3> wound(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& v = mesh.vertices[i];
        // These are offsets added to the vertex: -v brings it to the joint at full weight. The
        // torso keeps its height and 65% of its width and depth, so x = 0.4 becomes 0.26.
        cut[i] = torso ? Vector3(-0.35f * v.x, 0.0f, -0.35f * v.z) : -v;
        // Only vertices in front (z above 0) are pushed in: the torso's front at 0.225 moves back
        // by about 0.101, while its back stays.
        wound[i] = Vector3(-0.12f * v.x, 0.0f, -0.45f * std::max(v.z, 0.0f));
    }
    // The order gives the shapes their numbers, which BuildEnemy passes to Cut as cutIndex1 = 0
    // and drawIndex = 1.
    mesh.AddBlendShape("Cut", std::move(cut));
    mesh.AddBlendShape("Wound", std::move(wound));
    return MakeMesh(std::move(mesh));
}

ParticleEffect* Blood(SceneObject* part, const PartShape& shape) {
    SceneObject* object = SceneObject::Create("Blood", part);
    // The burst starts from the middle of the limb, not from its joint.
    object->SetLocalPosition(shape.centre);
    auto* blood = object->AddComponent<ParticleEffect>();
    blood->startColor = Color(0.72f, 0.04f, 0.05f, 1.0f);
    blood->burstCount = 36;
    blood->startSpeed = 3.5f;
    blood->lifetime = 0.7f;
    blood->startSize = 0.13f;
    blood->spread = 0.9f;
    blood->rise = -7.0f;
    blood->drag = 0.8f;
    return blood;
}

// The piece that falls away when the part is cut off, hidden until then.
SceneObject* Severed(SceneObject* part, const PartShape& shape, const Material& material) {
    SceneObject* piece = SceneObject::Create("Severed" + std::string(shape.objectName), part);
    piece->SetLocalPosition(shape.centre);
    piece->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(shape.size * 0.9f)), material);
    piece->AddComponent<BoxCollider>()->SetSize(shape.size * 0.9f);
    // Neither the blade's trigger mask nor the detector's holds this layer, so a falling piece is
    // not met as another limb or enemy.
    OnLayer(*piece, "Effects");
    auto* body = piece->AddComponent<Rigidbody>();
    body->SetMass(0.5f);
    auto* fly = piece->AddComponent<FlyOff>();
    // Sends a side limb away from the body: the left arm at x = -0.55 gets -1, so its x speed lies
    // between -4 and -2. Head and torso get 0 and drift between -1 and 1.
    const float outward = shape.joint.x > 0.0f ? 1.0f : shape.joint.x < 0.0f ? -1.0f : 0.0f;
    fly->velocity = Vector3(outward * 3.0f + Random::Range(-1.0f, 1.0f), Random::Range(4.0f, 6.0f),
                            Random::Range(-3.0f, -1.5f));
    fly->spin = Vector3(Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f), 0.0f);
    piece->SetActive(false);
    return piece;
}

AnimationTrack Turn(const char* path, std::vector<TrackKey> keys) {
    return AnimationTrack{path, AnimatedProperty::LocalEulerAngles, std::move(keys)};
}

// Idle sways; "Right" winds the right arm back and strikes, calling Punch at the impact; "Mid"
// and "High" rock the torso or the head back and wait for the next Idle, so a hit never cancels
// a punch under way.
std::shared_ptr<const AnimatorController> FighterController(Enemy* enemy) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Right", AnimatorParameterType::Trigger},
                     {"Mid", AnimatorParameterType::Trigger},
                     {"High", AnimatorParameterType::Trigger}};
    // The first and last keys of both arms are equal, so the loop closes without a jump.
    AnimationClip idle{"Idle", 1.6f, true, {}, {}};
    idle.tracks = {Turn("LeftArm", {{0.0f, {0, 0, -4}}, {0.8f, {0, 0, -9}}, {1.6f, {0, 0, -4}}}),
                   Turn("RightArm", {{0.0f, {0, 0, 4}}, {0.8f, {0, 0, 9}}, {1.6f, {0, 0, 4}}})};
    AnimationClip punch{"Punch", 2.0f, false, {}, {}};
    punch.tracks = {
        Turn("RightArm",
             {{0.0f, {0, 0, 4}}, {0.9f, {45, 0, 12}}, {1.5f, {-95, 0, 0}}, {2.0f, {0, 0, 4}}}),
        Turn("Torso",
             {{0.0f, {0, 0, 0}}, {0.9f, {-8, 12, 0}}, {1.5f, {12, -10, 0}}, {2.0f, {0, 0, 0}}})};
    // The event time is that of the arm's key at -95 degrees, the end of the strike. Move both
    // together, or the punch lands before or after the arm does.
    punch.events = {AnimationEvent::Call(1.5f, enemy, &Enemy::Punch)};
    AnimationClip mid{"Mid", 0.45f, false, {}, {}};
    mid.tracks = {Turn("Torso", {{0.0f, {0, 0, 0}}, {0.12f, {-18, 0, 0}}, {0.45f, {0, 0, 0}}})};
    AnimationClip high{"High", 0.45f, false, {}, {}};
    high.tracks = {Turn("Head", {{0.0f, {0, 0, 0}}, {0.1f, {-30, 0, 0}}, {0.45f, {0, 0, 0}}})};
    c->states = {{"Idle", idle}, {"Punch", punch}, {"Mid", mid}, {"High", high}};
    // Each trigger is taken only from Idle, and the ways back have no trigger, so every clip
    // returns to Idle by itself.
    c->transitions = {{"Idle", "Punch", {{"Right", true}}},
                      {"Idle", "Mid", {{"Mid", true}}},
                      {"Idle", "High", {{"High", true}}},
                      {"Punch", "Idle", {}, 1.0f},
                      {"Mid", "Idle", {}, 1.0f},
                      {"High", "Idle", {}, 1.0f}};
    return c;
}

// Null means the layout does not list the part. The pointer leads into the layout and lasts no
// longer than its parts list.
const PartLayout* Listed(const EnemyLayout& layout, const char* name) {
    for (const PartLayout& part : layout.parts) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

void BuildEnemy(int number, const EnemyLayout& layout, const Spline& track,
                PlayerDetection& detection) {
    const Vector3 ahead = track.DirectionAt(layout.at);
    // Up cross ahead gives the right-hand side: for a track along +Z it is +X, so a positive side
    // moves the enemy right.
    const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), ahead));
    const Vector3 at =
        track.PointAt(layout.at) + right * layout.side + Vector3(0, layout.height, 0);
    if (layout.height > 0.0f) {
        SceneObject* pedestal = SceneObject::Create("Pedestal" + std::to_string(number));
        // The box is centred on its position, so it sits half its height below the feet: at height
        // 1.2 it spans 0 to 1.2 over the track.
        pedestal->SetPosition(at - Vector3(0, layout.height * 0.5f, 0));
        pedestal->AddComponent<MeshRenderer>(
            MakeMesh(Mesh::Box({1.6f, layout.height, 1.6f})),
            Material{.name = "Pedestal", .color = {0.55f, 0.5f, 0.45f, 1}, .smoothness = 0.2f});
    }

    SceneObject* root = SceneObject::Create("Enemy" + std::to_string(number));
    root->SetTag("Enemy");
    OnLayer(*root, "Enemy");
    root->SetPosition(at);
    // The figure faces the player coming along the track.
    root->SetEulerAngles({0.0f, glm::degrees(std::atan2(-ahead.x, -ahead.z)), 0.0f});
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetTriggerMask(0);  // it is met by the player's detector, whose mask holds "Enemy"
    // Centred at half its height, the capsule runs from the feet to 2.3, just over the top of the
    // head at 2.275.
    capsule->SetCenter({0.0f, 1.15f, 0.0f});
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.3f);

    auto* enemy = root->AddComponent<Enemy>();
    enemy->greyMaterial = Cloth("Grey", {0.5f, 0.5f, 0.52f, 1});
    enemy->detection = &detection;
    // The shirts repeat after five enemies: number 6 gives index 0, the shirt of Enemy1. Numbers
    // must start at 1, as the index is number - 1.
    const Material colours[] = {Cloth("Skin", {0.96f, 0.76f, 0.6f, 1}),
                                Cloth("Shirt", kShirts[(number - 1) % 5]),
                                Cloth("Trousers", {0.22f, 0.23f, 0.32f, 1})};

    std::vector<Ref<Cut>> cuts;
    std::vector<Ref<BoxCollider>> colliders;
    for (const PartShape& shape : kParts) {
        SceneObject* part = SceneObject::Create(shape.objectName, root);
        part->SetLocalPosition(shape.joint);
        const Material& material = colours[shape.colour];
        auto* mesh = part->AddComponent<SkinnedMesh>(PartMesh(shape), material);
        // Filled before the check below, so Enemy holds the meshes of unlisted parts as well.
        enemy->skinnedMaterial.emplace_back(mesh);
        const PartLayout* listed = Listed(layout, shape.name);
        // An unlisted part stays visible but has no collider, tag or Cut, so the blade has nothing
        // to meet there.
        if (!listed) continue;
        part->SetTag("Cut");
        OnLayer(*part, "BodyPart");
        auto* box = part->AddComponent<BoxCollider>();
        box->SetSize(shape.size);
        box->SetCenter(shape.centre);
        colliders.emplace_back(box);
        auto* cut = part->AddComponent<Cut>();
        cut->heal = listed->hitPoints;
        cut->cut1 = mesh;
        cut->cutIndex1 = 0;
        cut->cutObject = Severed(part, shape, material);
        cut->enemyScript = enemy;
        cut->bloodParticle = Blood(part, shape);
        cut->draw = mesh;
        cut->drawIndex = 1;
        // Head and torso have a joint at x = 0 and count as not left, like the right limbs.
        cut->isLeft = shape.joint.x < 0.0f;
        cut->Mid = listed->mid;
        cuts.emplace_back(cut);
    }
    // A second loop, because each Cut needs the colliders of all listed parts, including those
    // built after its own.
    for (const Ref<Cut>& cut : cuts)
        cut->cuttingBoxCollider = colliders;
    // Added last, when the parts its tracks turn are already under the root.
    root->AddComponent<Animator>(FighterController(enemy));
}

}  // namespace

void BuildEnemies(const std::vector<EnemyLayout>& enemies, const Spline& track,
                  PlayerDetection& detection) {
    // The index starts at 0 and the numbers at 1, giving Enemy1, Enemy2 and so on in the layout's
    // order.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        BuildEnemy(static_cast<int>(i) + 1, enemies[i], track, detection);
}

}  // namespace content::run
