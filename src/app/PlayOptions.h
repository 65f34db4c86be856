#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace app {

// `forgeslice play [--window WxH] [--safe-area TOP,BOTTOM] [--scene N] [--record FILE]
// [--screenshot FILE --at SECONDS [--input SCRIPT]]`.
struct PlayOptions {
    int width = 540;
    int height = 960;
    // None told: SafeAreaFor derives a phone's from the window's shape.
    std::optional<platform::ScreenInsets> safeArea;
    std::optional<std::string> screenshot;
    std::optional<double> at;
    std::optional<std::string> input;
    // A scene opened on a fresh game that is never saved: the player's save is left alone.
    std::optional<int> scene;
    // The session's input written as a sim script with the store it began with; it begins on
    // the player's save and is never saved.
    std::optional<std::string> record;
};

struct PlayOptionsResult {
    PlayOptions options;
    std::string error;  // empty when the arguments are good
    bool help = false;
};

PlayOptionsResult ParsePlayOptions(const std::vector<std::string>& args);

// Every option play reads, in the order of its usage line.
inline constexpr std::array<std::string_view, 7> kPlayOptionNames{
    "--window", "--safe-area", "--scene", "--record", "--screenshot", "--at", "--input"};
inline constexpr const char* kPlayUsage =
    "usage: forgeslice play [--window WxH] [--safe-area TOP,BOTTOM] [--scene N] [--record FILE] "
    "[--screenshot FILE --at SECONDS [--input SCRIPT]]";

}  // namespace app
