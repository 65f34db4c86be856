/*
 * Sets up the armory scene and returns the shared parts that the page builders need. BuildArmory
 * creates the cameras and sound first, then the canvas with its controls, tabs and overlay, and
 * finally the wallet, which needs both cameras and the canvas. The order in which children are
 * added to the canvas decides what covers what: background, controls with the pages, overlay
 * panels, coin counter, flying coins. Tabs are left empty here and are filled through
 * ArmoryTabs::AddTab.
 */
#include <string>

#include "content/SceneNumbers.h"
#include "content/armory/Armory.h"
#include "content/kit/CanvasCamera.h"
#include "content/kit/ThrownReward.h"
#include "content/kit/UiKit.h"
#include "content/shell/ShellSounds.h"
#include "economy/SaveLoadManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "shell/AudioManager.h"
#include "shell/Feedback.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content {

namespace {

// Holds a recipe, not a coin: the lambda builds a new coin under the given parent whenever it is
// run.
Template CoinTemplate() {
    return Template([](SceneObject* parent) {
        SceneObject* coin = SceneObject::Create("Coin", parent);
        MakeThrownReward(*coin);
        // A flat box, 1 wide and 0.14 high, so that a thrown coin can come to rest on its face.
        coin->AddComponent<BoxCollider>()->SetSize({1.0f, 0.14f, 1.0f});
        coin->AddComponent<Rigidbody>();
        return coin;
    });
}

CurrenciesHandler* BuildWallet(SceneObject* root, Camera& mainCamera, Camera& canvasCam,
                               Canvas& canvas) {
    SceneObject* counters = &SafeLayer("Counters", root)->Owner();
    RectTransform* coinPanel =
        Node("CoinPanel", counters, {-470.0f, -200.0f}, {780.0f, 240.0f}, {1.0f, 1.0f});
    AddImage(*coinPanel, Sprite::RoundedRect({780.0f, 240.0f}, 120.0f), pal::kPanel);
    RectTransform* coinIcon =
        Node("CoinIcon", &coinPanel->Owner(), {-260.0f, 0.0f}, {180.0f, 180.0f});
    // One sprite serves the counter's icon, the currency entry and the flying coins, so they look
    // the same.
    const SpritePtr coinSprite = Sprite::Coin(200.0f);
    AddImage(*coinIcon, coinSprite, Color(1.0f));

    // Created without a parent, so the wallet is no part of the canvas tree; it reaches its
    // widgets through the fields set below.
    CurrenciesHandler* wallet =
        SceneObject::Create("CurrenciesHandler")->AddComponent<CurrenciesHandler>();
    CurrenciesHandler::Currency coins;
    coins.name = "Coins";
    coins.type = CurrencyTypes::Coins;
    coins.amountText = Label("CoinCounter", &coinPanel->Owner(), {100.0f, 0.0f}, {500.0f, 200.0f},
                             "0", 160.0f, pal::kGold);
    coins.icon = coinSprite;
    coins.coinTemplate = CoinTemplate();
    coins.iconTarget = &coinIcon->Owner();
    // The entry is moved into the list and must be complete by now; later changes to the local
    // variable would not reach the wallet.
    wallet->currencies.push_back(std::move(coins));
    // A full-screen layer added after the counters, so that coins fly over the coin panel and not
    // behind it.
    SceneObject* layer = &FullScreen("FlyingIcons", root)->Owner();
    // The sprite is captured by value because icons are made after this function has returned.
    wallet->floatingIcon = Template([coinSprite](SceneObject* parent) {
        RectTransform* icon = Node("FlyingCoin", parent, {0.0f, 0.0f}, {150.0f, 150.0f});
        AddImage(*icon, coinSprite, Color(1.0f));
        return &icon->Owner();
    });
    wallet->floatingIconLayer = layer;
    wallet->cam = &mainCamera;
    wallet->canvasCam = &canvasCam;
    wallet->canvas = &canvas;
    return wallet;
}

// Back to the level the player was on; a saved scene number no scene has opens the first one.
void BackToLevel() {
    // The armory's own number is refused as well, since the back button would otherwise load this
    // same scene again. Both cases lead to scene 1.
    const int saved = SaveLoadManager::GetLastPlayedLevel();
    SceneManager::LoadScene(SceneManager::IsRegistered(saved) && saved != kArmoryBuildNumber ? saved
                                                                                             : 1);
}

}  // namespace

Armory BuildArmory() {
    Armory armory;
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetPosition({0.0f, 0.0f, -10.0f});
    Camera* mainCamera = cameraObject->AddComponent<Camera>();
    SceneObject* canvasCamObject = SceneObject::Create("CanvasCamera");
    Camera* canvasCam = canvasCamObject->AddComponent<Camera>();
    canvasCamObject->AddComponent<CanvasCamera>();

    AudioManager* audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    audio->sounds = ShellSounds();
    audio->Owner().AddComponent<Feedback>()->music = std::string(Feedback::armoryMusic);

    Canvas* canvas = Canvas::Create("Canvas");
    CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
    // Laid out for 9:16: a taller screen gets more height, a wider one more width.
    scaler->referenceResolution = {3000.0f, 3000.0f * 16.0f / 9.0f};
    // The canvas never gets smaller than the reference. A 1080 by 2400 screen has the scale 0.36
    // and a canvas of 3000 by 6667; a 1536 by 2048 screen has the scale 0.384 and one of 4000 by
    // 5333.
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    armory.canvas = canvas;
    SceneObject* root = &canvas->Owner();
    AddImage(*FullScreen("Background", root), nullptr, Color(0.07f, 0.08f, 0.14f, 1.0f));

    SceneObject* safe = &SafeLayer("Controls", root)->Owner();
    // Added before the top bar and the tab bar, so that both are drawn above the pages.
    SceneObject* pageArea = &FullScreen("Pages", safe)->Owner();
    // The title leaves room for the coins at the right end of the bar.
    RectTransform* top = Node("TopBar", safe, {0.0f, -200.0f}, {3000.0f, 300.0f}, {0.5f, 1.0f});
    Label("Title", &top->Owner(), {-60.0f, 0.0f}, {1000.0f, 260.0f}, "ARMORY", 190.0f, pal::kGold);
    Button* back = TextButton("BackButton", &top->Owner(), {-1120.0f, 0.0f}, {620.0f, 240.0f},
                              "< BACK", pal::kBlue);
    back->onClick += [] {
        Feedback::ButtonPressed();
        BackToLevel();
    };

    RectTransform* bar = Node("TabBar", safe, {0.0f, -520.0f}, {3000.0f, 280.0f}, {0.5f, 1.0f});
    auto* tabs = root->AddComponent<ArmoryTabs>();
    // Both references must be set before the first AddTab, which creates the button under the bar
    // and the page under the page area.
    tabs->bar = &bar->Owner();
    tabs->pageArea = pageArea;
    armory.tabs = tabs;

    // A child of the canvas and not of the safe layer, so that a panel's shade reaches the
    // screen's edges.
    armory.overlay = &FullScreen("Overlay", root)->Owner();
    // Built after the overlay, which keeps the coin counter visible above an open panel.
    armory.wallet = BuildWallet(root, *mainCamera, *canvasCam, *canvas);
    return armory;
}

}  // namespace content
