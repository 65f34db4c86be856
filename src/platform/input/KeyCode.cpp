/*
 * Maps keys to names and back through one table indexed by the enum's value. A name is read by
 * direct lookup, while parsing scans the table, ignoring case, after a shortcut for lone digits.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

// Must stay in the order of KeyCode: a swapped entry would misname keys in both directions.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",    "A",       "B",       "C",       "D",       "E",       "F",       "G",
    "H",       "I",       "J",       "K",       "L",       "M",       "N",       "O",
    "P",       "Q",       "R",       "S",       "T",       "U",       "V",       "W",
    "X",       "Y",       "Z",       "Space",   "Alpha0",  "Alpha1",  "Alpha2",  "Alpha3",
    "Alpha4",  "Alpha5",  "Alpha6",  "Alpha7",  "Alpha8",  "Alpha9",  "Keypad0", "Keypad1",
    "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "Escape",  "Return",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char may hold,
        // hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    return kNames[static_cast<std::size_t>(key)];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Relies on Alpha0 to Alpha9 being consecutive: '7' gives Alpha0 + 7, which is Alpha7.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    // "None" is no key a player can press.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (EqualsIgnoringCase(name, kNames[static_cast<std::size_t>(i)])) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace platform
