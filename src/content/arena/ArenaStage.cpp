#include "content/arena/ArenaStage.h"

#include <array>
#include <string>

#include "content/SceneNumbers.h"
#include "content/kit/CardCollection.h"
#include "content/kit/MetaWallet.h"
#include "content/kit/StatsData.h"
#include "content/kit/UiKit.h"
#include "content/shell/ShellSounds.h"
#include "economy/CurrenciesHandler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "shell/AudioManager.h"
#include "shell/Feedback.h"
#include "stats/ArenaEnemyView.h"
#include "stats/EnemyBehaviour.h"
#include "stats/PlayerBehaviour.h"
#include "stats/StatsHandler.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content {

namespace {

struct EnemyLook {
    const char* name;
    float x;
    float z;
    float height;
    float maxHp;
    Color color;
};

// Ten to twenty taps of an unbought Attack each: the stats' diamonds take a few minutes of
// tapping spread over the levels, not a few seconds.
const std::array<EnemyLook, 3> kEnemies{{
    {"Goblin", -2.2f, 1.5f, 1.6f, 50.0f, {0.35f, 0.72f, 0.32f, 1.0f}},
    {"Brute", 0.0f, 3.0f, 2.2f, 100.0f, {0.78f, 0.36f, 0.30f, 1.0f}},
    {"Golem", 2.2f, 1.5f, 1.9f, 75.0f, {0.50f, 0.52f, 0.66f, 1.0f}},
}};

Camera* BuildCamera() {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->SetPosition({0.0f, 5.5f, -9.0f});
    object->LookAt({0.0f, 1.0f, 2.0f});
    Camera* camera = object->AddComponent<Camera>();
    // The three enemies stay in view across a taller screen.
    camera->SetFitAspect(9.0f / 16.0f);
    return camera;
}

void BuildFloor() {
    SceneObject* floor = SceneObject::Create("Floor");
    floor->SetPosition({0.0f, -0.25f, 2.0f});
    floor->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Box({24.0f, 0.5f, 28.0f})),
        Material{.name = "Sand", .color = {0.62f, 0.50f, 0.36f, 1.0f}, .smoothness = 0.2f});
    // The coins' bounce: a floor the rewards land on before they fly off.
    floor->AddComponent<BoxCollider>();
    floor->GetComponent<BoxCollider>()->SetSize({24.0f, 0.5f, 28.0f});
}

// A body on the layer "Enemy" with eyes, its health bar on the canvas and its hit look.
void BuildEnemy(const EnemyLook& look, Canvas& canvas, SceneObject* bars, SceneObject* numbers) {
    SceneObject* body = SceneObject::Create(look.name);
    body->SetLayer(LayerMask::NameToLayer("Enemy"));
    body->SetPosition({look.x, look.height * 0.5f, look.z});
    auto* renderer = body->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Capsule(0.6f, look.height)),
        Material{.name = look.name, .color = look.color, .smoothness = 0.4f});
    auto* collider = body->AddComponent<CapsuleCollider>();
    collider->SetRadius(0.6f);
    collider->SetHeight(look.height);
    const Material eye{.name = "Eye", .color = {0.05f, 0.05f, 0.08f, 1.0f}, .smoothness = 0.9f};
    for (float side : {-0.22f, 0.22f}) {
        SceneObject* e = SceneObject::Create("Eye", body);
        e->SetLocalPosition({side, look.height * 0.25f, -0.52f});
        e->AddComponent<MeshRenderer>(MakeMesh(Mesh::Sphere(0.11f)), eye);
    }
    auto* enemy = body->AddComponent<Wexa::Stats::EnemyBehaviour>();
    enemy->maxHp = look.maxHp;

    // Narrow enough that neighbours' bars stay apart on a 4:3 screen.
    RectTransform* bar =
        Node(std::string(look.name) + "Health", bars, {0.0f, 0.0f}, {240.0f, 60.0f});
    AddImage(*bar, Sprite::RoundedRect({240.0f, 60.0f}, 30.0f), pal::kShade);
    RectTransform* fill = Node("Fill", &bar->Owner(), {0.0f, 0.0f}, {230.0f, 50.0f});
    Image* fillImage = AddImage(*fill, Sprite::RoundedRect({230.0f, 50.0f}, 25.0f), pal::kRed);
    fillImage->type = ImageType::Filled;
    auto* view = body->AddComponent<Wexa::Stats::ArenaEnemyView>();
    view->enemy = enemy;
    view->body = renderer;
    view->canvas = &canvas;
    view->healthBar = bar;
    view->healthFill = fillImage;
    view->healthText = Label("Text", &bar->Owner(), {0.0f, 0.0f}, {230.0f, 50.0f}, "", 38.0f);
    view->numberLayer = numbers;
    view->damageNumber = Template([](SceneObject* parent) {
        return &Label("Damage", parent, {0.0f, 0.0f}, {300.0f, 110.0f}, "", 84.0f, pal::kOrange)
                    ->Owner();
    });
}

// The tap damage readout, which the player fills in at start.
Text* BuildInterface(Canvas& canvas) {
    SceneObject* root = &SafeLayer("Controls", &canvas.Owner())->Owner();
    // Under the back button, beside the column of counters at the top right.
    Text* title =
        Label("Title", root, {300.0f, -260.0f}, {500.0f, 120.0f}, "ARENA", 110.0f, pal::kGold);
    title->alignment = TextAlignment::Left;
    title->Owner().GetComponent<RectTransform>()->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // White on a dark pill, readable over the sand and over anything brighter: muted text was
    // lost on the sand.
    const Color pill(pal::kShade.r, pal::kShade.g, pal::kShade.b, 0.75f);
    RectTransform* hint = Node("Hint", root, {0.0f, 260.0f}, {1000.0f, 100.0f}, {0.5f, 0.0f});
    AddImage(*hint, Sprite::RoundedRect({1000.0f, 100.0f}, 50.0f), pill);
    Label("Text", &hint->Owner(), {0.0f, 0.0f}, {940.0f, 90.0f},
          "Tap the enemies. A win drops 10 diamonds", 36.0f);
    RectTransform* damage = Node("TapDamage", root, {0.0f, 380.0f}, {560.0f, 90.0f}, {0.5f, 0.0f});
    AddImage(*damage, Sprite::RoundedRect({560.0f, 90.0f}, 45.0f), pill);
    Text* tapDamage = Label("Text", &damage->Owner(), {0.0f, 0.0f}, {540.0f, 80.0f}, "", 52.0f);
    RectTransform* back =
        Node("BackButton", root, {170.0f, -110.0f}, {280.0f, 120.0f}, {0.0f, 1.0f});
    AddImage(*back, Sprite::RoundedRect({280.0f, 120.0f}, 60.0f), pal::kPanel, true);
    Label("Caption", &back->Owner(), {0.0f, 0.0f}, {260.0f, 110.0f}, "BACK", 60.0f);
    // The diamonds of the last win may still be on their way: they are the player's.
    back->Owner().AddComponent<Button>()->onClick += [] {
        Feedback::ButtonPressed();
        if (CurrenciesHandler* wallet = CurrenciesHandler::GetInstance()) wallet->LandAllNow();
        SceneManager::LoadScene(kArmoryBuildNumber);
    };
    return tapDamage;
}

}  // namespace

void BuildArena() {
    // A scene change ends a fast-forward: taps, holds and hit looks run at the normal pace.
    Time::SetTimeScaleAndFixedStep(1.0f);
    Camera* camera = BuildCamera();
    BuildFloor();
    AudioManager* audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    audio->sounds = ShellSounds();
    audio->Owner().AddComponent<Feedback>()->music = std::string(Feedback::arenaMusic);

    Canvas* canvas = Canvas::Create("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    // Laid out for 9:16: a taller screen gets more height, a wider one more width.
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    SceneObject* bars = &FullScreen("HealthBars", &canvas->Owner())->Owner();
    SceneObject* numbers = &FullScreen("DamageNumbers", &canvas->Owner())->Owner();
    for (const EnemyLook& look : kEnemies)
        BuildEnemy(look, *canvas, bars, numbers);

    // The stats as saved: taps read the attack stat's value through the handler.
    const StatsData data = LoadStatsDB();
    if (!data.db) {
        Log::Error(data.error);
        BuildInterface(*canvas)->text = "Tap damage 0.0";
        Label("StatsUnavailable", &canvas->Owner(), {0.0f, 0.0f}, {1000.0f, 300.0f},
              "Stats are unavailable:\n" + data.error, 36.0f, pal::kRed);
        BuildMetaWallet(*canvas, *camera, {CurrencyTypes::Diamond});
        return;
    }
    for (const auto& stat : data.db->stats)
        stat->Init();
    SceneObject::Create("StatsHandler")
        ->AddComponent<Wexa::Stats::StatsHandler>(CurrencyTypes::Diamond)
        ->statsDB = data.db;
    Text* tapDamage = BuildInterface(*canvas);
    BuildMetaWallet(*canvas, *camera, {CurrencyTypes::Diamond, CurrencyTypes::Coins});
    // The collection as saved, whose equipped cards the player lists; nothing of it is shown.
    if (const CardCollection cards = BuildCardCollection(CardIcons::None); !cards.handler)
        Log::Error(cards.error);

    auto* player = SceneObject::Create("Player")->AddComponent<Wexa::Stats::PlayerBehaviour>();
    player->baseDamage = kArenaBaseDamage;
    player->cam = camera;
    player->tapDamageText = tapDamage;
}

}  // namespace content
