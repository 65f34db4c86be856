/*
 * Assembles a stats scene in code: a camera, a canvas with backdrop and title, the arena button,
 * the currency counters and the stats tab. The counters are given both canvas and camera, so those
 * two are made first. The page and the overlay are separate full-screen objects, one to hold the
 * rows and one for what has to lie above them.
 */
#include "content/StatsArmory.h"

#include "content/ArenaStage.h"
#include "content/MetaWallet.h"
#include "content/StatsTab.h"
#include "content/UiKit.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content {

void BuildStatsArmory() {
    // A scene change ends a fast-forward: a held buy button repeats at its normal pace.
    Time::SetTimeScaleAndFixedStep(1.0f);
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetPosition({0.0f, 5.0f, -10.0f});
    Camera* camera = cameraObject->AddComponent<Camera>();

    Canvas* canvas = Canvas::Create("Canvas");
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
    SceneObject* root = &canvas->Owner();
    AddImage(*FullScreen("Backdrop", root), nullptr, {0.07f, 0.08f, 0.15f, 1.0f});
    RectTransform* title = Node("Title", root, {260.0f, -120.0f}, {440.0f, 140.0f}, {0.0f, 1.0f});
    Text* titleText = title->Owner().AddComponent<Text>();
    titleText->text = "STATS";
    titleText->fontSize = 110.0f;
    titleText->color = pal::kGold;

    SceneObject* page = &FullScreen("StatsPage", root)->Owner();
    Button* arena =
        TextButton("ArenaButton", root, {0.0f, 230.0f}, {600.0f, 150.0f}, "ARENA", pal::kOrange);
    // Anchored to the bottom centre, the button keeps its 230 units from the lower edge whatever
    // the canvas height.
    arena->Owner().GetComponent<RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    arena->onClick += [] { SceneManager::LoadScene(kArenaBuild); };
    BuildMetaWallet(*canvas, *camera, {CurrencyTypes::Coins, CurrencyTypes::Diamond});
    BuildStatsTab(page, &FullScreen("Overlay", root)->Owner())->SetAnchoredPosition({0.0f, -40.0f});
}

}  // namespace content
