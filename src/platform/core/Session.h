#pragma once

#include <string_view>

namespace platform {

// What the game keeps from one scene to the next for as long as it runs, and never saves: where
// a screen was opened from, what a launch shows once. Each engine (a launch) starts with none; a
// key never set reads as the default given.
class Session {
  public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
};

}  // namespace platform
