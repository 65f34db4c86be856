/*
 * Builds the scene objects of a currency wallet and the handler that ties them together.
 * BuildMetaWallet makes a camera for the interface plane, a layer and template for flying icons,
 * and one counter per requested type. CurrencyCounter builds the panel and returns a record that
 * points at its text, animator and icon and carries a template for the thrown pieces. The pictures
 * and meshes are shared through function-local statics.
 */
#include "content/kit/MetaWallet.h"

#include <string>

#include "content/kit/CanvasCamera.h"
#include "content/kit/StatIcons.h"
#include "content/kit/ThrownReward.h"
#include "content/kit/UiAnimations.h"
#include "content/kit/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content {

namespace {

SpritePtr IconOf(CurrencyTypes type) {
    static const SpritePtr coin = Sprite::Coin(200.0f);
    // Every type other than Diamond shows the coin; RewardTemplate makes the same split.
    return type == CurrencyTypes::Diamond ? DiamondIcon() : coin;
}

// A small gem or coin thrown up by a reward and soon replaced by its flying icon; the pieces of a
// kind share one mesh.
Template RewardTemplate(CurrencyTypes type) {
    return Template([type](SceneObject* parent) {
        // The meshes are statics of this one lambda, so the templates of all currency types share
        // them, not just the pieces of one template.
        static const MeshRef gem = MakeMesh(Mesh::Box(Vector3(0.7f)));
        static const MeshRef coin = MakeMesh(Mesh::Cylinder(0.5f, 0.14f, 20));
        SceneObject* piece = SceneObject::Create(std::string(CurrencyTypeName(type)), parent);
        piece->SetLocalScale(Vector3(0.35f));
        MakeThrownReward(*piece);
        const bool diamond = type == CurrencyTypes::Diamond;
        Material look{
            .name = diamond ? "Diamond" : "Gold",
            .color = diamond ? Color{0.45f, 0.85f, 1.0f, 1.0f} : Color{1.0f, 0.78f, 0.18f, 1.0f},
            .emission = diamond ? Color{0.05f, 0.2f, 0.3f, 1.0f} : Color{0.18f, 0.12f, 0.0f, 1.0f},
            .metallic = 0.6f,
            .smoothness = 0.9f};
        piece->AddComponent<MeshRenderer>(diamond ? gem : coin, look);
        piece->SetEulerAngles({45.0f, 0.0f, 45.0f});
        // Coins collide as a box too, with the edge length of the gem's mesh.
        piece->AddComponent<BoxCollider>()->SetSize(Vector3(0.7f));
        piece->AddComponent<Rigidbody>();
        return piece;
    });
}

}  // namespace

CurrenciesHandler::Currency CurrencyCounter(CurrencyTypes type, SceneObject* parent,
                                            Vector2 position, Vector2 anchor) {
    const std::string name(CurrencyTypeName(type));
    RectTransform* panel = Node(name + "Panel", parent, position, {400.0f, 130.0f}, anchor);
    AddImage(*panel, Sprite::RoundedRect({400.0f, 130.0f}, 65.0f), pal::kPanel);
    RectTransform* icon = Node(name + "Icon", &panel->Owner(), {-130.0f, 0.0f}, {100.0f, 100.0f});
    AddImage(*icon, IconOf(type), Color(1.0f));
    CurrenciesHandler::Currency record;
    // Diamonds are recorded under a name of their own, while the scene objects keep the type's
    // name.
    record.name = type == CurrencyTypes::Diamond ? "Diamonds" : name;
    record.type = type;
    record.amountText = Label(name + "Counter", &panel->Owner(), {50.0f, 0.0f}, {260.0f, 110.0f},
                              "0", 80.0f, type == CurrencyTypes::Diamond ? pal::kBlue : pal::kGold);
    record.anim = panel->Owner().AddComponent<Animator>(PopController());
    record.icon = IconOf(type);
    record.iconScale = Vector3(0.6f, 0.6f, 1.0f);
    record.coinTemplate = RewardTemplate(type);
    // The target is the icon's own object, which sits 130 units left of the panel's centre.
    record.iconTarget = &icon->Owner();
    return record;
}

CurrenciesHandler* BuildMetaWallet(Canvas& canvas, Camera& mainCamera,
                                   const std::vector<CurrencyTypes>& types) {
    SceneObject* canvasCamObject = SceneObject::Create("CanvasCamera");
    Camera* canvasCam = canvasCamObject->AddComponent<Camera>();
    // Must come after the Camera: its Awake already fits the view and reads the Camera of the same
    // object.
    canvasCamObject->AddComponent<CanvasCamera>();

    SceneObject* root = &canvas.Owner();
    SceneObject* counters = &SafeLayer("Counters", root)->Owner();
    CurrenciesHandler* wallet =
        SceneObject::Create("CurrenciesHandler")->AddComponent<CurrenciesHandler>();
    // Counters go down from the top in the order of types, at -110, -260, -410 and so on; with
    // panels 130 high that leaves gaps of 20. A type listed twice gets two counters.
    float y = -110.0f;
    for (CurrencyTypes type : types) {
        wallet->currencies.push_back(CurrencyCounter(type, counters, {-230.0f, y}, {1.0f, 1.0f}));
        y -= 150.0f;
    }
    RectTransform* layer = FullScreen("FlyingIcons", root);
    wallet->floatingIconLayer = &layer->Owner();
    wallet->floatingIcon = Template([](SceneObject* parent) {
        RectTransform* icon = Node("FlyingIcon", parent, {0.0f, 0.0f}, {150.0f, 150.0f});
        // The image has no sprite yet, since this one template serves all the currencies, whose
        // records each carry an icon.
        AddImage(*icon, nullptr, Color(1.0f));
        return &icon->Owner();
    });
    wallet->cam = &mainCamera;
    wallet->canvasCam = canvasCam;
    wallet->canvas = &canvas;
    return wallet;
}

}  // namespace content
