/*
 * Builds what the level scenes share and returns the parts a stage builder needs as a Shell of
 * references. The cameras come first, since the game manager or the wallet points at them, and the
 * interface comes before the wallet, which is wired to its coin counter, icon layer and canvas.
 * The forge flag picks the music and is passed on to the interface.
 */
#include "content/shell/Shell.h"

#include "content/kit/CanvasCamera.h"
#include "content/kit/ThrownReward.h"
#include "content/shell/ShellInterface.h"
#include "content/shell/ShellSounds.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "shell/Analytics.h"
#include "shell/Feedback.h"

using namespace platform;

namespace content {

namespace {

Camera* BuildMainCamera() {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->SetPosition({0.0f, 9.0f, -9.0f});
    object->SetEulerAngles({40.0f, 0.0f, 0.0f});
    Camera* camera = object->AddComponent<Camera>();
    // The stages are framed on a 9:16 screen; a taller one shows as much across and more above
    // and below, so the board, the slots and the track stay whole.
    camera->SetFitAspect(9.0f / 16.0f);
    return camera;
}

Camera* BuildCanvasCamera() {
    SceneObject* object = SceneObject::Create("CanvasCamera");
    Camera* camera = object->AddComponent<Camera>();
    object->AddComponent<CanvasCamera>();
    return camera;
}

// A gold coin that is thrown up and soon replaced by its flying icon; every coin shares one mesh.
Template CoinTemplate() {
    return Template([](SceneObject* parent) {
        static const MeshRef mesh = MakeMesh(Mesh::Cylinder(0.5f, 0.14f, 20));
        SceneObject* coin = SceneObject::Create("Coin", parent);
        coin->SetLocalScale(Vector3(0.45f));
        MakeThrownReward(*coin);
        Material gold{.name = "Gold",
                      .color = {1.0f, 0.78f, 0.18f, 1.0f},
                      .emission = {0.18f, 0.12f, 0.0f, 1.0f},
                      .metallic = 0.9f,
                      .smoothness = 0.8f};
        coin->AddComponent<MeshRenderer>(mesh, gold);
        // The box wraps the cylinder in the coin's own units: 1 across for a radius of 0.5, and
        // just as thick. The object's scale of 0.45 then makes the drawn coin 0.45 wide.
        coin->AddComponent<BoxCollider>()->SetSize({1.0f, 0.14f, 1.0f});
        coin->AddComponent<Rigidbody>();
        return coin;
    });
}

// Joins the wallet to the widgets of the interface, so the interface must be built already. Coins
// are the one currency added: their amount shows in coinText and their icons fly to coinIcon.
CurrenciesHandler* BuildWallet(const ShellInterface& face, Camera& mainCamera, Camera& canvasCam) {
    SceneObject* object = SceneObject::Create("CurrenciesHandler");
    CurrenciesHandler* wallet = object->AddComponent<CurrenciesHandler>();
    CurrenciesHandler::Currency coins;
    coins.name = "Coins";
    coins.type = CurrencyTypes::Coins;
    coins.amountText = face.coinText;
    coins.anim = face.coinAnim;
    coins.icon = face.coinSprite;
    coins.coinTemplate = CoinTemplate();
    coins.iconTarget = face.coinIcon;
    // The currency is filled in completely before it is moved into the list, as the local is spent
    // afterwards.
    wallet->currencies.push_back(std::move(coins));
    wallet->floatingIcon = face.floatingIcon;
    wallet->floatingIconLayer = face.iconLayer;
    wallet->cam = &mainCamera;
    wallet->canvasCam = &canvasCam;
    wallet->canvas = face.canvas;
    return wallet;
}

}  // namespace

Shell BuildShell(bool stage1) {
    Shell shell;
    Camera* mainCamera = BuildMainCamera();
    Camera* canvasCam = BuildCanvasCamera();
    shell.mainCamera = mainCamera;

    SceneObject* player = SceneObject::Create("Player");
    shell.player = player;
    // The follower sits on the player itself, and the game manager is given this same one, so both
    // work with a single path.
    shell.swordSpline = player->AddComponent<SplineFollower>();

    GameManager* gameManager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
    gameManager->mainCamera = &mainCamera->Owner();
    gameManager->Player = player;
    gameManager->swordSpline = shell.swordSpline;
    shell.gameManager = gameManager;

    AudioManager* audioManager = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    audioManager->sounds = ShellSounds();
    // The forge and the run each open to their own loop.
    Feedback* feedback = audioManager->Owner().AddComponent<Feedback>();
    feedback->music = std::string(stage1 ? Feedback::forgeMusic : Feedback::runMusic);

    SceneObject::Create("Analytics")->AddComponent<Analytics>();

    // The Shell keeps the canvas, the hud and the InGameUI from this; the coin parts go only to
    // the wallet.
    const ShellInterface face = BuildShellInterface(stage1);
    shell.canvas = face.canvas;
    shell.hud = face.hud;
    shell.inGameUI = face.inGameUI;
    shell.wallet = BuildWallet(face, *mainCamera, *canvasCam);
    return shell;
}

}  // namespace content
