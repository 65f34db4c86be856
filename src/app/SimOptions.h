#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace app {

// `forgeslice sim [--save FILE] [--input SCRIPT|-] [--seconds S] [--seed N] [--screen WxH]
// [--safe-area TOP,BOTTOM] [--scene N] [--until NAME]`.
struct SimOptions {
    std::optional<std::string> savePath;   // none: a fresh in-memory store
    std::optional<std::string> inputPath;  // "-" reads standard input
    double seconds = 10.0;
    uint64_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // None told: SafeAreaFor derives a phone's from the screen's shape.
    std::optional<platform::ScreenInsets> safeArea;
    int scene = 1;
    // A kind of line or an event's name: the run ends after the frame that printed it.
    std::string until;
};

struct SimOptionsResult {
    SimOptions options;
    std::string error;  // empty when the arguments are good
    bool help = false;
};

SimOptionsResult ParseSimOptions(const std::vector<std::string>& args);

// Every option sim reads, in the order of its usage line.
inline constexpr std::array<std::string_view, 8> kSimOptionNames{
    "--save", "--input", "--seconds", "--seed", "--screen", "--safe-area", "--scene", "--until"};
// The options a script's first line may give (`# sim: --seed 3 --seconds 20`), for those the
// command line does not: what the run is, never a file it reads or writes.
inline constexpr const char* kScriptOptions[] = {"--seconds", "--seed", "--screen", "--safe-area",
                                                 "--scene"};

inline constexpr const char* kSimUsage =
    "usage: forgeslice sim [--save FILE] [--input SCRIPT|-] [--seconds S] [--seed N] "
    "[--screen WxH] [--safe-area TOP,BOTTOM] [--scene N] [--until NAME]";

}  // namespace app
