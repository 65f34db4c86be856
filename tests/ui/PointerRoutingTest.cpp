/*
 * Sends presses, moves and releases at screen points and observes which button clicks, how it is
 * tinted and what a raycast finds. The point is turned into a target by canvas sort order first
 * and sibling order second, passing over graphics that are hidden, disabled or not raycast
 * targets. A click then needs a press and a release on the same button, with the button usable at
 * the end. The last tests cover what happens around that path: objects destroyed by their own
 * click, raw input read by game code, and scenes replaced during a press.
 */
#include "UiFixture.h"

using namespace platform;

namespace {

class PointerRoutingTest : public UiFixture {
  protected:
    Canvas* canvas = MakeCanvas();
};

// Reads the raw pointer in its update, as game code does.
class PointerReader : public Component {
  public:
    int presses = 0;
    void Update() override {
        // The count rises in a frame where button 0 goes down, whatever the interface does with
        // that press.
        if (Input::GetMouseButtonDown(0)) ++presses;
    }
};

TEST_F(PointerRoutingTest, APressGoesToTheTopMostRaycastTarget) {
    // The back button spans x from -200 to 200 and the front one from -100 to 300. They share the
    // centre, while -150 belongs to the back one alone.
    Button* back = MakeButton("Back", canvas->Owner(), {0.0f, 0.0f}, {400.0f, 400.0f});
    Button* front = MakeButton("Front", canvas->Owner(), {100.0f, 0.0f}, {400.0f, 400.0f});
    int backClicks = 0;
    // Handlers hold local counters by reference, so no click may be raised once the test body has
    // ended.
    back->onClick += [&backClicks] { ++backClicks; };
    int frontClicks = 0;
    front->onClick += [&frontClicks] { ++frontClicks; };

    Tap(At(0.0f, 0.0f));  // both overlap here: the later sibling is on top
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap(At(-150.0f, 0.0f));  // only the back one
    EXPECT_EQ(backClicks, 1);

    // Sibling order alone decides between overlapping graphics of one canvas, so this swaps the
    // two without moving them.
    back->Owner().SetAsLastSibling();
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(PointerRoutingTest, ACanvasOfHigherSortOrderIsOnTopWhateverItsCreationOrder) {
    // The popup is created first, so going by creation order would put the HUD on top. Only the
    // sort order of 5 against 0 makes the popup win.
    Canvas* popup = MakeCanvas(5, "Popup");
    Canvas* hud = MakeCanvas(0, "Hud");
    Button* onPopup = MakeButton("OnPopup", popup->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f});
    Button* onHud = MakeButton("OnHud", hud->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f});
    int popupClicks = 0;
    onPopup->onClick += [&popupClicks] { ++popupClicks; };
    int hudClicks = 0;
    onHud->onClick += [&hudClicks] { ++hudClicks; };
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(hudClicks, 0);
    // A plain write to the field is enough: the next press already sees the popup below the HUD's
    // 0.
    popup->sortingOrder = -1;
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(hudClicks, 1);
}

TEST_F(PointerRoutingTest, GraphicsThatAreNotTargetsOrNotActiveLetThePressThrough) {
    Button* button = MakeButton("Button", canvas->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f});
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };
    // A label over the button: text is no raycast target, the button still gets the click.
    auto* label = MakeRect("Label", button->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f})
                      ->Owner()
                      .AddComponent<Text>();
    label->text = "Buy";
    // A decoration over everything that does not take the pointer.
    Image* glow = MakeImage("Glow", canvas->Owner(), {0.0f, 0.0f}, {600.0f, 600.0f});
    // The glow is a later sibling and covers the whole button, so without this it would take the
    // press.
    glow->raycastTarget = false;
    // A cover that does, but is hidden.
    Image* cover = MakeImage("Cover", canvas->Owner(), {0.0f, 0.0f}, {600.0f, 600.0f});
    cover->Owner().SetActive(false);
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(clicks, 1);

    // The active cover now swallows the tap, which is why the count stays at 1. Disabling only its
    // Image afterwards opens the way again, although the object itself remains active.
    cover->Owner().SetActive(true);
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(clicks, 1);
    cover->SetEnabled(false);
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    // A spans x from -300 to -100 and B from 100 to 300, which leaves a gap at the centre that
    // belongs to neither.
    Button* a = MakeButton("A", canvas->Owner(), {-200.0f, 0.0f}, {200.0f, 200.0f});
    Button* b = MakeButton("B", canvas->Owner(), {200.0f, 0.0f}, {200.0f, 200.0f});
    int aClicks = 0;
    a->onClick += [&aClicks] { ++aClicks; };
    int bClicks = 0;
    b->onClick += [&bClicks] { ++bClicks; };

    Down(At(-200.0f, 0.0f));
    EXPECT_TRUE(a->IsPressed());
    EXPECT_EQ(aClicks, 0);  // not on the press
    Move(At(200.0f, 0.0f));
    Up(At(200.0f, 0.0f));
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 0);
    EXPECT_FALSE(a->IsPressed());

    // Leaving and coming back before the release still clicks.
    Down(At(-200.0f, 0.0f));
    // The pointer rests in the gap between the buttons, so A is left but the press is still A's.
    // The release at (-210, 10) is back inside A.
    Move(At(0.0f, 0.0f));
    Move(At(-210.0f, 10.0f));
    Up(At(-210.0f, 10.0f));
    EXPECT_EQ(aClicks, 1);

    // A press on empty canvas released over a button clicks nothing.
    Down(At(0.0f, 500.0f));
    Move(At(200.0f, 0.0f));
    Up(At(200.0f, 0.0f));
    EXPECT_EQ(bClicks, 0);
}

TEST_F(PointerRoutingTest, AReleaseAndANewPressInOneFrameClickOnceAndKeepTheNewPress) {
    Button* button = MakeButton("Button", canvas->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f});
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };
    Down(At(0.0f, 0.0f));
    // Both events are given to the input directly so that they fall into one frame. (540, 960) is
    // the canvas centre on the 1080x1920 screen, and 545 is 5 pixels to its right. If only the
    // final pointer state counted, the button would seem to be held throughout and the first click
    // would be lost.
    input.PointerUp(540.0f, 960.0f);
    input.PointerDown(545.0f, 960.0f);
    engine.HeadlessFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsPressed());
    // Holding over several frames adds no click; the second one comes from the release alone.
    engine.RunFrames(3);
    Up(At(5.0f, 0.0f));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, ANonInteractableButtonIgnoresThePointerAndShowsItsDisabledTint) {
    Button* under = MakeButton("Under", canvas->Owner(), {0.0f, 0.0f}, {400.0f, 400.0f});
    Button* buy = MakeButton("Buy", canvas->Owner(), {0.0f, 0.0f}, {200.0f, 200.0f});
    int underClicks = 0;
    under->onClick += [&underClicks] { ++underClicks; };
    int buyClicks = 0;
    buy->onClick += [&buyClicks] { ++buyClicks; };
    auto* image = buy->GetComponent<Image>();

    buy->SetInteractable(false);
    // The tint changes inside SetInteractable, before a frame runs.
    EXPECT_EQ(image->Tint(), buy->colors.disabledColor);
    Down(At(0.0f, 0.0f));
    EXPECT_FALSE(buy->IsPressed());
    EXPECT_EQ(image->Tint(), buy->colors.disabledColor);
    Up(At(0.0f, 0.0f));
    EXPECT_EQ(buyClicks, 0);
    EXPECT_EQ(underClicks, 0);  // the unusable button still covers what is under it

    buy->SetInteractable(true);
    EXPECT_EQ(image->Tint(), buy->colors.normalColor);
    Down(At(0.0f, 0.0f));
    EXPECT_EQ(image->Tint(), buy->colors.pressedColor);
    Up(At(0.0f, 0.0f));
    EXPECT_EQ(buyClicks, 1);
    EXPECT_EQ(image->Tint(), buy->colors.normalColor);

    // Made unusable while held: the release clicks nothing.
    Down(At(0.0f, 0.0f));
    // Usability counts at the release as well as at the press, so a button locked in between gives
    // no click.
    buy->SetInteractable(false);
    Up(At(0.0f, 0.0f));
    EXPECT_EQ(buyClicks, 1);
}

TEST_F(PointerRoutingTest, AClickThatHidesItsPanelEndsThePressCleanly) {
    RectTransform* panel = MakeRect("Panel", canvas->Owner(), {0.0f, 0.0f}, {800.0f, 800.0f});
    Button* close = MakeButton("Close", panel->Owner(), {0.0f, 0.0f}, {200.0f, 200.0f});
    SceneObject* panelObject = &panel->Owner();
    // The handler destroys the parent of the button that is raising the click, so the rest of the
    // release must cope with its target going away. The second tap then shows that no press state
    // still points at it.
    close->onClick += [panelObject] { Destroy(panelObject); };
    Tap(At(0.0f, 0.0f));
    engine.HeadlessFrame();
    EXPECT_EQ(canvas->Owner().ChildCount(), 0);
    Tap(At(0.0f, 0.0f));  // nothing left to hit
}

TEST_F(PointerRoutingTest, TheGameStillReadsTheRawPointerOverTheInterface) {
    Button* button = MakeButton("Button", canvas->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f});
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };
    auto* reader = SceneObject::Create("Reader")->AddComponent<PointerReader>();
    Tap(At(0.0f, 0.0f));
    // This tap is far outside the button, whose edge is 150 units from the centre. The reader
    // counts both taps, so the interface does not use up the input it handles.
    Tap(At(0.0f, 700.0f));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(reader->presses, 2);
}

TEST_F(PointerRoutingTest, ThePointerIsOverTheInterfaceOnlyOverARaycastTarget) {
    MakeImage("Panel", canvas->Owner(), {0.0f, 0.0f}, {300.0f, 300.0f});
    Image* decoration = MakeImage("Decoration", canvas->Owner(), {0.0f, 500.0f}, {300.0f, 300.0f});
    decoration->raycastTarget = false;
    Move(At(0.0f, 0.0f));
    EXPECT_TRUE(Ui::IsPointerOverUi());
    Move(At(0.0f, 500.0f));
    EXPECT_FALSE(Ui::IsPointerOverUi());
    Move(At(0.0f, -500.0f));
    EXPECT_FALSE(Ui::IsPointerOverUi());
    // The panel's edges lie 150 units from its centre, so 149 still hits and 151 misses. Raycast
    // takes any point and needs no pointer event there.
    EXPECT_EQ(engine.GetModule<UiModule>()->Raycast(At(149.0f, 149.0f))->Owner().Name(), "Panel");
    EXPECT_EQ(engine.GetModule<UiModule>()->Raycast(At(151.0f, 0.0f)), nullptr);
}

TEST_F(PointerRoutingTest, EachSceneRoutesToItsOwnInterfaceAndAHeldPressEndsWithItsScene) {
    // Indexed by the scene's build number, so place 0 stays unused.
    int clicks[3] = {0, 0, 0};
    for (int build = 1; build <= 2; ++build) {
        engine.RegisterScene(build, "Level", [this, build, &clicks](Scene&) {
            Canvas* levelCanvas = MakeCanvas();
            Button* next = MakeButton("Next", levelCanvas->Owner(), {0.0f, 0.0f}, {200.0f, 200.0f});
            // A click in either scene loads scene 2, so clicking there builds that scene anew. The
            // build number is captured by value because the loop variable is gone by the time of
            // the click.
            next->onClick += [build, &clicks] {
                ++clicks[build];
                SceneManager::LoadScene(2);
            };
        });
    }
    engine.LoadSceneNow(1);
    engine.HeadlessFrame();
    Down(At(0.0f, 0.0f));
    Up(At(0.0f, 0.0f));  // loads scene 2 at the end of this frame
    EXPECT_EQ(clicks[1], 1);
    Down(At(0.0f, 0.0f));
    engine.LoadSceneNow(2);  // the pressed button is gone before the release
    // The new scene has a button at the very same place, yet it saw no press, so this release must
    // not click it. The tap that follows shows that it works normally.
    Up(At(0.0f, 0.0f));
    EXPECT_EQ(clicks[2], 0);
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[2], 1);
}

}  // namespace
