#include <memory>
#include <string>

#include "content/SceneNumbers.h"
#include "content/forge/ForgeParts.h"
#include "content/forge/ScalerMirror.h"
#include "content/forge/ScreenFollower.h"
#include "content/kit/SwordModels.h"
#include "content/kit/UiAnimations.h"
#include "content/kit/UiKit.h"
#include "forge/EvolveCaption.h"
#include "forge/HandController.h"
#include "forge/LevelUpText.h"
#include "forge/MergeController.h"
#include "forge/SlotCaption.h"
#include "forge/SwordPower.h"
#include "platform/anim/Animator.h"
#include "shell/Feedback.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content::forge {

namespace {

// The health slot's caption has two long lines; the far socket it sits by leaves the room.
constexpr Vector2 kSlotCaptionSize{220.0f, 130.0f};
constexpr Vector2 kHealthCaptionSize{360.0f, 130.0f};

// The pointer hand: open while the finger is up, pressed in while it holds.
// The hand is there only while a finger or button is down: a hand left on the board would read
// as the tutorial's pointing hand.
std::shared_ptr<const AnimatorController> HoldController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"isHolding", AnimatorParameterType::Bool, false});
    controller->states.push_back({"Away", Clip("Away", "Image", AnimatedProperty::LocalScale, 0.1f,
                                               false, {{0.0f, Vector3(0.0f)}})});
    controller->states.push_back(
        {"Holding", Clip("Holding", "Image", AnimatedProperty::LocalScale, 0.1f, false,
                         {{0.0f, Vector3(0.6f)}, {0.1f, Vector3(0.9f)}})});
    controller->transitions.push_back({"Away", "Holding", {{"isHolding", true}}});
    // Gone at once on release: a paused game's clock would hold a fading hand on screen.
    controller->transitions.push_back({"Holding", "Away", {{"isHolding", false}}});
    return controller;
}

void AnchorAt(SceneObject& object, Vector2 anchor, Vector2 position) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
}

SceneObject* Hint(const std::string& name, SceneObject* parent, const std::string& text) {
    // Clear of the edges on the narrowest canvas (2560 units).
    RectTransform* node = Node(name, parent, {0.0f, -1250.0f}, {2160.0f, 280.0f}, {0.5f, 1.0f});
    AddImage(*node, Sprite::RoundedRect({2160.0f, 280.0f}, 140.0f), pal::kShade);
    Label("Text", &node->Owner(), {0.0f, 0.0f}, {2040.0f, 260.0f}, text, 120.0f);
    node->Owner().SetActive(false);
    return &node->Owner();
}

Slider* EvolveBar(SceneObject* parent) {
    RectTransform* bar =
        Node("EvolveBar", parent, {0.0f, -640.0f}, {2000.0f, 250.0f}, {0.5f, 1.0f});
    Text* label = Label("EvolveLabel", &bar->Owner(), {0.0f, 60.0f}, {2000.0f, 110.0f}, "", 90.0f,
                        pal::kMuted);
    RectTransform* track = Node("EvolveSlider", &bar->Owner(), {0.0f, -55.0f}, {2000.0f, 110.0f});
    AddImage(*track, Sprite::RoundedRect({2000.0f, 110.0f}, 55.0f), pal::kPanel);
    RectTransform* area = Node("FillArea", &track->Owner(), {0.0f, 0.0f}, {1960.0f, 74.0f});
    RectTransform* fill = RectTransform::Create("Fill", &area->Owner());
    AddImage(*fill, Sprite::RoundedRect({200.0f, 74.0f}, 37.0f), pal::kOrange);
    auto* slider = track->Owner().AddComponent<Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);
    slider->SetMaxValue(15.0f);
    // The look the bar fills towards, as a dot of its colour at the bar's end.
    RectTransform* goal = Node("NextLook", &track->Owner(), {1000.0f, 0.0f}, {170.0f, 170.0f});
    AddImage(*goal, Sprite::Circle(170.0f), pal::kPanel);
    RectTransform* dot = Node("Dot", &goal->Owner(), {0.0f, 0.0f}, {120.0f, 120.0f});
    auto* caption = bar->Owner().AddComponent<EvolveCaption>();
    caption->caption = label;
    caption->nextLook = AddImage(*dot, Sprite::Circle(120.0f), Color(1.0f));
    for (int band = 0; band < kSwordModelCount; ++band) {
        const SwordRung& rung = SwordRungOf(band);
        caption->looks.push_back({rung.name, Color(rung.blade, 1.0f)});
    }
    return slider;
}

}  // namespace

ForgeInterface BuildForgeInterface(const Shell& shell) {
    ForgeInterface face;
    SceneObject* canvas = &shell.canvas->Owner();
    SceneObject* root = &SafeLayer("ForgeUI", canvas)->Owner();
    // Under the shell's start panel and its pop-ups.
    if (SceneObject* tap = canvas->Find("TapToStart"))
        root->SetSiblingIndex(tap->GetSiblingIndex());

    face.evolveSlider = EvolveBar(root);

    // Says what levelled up: the level number above does not change.
    Text* levelUp = Label("LevelUpText", root, {0.0f, 0.0f}, {2100.0f, 260.0f}, "SWORD LEVEL UP!",
                          180.0f, pal::kGold);
    levelUp->Owner().AddComponent<LevelUpText>();
    levelUp->Owner().SetActive(false);
    levelUp->Owner().SetLocalScale(Vector3(0.0f));
    face.levelUpText = &levelUp->Owner();

    face.text1 = Hint("TutorialText1", root, "Buy an ore!");
    face.text2 = Hint("TutorialText2", root, "Drag one ore onto the other");
    face.text3 = Hint("TutorialText3", root, "Drag the ore onto the sword");

    Button* buy =
        TextButton("BuyOreButton", root, {0.0f, 560.0f}, {1150.0f, 440.0f}, "", pal::kOrange);
    SceneObject* buyObject = &buy->Owner();
    buyObject->Find("Caption")->SetActive(false);
    Label("Title", buyObject, {0.0f, 95.0f}, {1100.0f, 180.0f}, "BUY ORE", 150.0f);
    // The price starts right of the coin and has room for the nine digits of the dearest ore.
    RectTransform* coin = Node("CoinIcon", buyObject, {-420.0f, -95.0f}, {150.0f, 150.0f});
    AddImage(*coin, Sprite::Coin(150.0f), Color(1.0f));
    face.buyCoin = &coin->Owner();
    face.buyText = Label("BuyText", buyObject, {107.5f, -95.0f}, {875.0f, 180.0f}, "10", 130.0f);
    face.buyText->alignment = TextAlignment::Left;
    face.buyButton = buy;
    AnchorAt(*buyObject, {0.5f, 0.0f}, {0.0f, 480.0f});

    RectTransform* hands =
        Node("ButtonHands", root, {0.0f, 150.0f}, {1400.0f, 300.0f}, {0.5f, 0.0f});
    for (int side = -1; side <= 1; side += 2) {
        RectTransform* hand = Node(side < 0 ? "HandLeft" : "HandRight", &hands->Owner(),
                                   {side * 470.0f, 0.0f}, {260.0f, 260.0f});
        RectTransform* image = Node("Image", &hand->Owner(), {0.0f, 0.0f}, {260.0f, 260.0f});
        AddImage(*image, Sprite::Hand(260.0f), Color(1.0f));
        hand->Owner().SetLocalEulerAngles({0.0f, 0.0f, side * -28.0f});
        hand->Owner().AddComponent<Animator>(BobController("Image", 70.0f));
    }
    hands->Owner().SetActive(false);
    face.ButtonHands = &hands->Owner();

    Button* cards =
        TextButton("CardsButton", root, {0.0f, 0.0f}, {560.0f, 300.0f}, "CARDS", pal::kBlue);
    AnchorAt(cards->Owner(), {0.0f, 0.0f}, {360.0f, 480.0f});
    // The board and the slots are saved first: the armory is another scene.
    cards->onClick += [] {
        Feedback::ButtonPressed();
        if (MergeController::instance) MergeController::instance->SaveGems();
        SceneManager::LoadScene(kArmoryBuildNumber);
    };

    face.leaveButton =
        TextButton("LeaveForgeButton", root, {0.0f, 0.0f}, {560.0f, 300.0f}, "FIGHT!", pal::kGreen);
    AnchorAt(face.leaveButton->Owner(), {1.0f, 0.0f}, {-360.0f, 480.0f});
    Ref<InGameUI> ui = shell.inGameUI;
    face.leaveButton->onClick += [ui] {
        if (ui) ui->LoadNextLevelpreparation();
    };
    return face;
}

void BuildSlotCaptions(const Shell& shell, const std::vector<Ref<Upgrade>>& upgrades) {
    SceneObject* root = shell.canvas->Owner().Find("ForgeUI");
    for (const Ref<Upgrade>& upgrade : upgrades) {
        const std::string name = "SlotCaption" + std::to_string(upgrade->upgradeIndex);
        const Vector2 size = upgrade->upgradeIndex == SwordPower::kHealthSlot ? kHealthCaptionSize
                                                                              : kSlotCaptionSize;
        RectTransform* node = Node(name, root, {0.0f, 0.0f}, size);
        // Held by its right edge, so a longer caption grows away from the socket.
        node->SetPivot({1.0f, 0.5f});
        AddImage(*node, Sprite::RoundedRect(size, 40.0f), pal::kShade);
        auto* caption = node->Owner().AddComponent<SlotCaption>();
        caption->slot = upgrade;
        caption->text = Label("Text", &node->Owner(), {-15.0f, 0.0f}, size - Vector2(30.0f, 10.0f),
                              "", 46.0f, pal::kGold);
        caption->text->alignment = TextAlignment::Right;
        // Left of the socket's rim, on the altar's edge: the sword lies on its other side.
        auto* place = node->Owner().AddComponent<ScreenFollower>();
        place->target = upgrade->Owner().Find("Anchor");
        place->offset = {-0.8f, -0.47f, 0.0f};
    }
}

void BuildPointerHand(const Shell& shell) {
    Canvas* canvas = Canvas::Create("HandCanvas", 100);
    canvas->GetComponent<CanvasScaler>()->referenceResolution =
        shell.canvas->GetComponent<CanvasScaler>()->referenceResolution;
    canvas->Owner().AddComponent<ScalerMirror>()->source =
        shell.canvas->GetComponent<CanvasScaler>();
    RectTransform* hand = Node("PointerHand", &canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    // The fingertip sits on the pointer.
    RectTransform* image = Node("Image", &hand->Owner(), {30.0f, -150.0f}, {300.0f, 300.0f});
    AddImage(*image, Sprite::Hand(300.0f), Color(1.0f));
    auto* controller = hand->Owner().AddComponent<HandController>();
    controller->_animator = hand->Owner().AddComponent<Animator>(HoldController());
    controller->_hideMouse = true;
    controller->_swayActive = true;
    controller->intensity = 3.0f;
    controller->smooth = 8.0f;
    controller->UICamera = shell.wallet->canvasCam;
}

}  // namespace content::forge
