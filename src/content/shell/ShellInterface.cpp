/*
 * Builds the whole canvas of the shell: the top row, the panels, the coin counter, the confetti,
 * the layer for flying icons and the transition circle. The builders make the widgets, bind the
 * buttons to InGameUI handlers and store in the InGameUI the objects it works with later.
 * BuildShellInterface calls them in drawing order, from back to front, and returns the parts that
 * the wallet and the stage builders need.
 */
#include "content/shell/ShellInterface.h"

#include <array>
#include <functional>
#include <string>

#include "content/SceneNumbers.h"
#include "content/kit/UiAnimations.h"
#include "content/kit/UiKit.h"
#include "content/shell/FacePictures.h"
#include "content/shell/ShellWidgets.h"
#include "shell/Feedback.h"
#include "shell/SpeedBadge.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content {

namespace {

// The generated pictures of the shell, drawn once: a scene change then builds no pixels.
struct Pictures {
    SpritePtr coin = Sprite::Coin(200.0f);
    SpritePtr hand = Sprite::Hand(420.0f);
    SpritePtr soundOn = Sprite::SpeakerOn(220.0f);
    SpritePtr soundOff = Sprite::SpeakerOff(220.0f);
    SpritePtr smile = faces::Smile();
    SpritePtr frown = faces::Frown();
    SpritePtr grin = faces::Grin();
    SpritePtr laughingEye = faces::LaughingEye();
};
const Pictures& ShellPictures() {
    // Made on the first call and kept until the program ends; callers share the one set through a
    // const reference.
    static const Pictures pictures;
    return pictures;
}

// A button press calls a handler of the shell, as long as the shell is there.
void Bind(Button& button, InGameUI& ui, void (InGameUI::*handler)()) {
    Ref<InGameUI> target(&ui);
    // The handler holds a Ref instead of a bare pointer and tests it on each press, so it does
    // nothing once the InGameUI is gone. It is added with +=, so a button can carry more than one
    // handler, as the start tap and the fast-forward button do.
    button.onClick += [target, handler] {
        if (target) (target.Get()->*handler)();
    };
}

// A round face: warm and smiling when happy, blue and frowning under sad brows when sad, with a
// touch of character per variant.
void Face(const std::string& name, SceneObject* holder, bool happy, int variant) {
    // The variant indexes these arrays unchecked, so it must stay within 0 to 2, as the loop in
    // Faces keeps it.
    static const std::array<Color, 3> kHappy{Color{1.0f, 0.84f, 0.25f, 1.0f},
                                             Color{1.0f, 0.76f, 0.28f, 1.0f},
                                             Color{1.0f, 0.88f, 0.4f, 1.0f}};
    static const std::array<Color, 3> kSad{Color{0.55f, 0.70f, 0.98f, 1.0f},
                                           Color{0.62f, 0.64f, 0.95f, 1.0f},
                                           Color{0.60f, 0.76f, 0.92f, 1.0f}};
    const Color ink{0.16f, 0.12f, 0.20f, 1.0f};
    const Pictures& pictures = ShellPictures();
    RectTransform* face = Node(name, holder, {0.0f, 0.0f}, {620.0f, 620.0f});
    AddImage(*face, Sprite::Circle(620.0f), happy ? kHappy[variant] : kSad[variant]);
    SceneObject* f = &face->Owner();
    // The side is −1 for the left and 1 for the right, so one offset serves both: the eyes land at
    // x = −130 and 130.
    for (int side = -1; side <= 1; side += 2) {
        const std::string eye = side < 0 ? "EyeL" : "EyeR";
        // A laughing face squeezes both eyes shut; a winking one only the right.
        const bool squeezed = happy && (variant == 1 || (variant == 2 && side > 0));
        if (squeezed) {
            AddImage(*Node(eye, f, {side * 130.0f, 90.0f}, {150.0f, 150.0f}), pictures.laughingEye,
                     ink);
        } else {
            AddImage(*Node(eye, f, {side * 130.0f, 90.0f}, {100.0f, 100.0f}),
                     Sprite::Circle(100.0f), ink);
        }
    }
    if (happy) {
        const Color mouthColour{0.55f, 0.12f, 0.18f, 1.0f};
        if (variant == 1) {
            AddImage(*Node("Mouth", f, {0.0f, -110.0f}, {340.0f, 340.0f}), pictures.grin,
                     mouthColour);
        } else {
            AddImage(*Node("Mouth", f, {0.0f, -120.0f}, {320.0f, 320.0f}), pictures.smile,
                     mouthColour);
        }
        for (int side = -1; side <= 1; side += 2) {
            AddImage(
                *Node(side < 0 ? "CheekL" : "CheekR", f, {side * 210.0f, -50.0f}, {90.0f, 60.0f}),
                Sprite::Circle(90.0f), Color{1.0f, 0.55f, 0.55f, 0.7f});
        }
    } else {
        // Brows raised at the middle and dropping outwards.
        for (int side = -1; side <= 1; side += 2) {
            RectTransform* brow =
                Node(side < 0 ? "BrowL" : "BrowR", f, {side * 135.0f, 195.0f}, {140.0f, 34.0f});
            AddImage(*brow, Sprite::RoundedRect({140.0f, 34.0f}, 17.0f), ink);
            // The sign follows the side, so the brows mirror each other: 22 degrees on the left
            // and −22 on the right, each with its outer end lower.
            brow->Owner().SetLocalEulerAngles({0.0f, 0.0f, side * -22.0f});
        }
        AddImage(*Node("Mouth", f, {0.0f, -150.0f}, {300.0f, 300.0f}), pictures.frown, ink);
        // The variants grow sadder: variant 0 has no tear, 1 has one, and 2 has a second one,
        // smaller and lower.
        if (variant > 0) {
            AddImage(*Node("Tear", f, {-140.0f, -5.0f}, {60.0f, 90.0f}), Sprite::Circle(60.0f),
                     Color{0.3f, 0.55f, 1.0f, 0.95f});
        }
        if (variant == 2) {
            AddImage(*Node("Tear2", f, {140.0f, -40.0f}, {50.0f, 75.0f}), Sprite::Circle(50.0f),
                     Color{0.3f, 0.55f, 1.0f, 0.95f});
        }
    }
    // The three faces of a holder sit at the same place, so only the first starts switched on; two
    // at once would overlap.
    face->Owner().SetActive(variant == 0);
}

SceneObject* Faces(const std::string& name, SceneObject* parent, Vector2 position, bool happy) {
    SceneObject* holder = &Node(name, parent, position, {620.0f, 620.0f})->Owner();
    // Enlarges the 620 units of a face to 868. With the holder at y = 500 on the complete card,
    // the face's top is at 934, clear of the title's lower edge at 1060.
    holder->SetLocalScale({1.4f, 1.4f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        Face((happy ? "Happy" : "Sad") + std::to_string(i + 1), holder, happy, i);
    }
    return holder;
}

// The title along the top of a card of that size.
void CardTitle(SceneObject* parent, Vector2 size, const std::string& title, Color color) {
    // The title's centre lies 260 below the card's top edge, measured from the card's middle: a
    // card 2900 tall puts it at y = 1190, one of 3500 at 1490.
    Label("Title", parent, {0.0f, size.y * 0.5f - 260.0f}, {size.x - 200.0f, 260.0f}, title, 190.0f,
          color);
}

// A full-screen shade with a rounded card: the body of the level-end and pause panels.
SceneObject* Card(const std::string& name, SceneObject* parent, Vector2 size,
                  const std::string& title, Color titleColor) {
    RectTransform* panel = FullScreen(name, parent);
    AddImage(*panel, nullptr, pal::kShade, true);
    Image* card = Panel("Card", &panel->Owner(), {0.0f, 0.0f}, size, pal::kPanel, 120.0f);
    if (!title.empty()) CardTitle(&card->Owner(), size, title, titleColor);
    // The object switched off is the full-screen one, so the shade is hidden and shown together
    // with the card.
    panel->Owner().SetActive(false);
    // The card is returned so that callers can hang its contents on it; they reach the panel,
    // which is the part to show and hide, through Parent().
    return &card->Owner();
}

// A switch: the fill image takes the press; the handle slides between x = −45 and 45.
Image* Switch(const std::string& name, SceneObject* parent, Vector2 position, InGameUI& ui,
              void (InGameUI::*handler)(), Image*& handle) {
    RectTransform* node = Node(name, parent, position, {180.0f, 90.0f});
    // The switch is scaled by 3 as a whole, so its 180 by 90 covers 540 by 270 while the handle
    // keeps its offsets in the small units.
    node->Owner().SetLocalScale({3.0f, 3.0f, 1.0f});
    // Both images take their on sprites from ui, so those must be set before a switch is built.
    // The handle likewise starts at the on end, x = 45.
    Image* fill = AddImage(*node, ui.fillToggleOnSprite, Color(1.0f), true);
    Bind(*node->Owner().AddComponent<Button>(), ui, handler);
    handle = AddImage(*Node("Handle", &node->Owner(), {45.0f, -5.4f}, {76.0f, 76.0f}),
                      ui.handleToggleOnSprite, Color(1.0f));
    return fill;
}

Slider* VolumeSlider(SceneObject* parent, Vector2 position) {
    const Vector2 size{1300.0f, 70.0f};
    RectTransform* node = Node("VolumeSlider", parent, position, size);
    AddImage(*node, Sprite::RoundedRect(size, 35.0f), pal::kPanelLight, true);
    RectTransform* fill = RectTransform::Create("Fill", &node->Owner());
    AddImage(*fill, Sprite::RoundedRect(size, 35.0f), pal::kOrange);
    RectTransform* handle = Node("Handle", &node->Owner(), {0.0f, 0.0f}, {170.0f, 170.0f});
    AddImage(*handle, Sprite::Circle(170.0f), pal::kText);
    Slider* slider = node->Owner().AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Starts full, set without notifying so that building the panel does not count as a change of
    // volume.
    slider->SetValueWithoutNotify(1.0f);
    return slider;
}

// The top row holds the pause button, the level and the coins on the narrowest canvas (2560
// units, a 20:9 screen) with a gap between each; the fast badge sits under the pause button.
void BuildHud(SceneObject* root, InGameUI& ui) {
    // Positions run from the anchor, here the top middle, to the widget's centre. On a canvas 2560
    // wide this panel reaches from 870 to 1690, while the pause button ends at 320 and the coin
    // panel starts at 1760.
    RectTransform* indicator =
        Node("LevelIndicator", root, {0.0f, -190.0f}, {820.0f, 220.0f}, {0.5f, 1.0f});
    AddImage(*indicator, Sprite::RoundedRect({820.0f, 220.0f}, 110.0f), pal::kPanel);
    Label("Caption", &indicator->Owner(), {-150.0f, 0.0f}, {440.0f, 200.0f}, "LEVEL", 110.0f,
          pal::kMuted);
    ui.levelIndicator = &indicator->Owner();
    ui.levelText = Label("LevelText", &indicator->Owner(), {230.0f, 0.0f}, {330.0f, 200.0f}, "1",
                         160.0f, pal::kGold);

    RectTransform* pause =
        Node("PauseButton", root, {200.0f, -190.0f}, {240.0f, 240.0f}, {0.0f, 1.0f});
    AddImage(*pause, Sprite::RoundedRect({240.0f, 240.0f}, 80.0f), pal::kPanel, true);
    AddImage(*Node("BarL", &pause->Owner(), {-35.0f, 0.0f}, {44.0f, 120.0f}),
             Sprite::RoundedRect({44.0f, 120.0f}, 18.0f), pal::kText);
    AddImage(*Node("BarR", &pause->Owner(), {35.0f, 0.0f}, {44.0f, 120.0f}),
             Sprite::RoundedRect({44.0f, 120.0f}, 18.0f), pal::kText);
    Bind(*pause->Owner().AddComponent<Button>(), ui, &InGameUI::PauseGame);
    ui.pauseButton = &pause->Owner();

    RectTransform* speed =
        Node("SpeedBadge", root, {200.0f, -420.0f}, {240.0f, 150.0f}, {0.0f, 1.0f});
    // What is seen of the badge is a child of its own, so it can be hidden while the outer node
    // with SpeedBadge stays active.
    RectTransform* speedShown = Node("Shown", &speed->Owner(), {0.0f, 0.0f}, {240.0f, 150.0f});
    AddImage(*speedShown, Sprite::RoundedRect({240.0f, 150.0f}, 75.0f), pal::kBlue);
    Label("Caption", &speedShown->Owner(), {0.0f, 0.0f}, {240.0f, 150.0f}, "\u00d73", 100.0f);
    speedShown->Owner().SetActive(false);
    speed->Owner().AddComponent<SpeedBadge>();

    RectTransform* progress =
        Node("ProgressBar", root, {0.0f, -620.0f}, {1800.0f, 80.0f}, {0.5f, 1.0f});
    AddImage(*progress, Sprite::RoundedRect({1800.0f, 80.0f}, 40.0f), pal::kPanel);
    RectTransform* progressFill = RectTransform::Create("Fill", &progress->Owner());
    AddImage(*progressFill, Sprite::RoundedRect({1800.0f, 80.0f}, 40.0f), pal::kGreen);
    Slider* progressSlider = progress->Owner().AddComponent<Slider>();
    progressSlider->fillRect = progressFill;
    // This slider only displays: it takes no input and starts empty and hidden. BuildRunStage puts
    // RunProgress on the same object and gives it this slider as its bar.
    progressSlider->SetInteractable(false);
    progressSlider->SetValueWithoutNotify(0.0f);
    progress->Owner().SetActive(false);
    ui.progressSlider = progressSlider;
}

// A run's panel takes the first tap over the whole screen; a forge's only shows the prompt, and
// the shell starts the forge on the first tap, which also reaches what it lands on.
SceneObject* BuildTapToStart(SceneObject* root, InGameUI& ui, bool stage1) {
    RectTransform* tap = FullScreen("TapToStart", root);
    Label("Prompt", &tap->Owner(), {0.0f, -1300.0f}, {2000.0f, 300.0f}, "TAP TO START", 200.0f);
    AddImage(*Node("Hand", &tap->Owner(), {0.0f, -1800.0f}, {420.0f, 420.0f}), ShellPictures().hand,
             Color(1.0f));
    if (!stage1) {
        // A clear image over the whole screen gives the button something to be pressed on, since
        // the prompt and the hand cover only a part of it.
        AddImage(*tap, nullptr, Color(0.0f), true);
        Button* button = tap->Owner().AddComponent<Button>();
        // This handler calls a static function and touches no object of the scene, so unlike the
        // bound one it needs no Ref to test.
        button->onClick += [] { Feedback::LevelStarted(); };
        Bind(*button, ui, &InGameUI::StartLevel);
    }
    return &tap->Owner();
}

// The start panel: the game's name, PLAY in the middle of the screen, the armory and the
// settings under it.
SceneObject* BuildHomePanel(SceneObject* root, InGameUI& ui) {
    RectTransform* home = FullScreen("HomePanel", root);
    AddImage(*home, nullptr, Color{0.02f, 0.03f, 0.08f, 0.85f}, true);
    // The backdrop fills the whole screen, while the titles and buttons go on a layer kept within
    // the safe area.
    SceneObject* safe = &SafeLayer("Safe", &home->Owner())->Owner();
    Label("Title", safe, {0.0f, 1500.0f}, {2400.0f, 420.0f}, "FORGE", 400.0f, pal::kGold);
    Label("Subtitle", safe, {0.0f, 1110.0f}, {2400.0f, 320.0f}, "& SLICE", 290.0f);
    Bind(*TextButton("PlayButton", safe, {0.0f, 0.0f}, {1500.0f, 440.0f}, "PLAY", pal::kGreen), ui,
         &InGameUI::PlayFromHome);
    // The two smaller buttons share a row: each is 760 wide, at x = −420 and 420, which leaves a
    // gap of 80 between them.
    Bind(*TextButton("ArmoryButton", safe, {-420.0f, -620.0f}, {760.0f, 300.0f}, "ARMORY",
                     pal::kOrange),
         ui, &InGameUI::OpenArmory);
    Bind(*TextButton("SettingsButton", safe, {420.0f, -620.0f}, {760.0f, 300.0f}, "SETTINGS",
                     pal::kBlue),
         ui, &InGameUI::OpenSettings);
    home->Owner().SetActive(false);
    return &home->Owner();
}

// Fills the card for a completed level. The InGameUI is given the panel, the holder of the faces
// and the prize text, as these change during play. The coin picture is passed in, so the prize and
// the counter show the same coin.
void BuildCompletePanel(SceneObject* root, InGameUI& ui, const SpritePtr& coinSprite) {
    SceneObject* card =
        Card("LevelCompletePanel", root, {2300.0f, 2900.0f}, "LEVEL COMPLETE", pal::kGold);
    ui.levelCompletePanel = card->Parent();
    ui.happyEmojisHolder = Faces("HappyEmojis", card, {0.0f, 500.0f}, true);
    Image* prize =
        Panel("PrizeMoney", card, {0.0f, -300.0f}, {1100.0f, 300.0f}, pal::kPanelLight, 150.0f);
    AddImage(*Node("CoinIcon", &prize->Owner(), {-330.0f, 0.0f}, {200.0f, 200.0f}), coinSprite,
             Color(1.0f));
    ui.prizeMoneyText = Label("PrizeMoneyText", &prize->Owner(), {110.0f, 0.0f}, {650.0f, 260.0f},
                              "0", 180.0f, pal::kGold);
    Button* next = TextButton("NextLevelButton", card, {0.0f, -950.0f}, {1400.0f, 340.0f}, "NEXT",
                              pal::kGreen);
    Bind(*next, ui, &InGameUI::LoadNextLevel);
}

// TRY AGAIN plays the run again at once; UPGRADE under it is the way to get stronger first: the
// armory, back to the run afresh.
void BuildFailPanel(SceneObject* root, InGameUI& ui) {
    SceneObject* card = Card("LevelFailPanel", root, {2300.0f, 2900.0f}, "LEVEL FAILED", pal::kRed);
    ui.levelFailPanel = card->Parent();
    ui.sadEmojisHolder = Faces("SadEmojis", card, {0.0f, 420.0f}, false);
    Button* restart = TextButton("RestartButton", card, {0.0f, -580.0f}, {1400.0f, 340.0f},
                                 "TRY AGAIN", pal::kOrange);
    // The pause panel's RESTART is bound to this same handler, so a change to it alters both
    // buttons.
    Bind(*restart, ui, &InGameUI::RestartLevel);
    Button* upgrade = TextButton("UpgradeButton", card, {0.0f, -1010.0f}, {1400.0f, 300.0f},
                                 "UPGRADE", pal::kBlue);
    Bind(*upgrade, ui, &InGameUI::UpgradeAfterFail);
}

// The settings rows and, under them, the pause's buttons; opened from the start panel the card is
// the settings, with DONE instead.
void BuildPausePanel(SceneObject* root, InGameUI& ui) {
    const Vector2 size{2300.0f, 3500.0f};
    SceneObject* card = Card("PausePanel", root, size, "", pal::kText);
    ui.pausePanel = card->Parent();

    RectTransform* icon = Node("SoundIcon", card, {-850.0f, 950.0f}, {220.0f, 220.0f});
    ui.soundIcon = AddImage(*icon, ui.soundOnSprite, pal::kText);
    ui.volumeSlider = VolumeSlider(card, {180.0f, 950.0f});

    Label("VibrationLabel", card, {-450.0f, 500.0f}, {1000.0f, 200.0f}, "Vibration", 140.0f,
          pal::kMuted);
    // Switch hands its handle back through a plain Image pointer taken by reference, so a local
    // receives it before ui keeps it.
    Image* hapticHandle = nullptr;
    ui.hapticFillImage =
        Switch("HapticToggle", card, {650.0f, 500.0f}, ui, &InGameUI::ToggleHaptic, hapticHandle);
    ui.hapticHandleImage = hapticHandle;

    Label("NotificationLabel", card, {-450.0f, 100.0f}, {1000.0f, 200.0f}, "Notifications", 140.0f,
          pal::kMuted);
    Image* notificationHandle = nullptr;
    ui.notificationFillImage = Switch("NotificationToggle", card, {650.0f, 100.0f}, ui,
                                      &InGameUI::ToggleNotification, notificationHandle);
    ui.notificationHandleImage = notificationHandle;

    // Each group of buttons has its own title, so changing the group changes the heading too,
    // while the volume and the switches sit on the card itself and stay.
    SceneObject* settings = &FullScreen("SettingsButtons", card)->Owner();
    CardTitle(settings, size, "SETTINGS", pal::kText);
    Bind(*TextButton("SettingsDoneButton", settings, {0.0f, -900.0f}, {1400.0f, 330.0f}, "DONE",
                     pal::kGreen),
         ui, &InGameUI::CloseSettings);
    // Starts off, which leaves the pause's buttons as the default. The two groups must not show
    // together: DONE lies at y = −900, on the same row as RESTART and HOME.
    settings->SetActive(false);
    ui.settingsButtons = settings;

    SceneObject* pause = &FullScreen("PauseButtons", card)->Owner();
    ui.pauseButtons = pause;
    CardTitle(pause, size, "PAUSED", pal::kText);
    Bind(*TextButton("ResumeButton", pause, {0.0f, -450.0f}, {1400.0f, 330.0f}, "RESUME",
                     pal::kGreen),
         ui, &InGameUI::ResumeGame);
    Bind(*TextButton("PauseRestartButton", pause, {-540.0f, -900.0f}, {960.0f, 280.0f}, "RESTART",
                     pal::kOrange),
         ui, &InGameUI::RestartLevel);
    Bind(*TextButton("HomeButton", pause, {540.0f, -900.0f}, {960.0f, 280.0f}, "HOME", pal::kBlue),
         ui, &InGameUI::GoHome);
    Button* fastForward = TextButton("FastForwardButton", pause, {0.0f, -1350.0f},
                                     {1000.0f, 240.0f}, ">>", pal::kPanelLight);
    Bind(*fastForward, ui, &InGameUI::IncreaseTimeScale);
    // Every press is heard and seen, though only the fifth speeds the game up.
    Ref<SceneObject> fastForwardObject(&fastForward->Owner());
    // A second handler beside IncreaseTimeScale. It holds a Ref to the button's own object and
    // does nothing once that object is gone.
    fastForward->onClick += [fastForwardObject] {
        if (fastForwardObject) Feedback::Counted(*fastForwardObject);
    };
}

SceneObject* BuildConfetti(SceneObject* root) {
    static const std::array<Color, 5> kColours{pal::kGold, pal::kGreen, pal::kRed, pal::kBlue,
                                               pal::kOrange};
    RectTransform* rain = FullScreen("ConfettiRain", root);
    for (int i = 0; i < 48; ++i) {
        const Vector2 size = i % 3 == 0 ? Vector2(70.0f, 70.0f) : Vector2(50.0f, 100.0f);
        RectTransform* piece =
            Node("Piece" + std::to_string(i), &rain->Owner(), {0.0f, 0.0f}, size);
        // Shape goes by i % 3 and colour by i % 5, which share no factor, so the circles are not
        // stuck with one colour: pieces 0, 3, 6, 9 and 12 take colours 0, 3, 1, 4 and 2.
        AddImage(*piece, i % 3 == 0 ? Sprite::Circle(70.0f) : Sprite::Rect(size),
                 kColours[static_cast<std::size_t>(i) % kColours.size()]);
    }
    rain->Owner().AddComponent<ConfettiRain>();
    rain->Owner().SetActive(false);
    return &rain->Owner();
}

Animator* BuildTransition(SceneObject* root) {
    RectTransform* circle = Node("TransitionCircle", root, {0.0f, 0.0f}, {400.0f, 400.0f});
    AddImage(*circle, Sprite::Circle(400.0f), Color{0.07f, 0.08f, 0.15f, 1.0f});
    return circle->Owner().AddComponent<Animator>(TransitionController());
}

}  // namespace

// The order matters twice. The sprites are stored in ui before the panels that read them are
// built, and the children of the canvas are added from back to front, so a later one is drawn over
// an earlier one. The stage1 flag is kept in ui and otherwise only changes the tap panel.
ShellInterface BuildShellInterface(bool stage1) {
    ShellInterface face;
    Canvas* canvas = Canvas::Create("Canvas");
    CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->referenceResolution = {3000.0f, 1440.0f};
    scaler->matchWidthOrHeight = 0.0f;
    face.canvas = canvas;
    SceneObject* root = &canvas->Owner();
    face.hud = &SafeLayer("Hud", root)->Owner();

    InGameUI* ui = root->AddComponent<InGameUI>();
    face.inGameUI = ui;
    ui->levelCountOfGame = kLevelCountOfGame;
    ui->Stage1 = stage1;
    ui->soundOnSprite = ShellPictures().soundOn;
    ui->soundOffSprite = ShellPictures().soundOff;
    ui->fillToggleOnSprite = Sprite::RoundedRect({180.0f, 90.0f}, 45.0f, pal::kGreen);
    ui->fillToggleOffSprite = Sprite::RoundedRect({180.0f, 90.0f}, 45.0f, pal::kPanelLight);
    ui->handleToggleOnSprite = Sprite::Circle(76.0f, pal::kText);
    ui->handleToggleOffSprite = Sprite::Circle(76.0f, pal::kMuted);
    face.coinSprite = ShellPictures().coin;

    BuildHud(face.hud.Get(), *ui);
    ui->tapToStartPanel = BuildTapToStart(root, *ui, stage1);
    BuildCompletePanel(root, *ui, face.coinSprite);
    BuildFailPanel(root, *ui);
    ui->homePanel = BuildHomePanel(root, *ui);
    ui->armoryBuildNumber = kArmoryBuildNumber;
    // Added after the home panel so that it is drawn over it, as SETTINGS on the home panel opens
    // this same card.
    BuildPausePanel(root, *ui);

    // Over the panels, so the prize is seen flying into it.
    SceneObject* counters = &SafeLayer("Counters", root)->Owner();
    RectTransform* coinPanel =
        Node("CoinPanel", counters, {-440.0f, -190.0f}, {720.0f, 220.0f}, {1.0f, 1.0f});
    AddImage(*coinPanel, Sprite::RoundedRect({720.0f, 220.0f}, 110.0f), pal::kPanel);
    RectTransform* coinIcon =
        Node("CoinIcon", &coinPanel->Owner(), {-250.0f, 0.0f}, {170.0f, 170.0f});
    AddImage(*coinIcon, face.coinSprite, Color(1.0f));
    // Becomes the wallet's target for the flying icons, just as coinText becomes the text of its
    // amount.
    face.coinIcon = &coinIcon->Owner();
    face.coinText = Label("CoinCounter", &coinPanel->Owner(), {95.0f, 0.0f}, {480.0f, 190.0f}, "0",
                          150.0f, pal::kGold);
    // The animator sits on the whole panel, so the icon and the number pop together.
    face.coinAnim = coinPanel->Owner().AddComponent<Animator>(PopController());
    ui->coinCounter = &coinPanel->Owner();

    ui->confettiRain = BuildConfetti(root);
    face.iconLayer = &FullScreen("FlyingIcons", root)->Owner();
    // A local copy lets the template hold the sprite itself. Capturing face by reference would
    // leave the template pointing at a local that is gone once this function returns.
    const SpritePtr coinSprite = face.coinSprite;
    face.floatingIcon = Template([coinSprite](SceneObject* parent) {
        RectTransform* icon = Node("FlyingCoin", parent, {0.0f, 0.0f}, {150.0f, 150.0f});
        AddImage(*icon, coinSprite, Color(1.0f));
        return &icon->Owner();
    });
    // Added last among the canvas's children, so the circle is drawn over everything else, the
    // flying icons included.
    ui->transitionCircleAnim = BuildTransition(root);
    return face;
}

}  // namespace content
