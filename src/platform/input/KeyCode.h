#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The keys the game reads (test keys and a few for menus).
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Escape,
    Return,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Return) + 1;

// "A", "Space", "Alpha5", "Keypad5", "Escape", "Return".
std::string_view KeyName(KeyCode key);
// The inverse of KeyName, ignoring case; a lone digit "5" names Alpha5. Empty for anything else.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace platform
