/*
 * Feeds hand-made SDL events to a window opened offscreen and checks what the engine's input, its
 * pause state and the pump's result make of them. Events go into SDL's own queue, which the whole
 * process shares; Frame pumps that queue into the engine and runs one engine frame, and the checks
 * follow. Where no such window can be opened, the tests that need it are skipped. A last test
 * covers asking for an ordinary window without a display.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 400;

// Records each pause callback in order, so a repeated call shows up as well as a missing one. The
// vector belongs to the test body and is gone before the fixture's engine, so no pause change may
// be pumped after the body returns.
class PauseCounter : public Component {
  public:
    explicit PauseCounter(std::vector<bool>* calls) : calls_(calls) {}
    void OnApplicationPause(bool paused) override { calls_->push_back(paused); }

  private:
    std::vector<bool>* calls_;
};

// SDL events pushed into an offscreen window's queue, read back through the engine's input.
class WindowInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = sdl::Window::Open({"test", kWidth, kHeight, true}, error);
        if (!window) GTEST_SKIP() << "no offscreen window can be opened here: " << error;
        engine = std::make_unique<Engine>(platform::EngineSetup({.seed = 1, .echoLog = false}));
        input = &engine->Module<InputModule>();
        input->SetScreenSize(kWidth, kHeight);
        // Opening a window can queue events of its own; left there, they could make the first
        // Frame report an exposure that no test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void Push(SDL_Event e) { SDL_PushEvent(&e); }

    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Push(e);
    }

    static void WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }

    // The pump runs before the engine's frame, so that pushed events count in that same frame. Its
    // result is handed back for the tests of exposed and quit.
    sdl::PumpResult Frame() {
        const sdl::PumpResult result = window->Pump(*engine, *input);
        engine->HeadlessFrame();
        return result;
    }

    // Members are destroyed from last to first, so the engine goes before the window. The input
    // pointer is borrowed from the engine.
    std::unique_ptr<sdl::Window> window;
    std::unique_ptr<Engine> engine;
    InputModule* input = nullptr;
};

TEST_F(WindowInputTest, TheMouseIsTheFingerInPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y down from the top, the engine up from the bottom: 20 in a window 400 high
    // becomes 380.
    EXPECT_EQ(Input::MousePosition(), Vector2(10.0f, kHeight - 20.0f));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 100;
    Push(move);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(50.0f, kHeight - 100.0f));

    Mouse(SDL_MOUSEBUTTONUP, 50, 100);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowInputTest, ATouchCountsOnceThoughSdlAlsoSendsItAsAMouse) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    // SDL marks the mouse event it makes from a touch with this id. Were it counted too, the
    // position would read (3, 397) and not the finger's (100, 300).
    Mouse(SDL_MOUSEBUTTONDOWN, 3, 3, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(kWidth * 0.5f, kHeight * 0.75f));
    finger.type = SDL_FINGERUP;
    Push(finger);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowInputTest, KeysKeepTheDigitRowApartFromTheKeypad) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    for (const Case& c : {Case{SDLK_5, KeyCode::Alpha5}, Case{SDLK_KP_5, KeyCode::Keypad5},
                          Case{SDLK_c, KeyCode::C}, Case{SDLK_SPACE, KeyCode::Space},
                          Case{SDLK_KP_0, KeyCode::Keypad0}, Case{SDLK_0, KeyCode::Alpha0}}) {
        Key(SDL_KEYDOWN, c.sdl);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyName(c.key);
        // For Alpha5 the key that must stay up is Keypad5; for every other case it is Alpha5.
        const KeyCode other = c.key == KeyCode::Alpha5 ? KeyCode::Keypad5 : KeyCode::Alpha5;
        EXPECT_FALSE(Input::GetKey(other)) << KeyName(c.key);
        Key(SDL_KEYUP, c.sdl);
        Frame();
        EXPECT_FALSE(Input::GetKey(c.key)) << KeyName(c.key);
    }
}

TEST_F(WindowInputTest, LeavingTheForegroundPausesTheApplicationOnceAndReturningResumesIt) {
    std::vector<bool> calls;
    SceneObject::Create("Listener")->AddComponent<PauseCounter>(&calls);
    // Two signs of leaving reach one pump and two of returning reach the next, yet the list may
    // hold just one entry for each pair.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(engine->ApplicationPaused());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_FALSE(engine->ApplicationPaused());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

// A phone's app sent to the background and back is the same pause as a minimised window.
TEST_F(WindowInputTest, APhoneAppInTheBackgroundPausesTheApplicationUntilItReturns) {
    std::vector<bool> calls;
    SceneObject::Create("Listener")->AddComponent<PauseCounter>(&calls);
    for (const Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event e{};
        e.type = type;
        Push(e);
        Frame();
    }
    EXPECT_FALSE(engine->ApplicationPaused());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(WindowInputTest, AnUncoveredWindowAsksToBeDrawnAgain) {
    // A frame with nothing pushed must leave the flag off, so the true below can be put down to
    // the event.
    EXPECT_FALSE(Frame().exposed);
    WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(Frame().exposed);
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(Frame().quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(Frame().quit);
}

}  // namespace

namespace {

TEST(WindowOpenTest, WithoutADisplayAWindowIsRefusedAtOnceWithAReason) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a display is present here";
    std::string error;
    const auto window = sdl::Window::Open({"test", 200, 400, false}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
