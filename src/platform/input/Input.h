#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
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

// A rectangle of whole pixels, origin bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The game's screen: the device's (a window, the page's canvas, a phone's screen) or, on a
// device wider than the game's widest shape, the middle of it at that shape, the sides left to
// the renderer's fill. Everything the game reads of the screen and the pointer is in its pixels.
class Screen {
  public:
    static int Width();
    static int Height();
    // The device's insets where they cover the game's screen; the interface keeps its controls
    // inside the rest.
    static ScreenInsets SafeAreaInsets();
    // Where the game's screen lies on the device's, in the device's pixels.
    static PixelRect Viewport();
    static int DeviceWidth();
    static int DeviceHeight();
};

// What a backend fed the input module, in the order fed; the position in the device's pixels.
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

    // Fed by backends, in the device's pixels, origin bottom left, y up. Each position is taken
    // into the game's screen as it comes: a press beside the game's screen is not the game's, and
    // a pointer dragged off it (out of the window, or onto the fill beside the game) counts at
    // its edge.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // The device's screen, in pixels.
    void SetScreenSize(int width, int height);
    // The backend's report of the device's covered edges (none unless told); negative insets
    // count as 0.
    void SetSafeAreaInsets(ScreenInsets insets);
    // The widest shape (width ÷ height) the game is laid out for: a wider device shows the
    // game's screen at that shape, centred, full height. 0 (the default): the device's shape.
    void SetWidestAspect(float aspect);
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
    int ScreenWidth() const { return viewport_.width; }
    int ScreenHeight() const { return viewport_.height; }
    ScreenInsets SafeAreaInsets() const;
    PixelRect Viewport() const { return viewport_; }
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }
    // The device's pixel under a point of the game's screen: where a script or a test puts a
    // finger to touch that point.
    Vector2 DevicePoint(Vector2 screenPoint) const;

    void OnInput() override;

    // Every event as it is fed, at the device's pixel (a recorder of the session listens).
    Event<const InputEvent&> OnFed;

  private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void FitViewport();
    void Feed(InputEvent::Kind kind, Vector2 devicePosition, KeyCode key);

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
    int deviceWidth_ = 1080;
    int deviceHeight_ = 1920;
    float widestAspect_ = 0.0f;
    PixelRect viewport_{0, 0, 1080, 1920};
    ScreenInsets safeAreaInsets_;  // the device's
    std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace platform
