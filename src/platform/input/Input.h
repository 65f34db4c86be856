#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace platform {

// Pointer, keys and axes of the current frame, read through the running engine's InputModule.
class Input {
  public:
    static Vector2 MousePosition();              // pixels, origin bottom left, y up
    static bool GetMouseButtonDown(int button);  // pressed this frame (button 0 = the finger)
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // released this frame; all three can be true
    // "Mouse X", "Mouse Y": this frame's pointer motion in pixels × the axis sensitivity.
    static float GetAxis(std::string_view name);
    static void SetAxisSensitivity(float sensitivity);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    // The system pointer; the window shows or hides it.
    static void SetCursorVisible(bool visible);
    static bool CursorVisible();
};

// Pixels along each edge of the screen that a notch, rounded corners or the home bar cover.
struct ScreenInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

class Screen {
  public:
    static int Width();
    static int Height();
    // What the backend reported; the interface keeps its controls inside the rest.
    static ScreenInsets SafeAreaInsets();
};

// What a backend fed the input module, in the order fed.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind;
    Vector2 position;
    KeyCode key;
};

// Input state, advanced once a frame. Backends (the window, input scripts) feed it events at any
// time; the events queued since the last frame all count for the next one, so a down and an up
// between two frames give a press and a release in the same frame.
class InputModule : public EngineModule {
  public:
    static InputModule& Get();

    static constexpr float kDefaultAxisSensitivity = 0.1f;

    // Fed by backends. Positions are pixels, origin bottom left, y up; a pointer off the screen
    // (a mouse dragged out of the window) counts at the screen's edge.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void SetScreenSize(int width, int height);
    // The backend's report of the covered edges (none unless told); negative insets count as 0.
    void SetSafeAreaInsets(ScreenInsets insets);
    void SetAxisSensitivity(float sensitivity) { axisSensitivity_ = sensitivity; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool CursorVisible() const { return cursorVisible_; }

    // This frame's state.
    Vector2 MousePosition() const { return position_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pressed_; }
    bool GetMouseButton(int button) const { return button == 0 && (held_ || pressed_); }
    bool GetMouseButtonUp(int button) const { return button == 0 && released_; }
    float GetAxis(std::string_view name);
    bool GetKeyDown(KeyCode key) const { return keyPressed_[Index(key)]; }
    bool GetKey(KeyCode key) const { return keyHeld_[Index(key)] || keyPressed_[Index(key)]; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    ScreenInsets SafeAreaInsets() const { return safeAreaInsets_; }

    void OnInput() override;

    // Every event as it is fed (a recorder of the session listens).
    Event<const InputEvent&> OnFed;

  private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void Feed(InputEvent::Kind kind, Vector2 position, KeyCode key);

    std::vector<InputEvent> queue_;
    Vector2 position_{0.0f};
    Vector2 motion_{0.0f};
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    std::array<bool, kKeyCodeCount> keyPressed_{};
    std::array<bool, kKeyCodeCount> keyHeld_{};
    float axisSensitivity_ = kDefaultAxisSensitivity;
    bool cursorVisible_ = true;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    ScreenInsets safeAreaInsets_;
    std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace platform
