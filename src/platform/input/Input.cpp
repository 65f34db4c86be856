#include "platform/input/Input.h"

#include <algorithm>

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

void InputModule::Feed(InputEvent::Kind kind, Vector2 position, KeyCode key) {
    const InputEvent event{kind, position, key};
    queue_.push_back(event);
    OnFed(event);
}

namespace {

Vector2 OnScreen(float x, float y, int width, int height) {
    return {std::clamp(x, 0.0f, static_cast<float>(width)),
            std::clamp(y, 0.0f, static_cast<float>(height))};
}

}  // namespace

void InputModule::PointerDown(float x, float y) {
    Feed(InputEvent::Kind::PointerDown, OnScreen(x, y, screenWidth_, screenHeight_), KeyCode::None);
}
void InputModule::PointerMove(float x, float y) {
    Feed(InputEvent::Kind::PointerMove, OnScreen(x, y, screenWidth_, screenHeight_), KeyCode::None);
}
void InputModule::PointerUp(float x, float y) {
    Feed(InputEvent::Kind::PointerUp, OnScreen(x, y, screenWidth_, screenHeight_), KeyCode::None);
}
void InputModule::KeyDown(KeyCode key) {
    Feed(InputEvent::Kind::KeyDown, position_, key);
}
void InputModule::KeyUp(KeyCode key) {
    Feed(InputEvent::Kind::KeyUp, position_, key);
}

void InputModule::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void InputModule::SetSafeAreaInsets(ScreenInsets insets) {
    safeAreaInsets_ = {std::max(0, insets.top), std::max(0, insets.bottom),
                       std::max(0, insets.left), std::max(0, insets.right)};
}

float InputModule::GetAxis(std::string_view name) {
    if (name == "Mouse X") return motion_.x * axisSensitivity_;
    if (name == "Mouse Y") return motion_.y * axisSensitivity_;
    if (unknownAxes_.insert(std::string(name)).second) {
        Log::Error("Input: there is no axis named \"" + std::string(name) +
                   "\" (the axes are \"Mouse X\" and \"Mouse Y\"); it reads 0");
    }
    return 0.0f;
}

void InputModule::OnInput() {
    pressed_ = false;
    released_ = false;
    motion_ = Vector2(0.0f);
    keyPressed_.fill(false);
    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                // A finger lands where it lands: no motion.
                position_ = e.position;
                if (!held_) pressed_ = true;
                held_ = true;
                break;
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::PointerUp:
                motion_ += e.position - position_;
                position_ = e.position;
                if (e.kind == InputEvent::Kind::PointerUp && held_) {
                    held_ = false;
                    released_ = true;
                }
                break;
            case InputEvent::Kind::KeyDown:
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
