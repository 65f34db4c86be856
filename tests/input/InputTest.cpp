/*
 * Checks how raw pointer and key events, fed to the input module between frames, appear to game
 * code through the Input and Screen facades. The fixture runs an engine without a display, and a
 * component in its scene samples the facade during each Update. A test feeds events first, then
 * runs one frame and compares the sample, since presses, releases and motion belong to a single
 * frame. Other tests cover the fitting of the game's screen into a wider device, the event stream
 * told to listeners, and the lookup of key names, which needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// What the facade reported to a component's Update, one entry per frame.
struct Seen {
    // Recorder fills this struct by position, so the order of the fields must match the order of
    // its calls.
    bool down, held, up;
    float axisX, axisY;
    Vector2 position;
    bool keyDown, key;
};

// Samples inside Update because that is where game code reads input.
class Recorder : public Component {
  public:
    explicit Recorder(std::vector<Seen>* frames) : frames_(frames) {}
    void Update() override {
        frames_->push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                            Input::GetMouseButtonUp(0), Input::GetAxis("Mouse X"),
                            Input::GetAxis("Mouse Y"), Input::MousePosition(),
                            Input::GetKeyDown(KeyCode::J), Input::GetKey(KeyCode::J)});
    }

  private:
    // Borrowed from the fixture, which owns the vector.
    std::vector<Seen>* frames_;
};

class InputTest : public ::testing::Test {
  protected:
    // The members declared below are already built when this body runs, so the engine exists
    // before the object is created in its scene.
    InputTest() { SceneObject::Create("Reader")->AddComponent<Recorder>(&frames); }

    // Runs one frame and returns what Update saw in it.
    Seen Frame() {
        // The Recorder adds an entry during this call, which is why back() has something to return
        // even after the first frame.
        engine.HeadlessFrame();
        return frames.back();
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    // Has to be declared after engine, because its initialiser asks the engine for the module.
    InputModule& input = engine.Module<InputModule>();
    std::vector<Seen> frames;
};

TEST_F(InputTest, PressHoldAndReleaseAreSeenInTheFramesTheyHappen) {
    input.PointerDown(100, 200);
    Seen pressed = Frame();
    EXPECT_TRUE(pressed.down);
    EXPECT_TRUE(pressed.held);
    EXPECT_FALSE(pressed.up);
    EXPECT_EQ(pressed.position, Vector2(100, 200));

    Seen holding = Frame();
    EXPECT_FALSE(holding.down);
    EXPECT_TRUE(holding.held);
    EXPECT_FALSE(holding.up);

    input.PointerUp(100, 200);
    Seen released = Frame();
    EXPECT_FALSE(released.down);
    EXPECT_FALSE(released.held);
    EXPECT_TRUE(released.up);

    Seen idle = Frame();
    EXPECT_FALSE(idle.down || idle.held || idle.up);
}

// A tap shorter than a frame must not be lost: down, held and up are all true in the one frame,
// and the position is that of the last event.
TEST_F(InputTest, DownAndUpBetweenTwoFramesGivePressAndReleaseInOneFrame) {
    input.PointerDown(10, 10);
    input.PointerUp(12, 10);
    Seen tap = Frame();
    EXPECT_TRUE(tap.down);
    EXPECT_TRUE(tap.held);
    EXPECT_TRUE(tap.up);
    EXPECT_EQ(tap.position, Vector2(12, 10));
    Seen after = Frame();
    EXPECT_FALSE(after.down || after.held || after.up);
}

// The second down still moves the pointer, though it raises no new press edge.
TEST_F(InputTest, ASecondDownWhileHeldIsNoNewPress) {
    input.PointerDown(10, 10);
    Frame();
    input.PointerDown(50, 50);
    Seen again = Frame();
    EXPECT_FALSE(again.down);
    EXPECT_TRUE(again.held);
    EXPECT_EQ(again.position, Vector2(50, 50));
}

TEST_F(InputTest, AxesAreThisFramesMotionTimesTheSensitivity) {
    input.PointerDown(500, 500);  // landing somewhere else is no motion
    Seen landed = Frame();
    EXPECT_FLOAT_EQ(landed.axisX, 0.0f);
    EXPECT_FLOAT_EQ(landed.axisY, 0.0f);

    input.PointerMove(520, 490);
    input.PointerMove(530, 470);
    // Both moves count together: x goes from 500 to 530 and y from 500 to 470, which gives 3 and
    // -3 at a sensitivity of 0.1.
    Seen moved = Frame();
    EXPECT_FLOAT_EQ(moved.axisX, 3.0f);  // 30 px × 0.1
    EXPECT_FLOAT_EQ(moved.axisY, -3.0f);

    Seen still = Frame();
    EXPECT_FLOAT_EQ(still.axisX, 0.0f);

    Input::SetAxisSensitivity(1.0f);
    // The release carries motion too: 540 - 530 is 10 px, now times 1.
    input.PointerUp(540, 470);
    EXPECT_FLOAT_EQ(Frame().axisX, 10.0f);
}

TEST_F(InputTest, KeysArePressedOnceAndHeldUntilReleased) {
    input.KeyDown(KeyCode::J);
    Seen first = Frame();
    EXPECT_TRUE(first.keyDown);
    EXPECT_TRUE(first.key);

    input.KeyDown(KeyCode::J);  // a repeat while held
    Seen repeat = Frame();
    EXPECT_FALSE(repeat.keyDown);
    EXPECT_TRUE(repeat.key);

    input.KeyUp(KeyCode::J);
    Seen released = Frame();
    EXPECT_FALSE(released.keyDown || released.key);

    input.KeyDown(KeyCode::J);
    input.KeyUp(KeyCode::J);
    // The key was released before the frame began, yet it reads as held for that one frame, so
    // code that polls GetKey still notices it.
    Seen quick = Frame();
    EXPECT_TRUE(quick.keyDown);
    EXPECT_TRUE(quick.key);
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
}

TEST_F(InputTest, OnlyButtonZeroIsThePointer) {
    input.PointerDown(1, 1);
    // The facade is asked directly after this frame, without the Recorder, because the samples
    // cover button 0 alone.
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(2));
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    std::vector<std::string> errors;
    Log::AddObserver([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    input.PointerMove(100, 0);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // The second read of the same name must stay silent, which the count of one error below
    // confirms.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Horizontal\""), std::string::npos);
}

TEST_F(InputTest, ScreenSizeDefaultsToPortraitAndFollowsTheBackend) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    input.SetScreenSize(720, 1280);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
}

TEST_F(InputTest, ADeviceWiderThanTheWidestShapeShowsTheGameAtThatShapeInItsMiddle) {
    struct Case {
        int width, height;
        float widest;
        PixelRect viewport;
    };
    const Case cases[] = {
        {1280, 720, 0.75f, {370, 0, 540, 720}},
        {1024, 768, 0.75f, {224, 0, 576, 768}},
        {2400, 1080, 0.75f, {795, 0, 810, 1080}},
        {768, 1024, 0.75f, {0, 0, 768, 1024}},  // exactly the widest shape
        {540, 1200, 0.75f, {0, 0, 540, 1200}},  // narrower: the whole device
        {1280, 720, 0.0f, {0, 0, 1280, 720}},   // no shape set: the device's
    };
    for (const Case& c : cases) {
        // Both values are set for each case because all cases share one engine, and the shape from
        // the case before would otherwise remain.
        input.SetWidestAspect(c.widest);
        input.SetScreenSize(c.width, c.height);
        EXPECT_EQ(Screen::Viewport(), c.viewport) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::Width(), c.viewport.width);
        EXPECT_EQ(Screen::Height(), c.viewport.height);
        EXPECT_EQ(Screen::DeviceWidth(), c.width);
        EXPECT_EQ(Screen::DeviceHeight(), c.height);
    }
}

TEST_F(InputTest, OnAWideDeviceThePointerIsReadOnTheGamesScreenAndAPressBesideItIsDropped) {
    input.SetWidestAspect(0.75f);
    input.SetScreenSize(1280, 720);  // the game's screen: x 370 to 910
    std::vector<InputEvent> fed;
    input.OnFed += [&fed](const InputEvent& e) { fed.push_back(e); };
    // Events arrive in device pixels, so 470 becomes 100 once the viewport's left edge at 370 is
    // taken off.
    input.PointerDown(370 + 100, 200);
    Seen pressed = Frame();
    EXPECT_TRUE(pressed.down);
    EXPECT_EQ(pressed.position, Vector2(100, 200));
    // A drag that leaves the game's screen for the fill goes on, at the game's edge.
    input.PointerMove(1000, 210);
    Seen dragged = Frame();
    EXPECT_TRUE(dragged.held);
    // 1000 - 370 is 630, which is held at the right edge, 540. The axis follows that held
    // position: (540 - 100) × 0.1 = 44.
    EXPECT_EQ(dragged.position, Vector2(540, 210));
    EXPECT_FLOAT_EQ(dragged.axisX, 44.0f);
    input.PointerUp(1000, 210);
    EXPECT_TRUE(Frame().up);

    // 369 and 911 lie one pixel outside the two edges of the game's screen; the others lie far out
    // in the fill.
    for (const float x : {10.0f, 369.0f, 911.0f, 1270.0f}) {
        input.PointerDown(x, 300);
        const Seen beside = Frame();
        EXPECT_FALSE(beside.down) << x;
        EXPECT_FALSE(beside.held) << x;
        // A release whose press was dropped must not show up as a release either.
        input.PointerUp(x, 300);
        EXPECT_FALSE(Frame().up) << x;
    }
    // The way back from the game's pixels to the device's: 100 + 370 = 470.
    EXPECT_EQ(input.DevicePoint({100, 200}), Vector2(470, 200));
    // Three events from the drag, then a down and an up for each of the four presses beside the
    // screen.
    ASSERT_EQ(fed.size(), 11u) << "every event is told, the dropped presses too";
    EXPECT_EQ(fed[0].position, Vector2(470, 200)) << "at the device's pixel";
    EXPECT_EQ(fed[3].position, Vector2(10, 300));
}

// Insets are given from the device's edges and cut down to what overlaps the viewport. The right
// one covers x from 2400 - 900 = 1500, and the game ends at 1605, so 105 remains; the left one
// ends at 120, before the game starts at 795. Top and bottom are unchanged because the viewport
// has the full height.
TEST_F(InputTest, OnlyTheInsetsThatReachIntoTheGamesScreenCoverIt) {
    input.SetWidestAspect(0.75f);
    input.SetScreenSize(2400, 1080);  // the game's screen: x 795 to 1605
    input.SetSafeAreaInsets({.top = 30, .bottom = 40, .left = 120, .right = 900});
    const ScreenInsets insets = Screen::SafeAreaInsets();
    EXPECT_EQ(insets.top, 30);
    EXPECT_EQ(insets.bottom, 40);
    EXPECT_EQ(insets.left, 0) << "the notch lies beside the game";
    EXPECT_EQ(insets.right, 105);
}

TEST_F(InputTest, APointerOffTheScreenCountsAtItsEdge) {
    input.SetScreenSize(540, 960);
    input.PointerDown(-20.0f, 1000.0f);
    EXPECT_EQ(Frame().position, Vector2(0.0f, 960.0f));
    input.PointerMove(600.0f, -5.0f);
    const Seen moved = Frame();
    EXPECT_EQ(moved.position, Vector2(540.0f, 0.0f));
    // Motion runs between the held positions, 0 to 540, giving 54; the raw points would have given
    // 62.
    EXPECT_FLOAT_EQ(moved.axisX, 54.0f) << "the motion is the edge's";
}

TEST_F(InputTest, EveryEventFedIsToldInTheOrderFed) {
    std::vector<InputEvent> fed;
    input.OnFed += [&fed](const InputEvent& e) { fed.push_back(e); };
    input.PointerDown(1.0f, 2.0f);
    input.KeyDown(KeyCode::J);
    input.PointerUp(5000.0f, 2.0f);
    // No frame has run yet, so listeners are told at the moment an event is fed, not when a frame
    // takes it up.
    ASSERT_EQ(fed.size(), 3u);
    EXPECT_EQ(fed[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(fed[1].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(fed[1].key, KeyCode::J);
    EXPECT_EQ(fed[2].position, Vector2(1080.0f, 2.0f)) << "as it counts, at the edge";
}

TEST(KeyCodeTest, NamesReadBackIgnoringCaseAndDigitsAreTheAlphaRow) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // A single digit names a key of the Alpha row, but "10" is no key, and neither "None" nor the
    // empty name yields one.
    const Case cases[] = {
        {"C", KeyCode::C},
        {"c", KeyCode::C},
        {"Space", KeyCode::Space},
        {"SPACE", KeyCode::Space},
        {"5", KeyCode::Alpha5},
        {"Alpha0", KeyCode::Alpha0},
        {"Keypad9", KeyCode::Keypad9},
        {"Return", KeyCode::Return},
        {"None", std::nullopt},
        {"", std::nullopt},
        {"AA", std::nullopt},
        {"10", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    }
    // Casts each number from 1 up to the count, so the enumerators must stay contiguous, and each
    // needs a name of its own: two keys sharing a name could not both read back.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyName(key)), key) << KeyName(key);
    }
}

}  // namespace
