/*
 * Checks the app's verbs that press and slide interface elements by object name. UiFixture
 * supplies the canvas helpers, and a test builds elements on that one canvas, then calls
 * SimUiElementCentre or SimSlide with their names. On success SimUiElementCentre gives the screen
 * point to tap; on refusal both verbs explain themselves through the shared error string. The
 * centre it returns is also fed to Tap, which ties the lookup to a real click.
 */
#include <string>
#include <vector>

#include "app/SimVerbs.h"
#include "ui/UiFixture.h"

using namespace platform;

namespace {

class SimUiVerbsTest : public UiFixture {
  protected:
    // This initializer runs after the UiFixture base is constructed, so MakeCanvas can rely on
    // what the base sets up.
    Canvas* canvas = MakeCanvas();
    std::string error;
};

TEST_F(SimUiVerbsTest, PressFindsTheCentreOfEachKindOfElement) {
    MakeButton("Buy", canvas->Owner(), {100.0f, 200.0f}, {300.0f, 100.0f});
    auto* hold = MakeImage("Hold", canvas->Owner(), {-200.0f, 0.0f}, {100.0f, 100.0f});
    // Hold is pressable through its event trigger and Tile is a bare image, so the four cases take
    // different routes to being accepted.
    hold->Owner().AddComponent<EventTrigger>()->Add(EventTriggerType::PointerDown);
    MakeImage("Tile", canvas->Owner(), {0.0f, -400.0f}, {100.0f, 50.0f});
    MakeImage("Volume", canvas->Owner(), {0.0f, 600.0f}, {600.0f, 50.0f})
        ->Owner()
        .AddComponent<Slider>();
    const struct {
        const char* name;
        Vector2 centre;
    } cases[] = {{"Buy", At(100.0f, 200.0f)},
                 {"Hold", At(-200.0f, 0.0f)},
                 {"Tile", At(0.0f, -400.0f)},
                 {"Volume", At(0.0f, 600.0f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector2> centre = app::SimUiElementCentre(c.name, error);
        ASSERT_TRUE(centre.has_value()) << error;
        EXPECT_NEAR(centre->x, c.centre.x, 0.01f);
        EXPECT_NEAR(centre->y, c.centre.y, 0.01f);
    }
}

TEST_F(SimUiVerbsTest, PressReportsWhatIsMissing) {
    MakeButton("Locked", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f})->SetInteractable(false);
    MakeButton("Hidden", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f})->Owner().SetActive(false);
    MakeImage("Picture", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f})->raycastTarget = false;
    MakeButton("Under", canvas->Owner(), {0.0f, 500.0f}, {100.0f, 100.0f});
    // Hand has the same rectangle as Under and is made after it, so it lies on top and takes the
    // hit at the shared centre.
    MakeImage("Hand", canvas->Owner(), {0.0f, 500.0f}, {100.0f, 100.0f});
    // The button itself stays active and interactable; only its image ignores raycasts, so a hit
    // test at its centre finds nothing.
    MakeButton("Clear", canvas->Owner(), {0.0f, -500.0f}, {100.0f, 100.0f})
        ->GetComponent<Image>()
        ->raycastTarget = false;
    SceneObject::Create("Board");
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"Locked", "\"Locked\" is not interactable"},
        {"Hidden", "object \"Hidden\" is not active"},
        {"Picture", "\"Picture\" has no button, slider, event trigger or raycast target image"},
        {"Board", "object \"Board\" is not an interface element"},
        {"Under", "\"Under\" is covered by \"Hand\""},
        {"Clear", "\"Clear\" cannot be hit at its centre"},
        {"Nowhere", "no object named \"Nowhere\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing keeps the message of the previous case from standing in for one that this call
        // failed to write.
        error.clear();
        EXPECT_FALSE(app::SimUiElementCentre(c.name, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(SimUiVerbsTest, ATapOnThePressCentreClicksTheButton) {
    Button* buy = MakeButton("Buy", canvas->Owner(), {100.0f, 200.0f}, {300.0f, 100.0f});
    int clicks = 0;
    buy->onClick += [&clicks] { ++clicks; };
    const std::optional<Vector2> centre = app::SimUiElementCentre("Buy", error);
    ASSERT_TRUE(centre.has_value());
    Tap(*centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SimUiVerbsTest, SlideMovesTheSliderAsThePlayerWouldAndRefusesALockedOne) {
    auto* slider = MakeImage("Volume", canvas->Owner(), {0.0f, 0.0f}, {600.0f, 50.0f})
                       ->Owner()
                       .AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged += [&heard](float v) { heard.push_back(v); };
    EXPECT_TRUE(app::SimSlide("Volume", 0.3f, error)) << error;
    // A target beyond the range still succeeds and is held to the slider's end, so 4.0 is heard as
    // 1.0.
    EXPECT_TRUE(app::SimSlide("Volume", 4.0f, error)) << error;
    EXPECT_EQ(heard, (std::vector<float>{0.3f, 1.0f}));

    slider->SetInteractable(false);
    EXPECT_FALSE(app::SimSlide("Volume", 0.5f, error));
    EXPECT_EQ(error, "slider \"Volume\" is not interactable");
    MakeButton("Buy", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    EXPECT_FALSE(app::SimSlide("Buy", 0.5f, error));
    EXPECT_EQ(error, "\"Buy\" has no slider");
    // The count is still the two values from the accepted slides, so the refused ones raised no
    // change event.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
