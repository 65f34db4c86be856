/*
 * Turns raw pointer and key events into input state that holds still for a frame. The static Input
 * and Screen calls forward to the current Engine's InputModule. Feed converts device positions to
 * positions within the viewport and queues the events; OnInput then drains the queue in order and
 * works out what was pressed, released or moved. The viewport is derived from the device size and
 * the widest aspect, so FitViewport runs whenever either changes.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

InputModule& InputModule::Get() {
    return Engine::Current().Module<InputModule>();
}

Vector2 Input::MousePosition() {
    return InputModule::Get().MousePosition();
}
bool Input::GetMouseButtonDown(int button) {
    return InputModule::Get().GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return InputModule::Get().GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputModule::Get().GetMouseButtonUp(button);
}
float Input::GetAxis(std::string_view name) {
    return InputModule::Get().GetAxis(name);
}
void Input::SetAxisSensitivity(float sensitivity) {
    InputModule::Get().SetAxisSensitivity(sensitivity);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputModule::Get().GetKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return InputModule::Get().GetKey(key);
}

void Input::SetCursorVisible(bool visible) {
    InputModule::Get().SetCursorVisible(visible);
}
bool Input::CursorVisible() {
    return InputModule::Get().CursorVisible();
}

int Screen::Width() {
    return InputModule::Get().ScreenWidth();
}
int Screen::Height() {
    return InputModule::Get().ScreenHeight();
}
ScreenInsets Screen::SafeAreaInsets() {
    return InputModule::Get().SafeAreaInsets();
}
PixelRect Screen::Viewport() {
    return InputModule::Get().Viewport();
}
int Screen::DeviceWidth() {
    return InputModule::Get().DeviceWidth();
}
int Screen::DeviceHeight() {
    return InputModule::Get().DeviceHeight();
}

Vector2 InputModule::DevicePoint(Vector2 screenPoint) const {
    return screenPoint + Vector2(static_cast<float>(viewport_.x), static_cast<float>(viewport_.y));
}

void InputModule::Feed(InputEvent::Kind kind, Vector2 devicePosition, KeyCode key) {
    const Vector2 device(static_cast<float>(deviceWidth_), static_cast<float>(deviceHeight_));
    const InputEvent event{kind, glm::clamp(devicePosition, Vector2(0.0f), device), key};
    // OnFed gets the event in device coordinates, including a press that is dropped below.
    OnFed(event);
    const Vector2 screen(static_cast<float>(viewport_.width), static_cast<float>(viewport_.height));
    const Vector2 onScreen = event.position - DevicePoint(Vector2(0.0f));
    // With a viewport 1920 wide starting at x = 240, device x = 100 becomes -140 and is clamped to
    // 0. A press there is dropped, but a move or release is kept at the edge, so a drag that
    // leaves the viewport can still end.
    const Vector2 atEdge = glm::clamp(onScreen, Vector2(0.0f), screen);
    // A finger on the fill beside the game touches nothing of it.
    if (kind == InputEvent::Kind::PointerDown && atEdge != onScreen) return;
    queue_.push_back({kind, atEdge, key});
}

void InputModule::PointerDown(float x, float y) {
    Feed(InputEvent::Kind::PointerDown, {x, y}, KeyCode::None);
}
void InputModule::PointerMove(float x, float y) {
    Feed(InputEvent::Kind::PointerMove, {x, y}, KeyCode::None);
}
void InputModule::PointerUp(float x, float y) {
    Feed(InputEvent::Kind::PointerUp, {x, y}, KeyCode::None);
}
// A key has no place of its own, so it carries the last pointer position, converted to device
// coordinates because Feed converts it back.
void InputModule::KeyDown(KeyCode key) {
    Feed(InputEvent::Kind::KeyDown, DevicePoint(position_), key);
}
void InputModule::KeyUp(KeyCode key) {
    Feed(InputEvent::Kind::KeyUp, DevicePoint(position_), key);
}

// Sizes are kept at 1 or more, so the viewport is never empty.
void InputModule::SetScreenSize(int width, int height) {
    deviceWidth_ = std::max(1, width);
    deviceHeight_ = std::max(1, height);
    FitViewport();
}

// An aspect of 0 or less means no limit.
void InputModule::SetWidestAspect(float aspect) {
    widestAspect_ = std::max(0.0f, aspect);
    FitViewport();
}

void InputModule::FitViewport() {
    viewport_ = {0, 0, deviceWidth_, deviceHeight_};
    if (widestAspect_ <= 0.0f) return;
    // Only the width is ever cut. A 2400 by 1080 device with a limit of 16:9 gets a width of 1920,
    // and half of the spare 480 puts x at 240. With an odd remainder the extra pixel falls on the
    // right.
    const int widest = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(deviceHeight_) * widestAspect_)));
    if (deviceWidth_ <= widest) return;
    viewport_.width = widest;
    viewport_.x = (deviceWidth_ - widest) / 2;
}

void InputModule::SetSafeAreaInsets(ScreenInsets insets) {
    safeAreaInsets_ = {std::max(0, insets.top), std::max(0, insets.bottom),
                       std::max(0, insets.left), std::max(0, insets.right)};
}

// A notch or a rounded corner beside the game's screen covers nothing of it.
ScreenInsets InputModule::SafeAreaInsets() const {
    // The viewport spans the full height, so top and bottom pass unchanged. With 240 spare pixels
    // on each side, a left inset of 300 leaves 60 and a right inset of 100 leaves 0.
    const int besideRight = deviceWidth_ - viewport_.x - viewport_.width;
    return {safeAreaInsets_.top, safeAreaInsets_.bottom,
            std::max(0, safeAreaInsets_.left - viewport_.x),
            std::max(0, safeAreaInsets_.right - besideRight)};
}

float InputModule::GetAxis(std::string_view name) {
    if (name == "Mouse X") return motion_.x * axisSensitivity_;
    if (name == "Mouse Y") return motion_.y * axisSensitivity_;
    // The insert succeeds only the first time a name is seen, so an axis read every frame logs its
    // error once.
    if (unknownAxes_.insert(std::string(name)).second) {
        Log::Error("Input: there is no axis named \"" + std::string(name) +
                   "\" (the axes are \"Mouse X\" and \"Mouse Y\"); it reads 0");
    }
    return 0.0f;
}

void InputModule::OnInput() {
    // These last for one frame and are cleared even when the queue is empty; held_, keyHeld_ and
    // position_ carry over.
    pressed_ = false;
    released_ = false;
    motion_ = Vector2(0.0f);
    keyPressed_.fill(false);
    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                // A finger lands where it lands: no motion.
                position_ = e.position;
                // A second press while one is held is not a new press. A press and release in the
                // same queue set both pressed_ and released_, so a quick tap is not lost.
                if (!held_) pressed_ = true;
                held_ = true;
                break;
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::PointerUp:
                // The steps add up to the net movement: from x = 10 to 25 and then 18 gives 15 - 7
                // = 8.
                motion_ += e.position - position_;
                position_ = e.position;
                // A release counts only after a press that was queued, so lifting a finger whose
                // press Feed dropped reports nothing.
                if (e.kind == InputEvent::Kind::PointerUp && held_) {
                    held_ = false;
                    released_ = true;
                }
                break;
            case InputEvent::Kind::KeyDown:
                // Repeated down events for a held key do not count as new presses.
                if (!keyHeld_[Index(e.key)]) keyPressed_[Index(e.key)] = true;
                keyHeld_[Index(e.key)] = true;
                break;
            case InputEvent::Kind::KeyUp:
                keyHeld_[Index(e.key)] = false;
                break;
        }
    }
    queue_.clear();
}

}  // namespace platform
