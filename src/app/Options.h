#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The command line that play and sim share: `--name value` pairs, and the readers of the values.
// A reader returns what is wrong with its value, or "" when the value is good (and stored).

struct Option {
    std::string name;
    std::string value;
};

struct OptionList {
    std::vector<Option> options;
    std::string error;  // an unknown option or a missing value
    bool help = false;  // --help or -h
};

OptionList ReadOptions(const std::vector<std::string>& args,
                       std::span<const std::string_view> known);

// A finite number from 0 to maxSeconds.
std::string ReadSeconds(std::string_view value, double maxSeconds, double& seconds);
// WIDTHxHEIGHT, each side from minSide to maxSide pixels.
// A scene's build number, 0 or more: "" when good, else the problem.
std::string ReadBuildNumber(std::string_view value, int& build);
std::string ReadSize(std::string_view value, int minSide, int maxSide, int& width, int& height);

}  // namespace app
