/*
 * Turns the argument list of the sim command into a SimOptions, an error text and a help flag.
 * ReadOptions splits the arguments into names and values, and the loop hands each value to a
 * reader that answers with an empty text on success. The first answer that is not empty ends the
 * parsing, so with an error set the options may be only partly filled.
 */
#include "app/SimOptions.h"

#include "app/Numbers.h"
#include "app/Options.h"
#include "app/SafeAreaOption.h"

namespace app {

namespace {

constexpr double kMaxSeconds = 24.0 * 3600.0;
constexpr int kMaxScreenSide = 16384;

// Every kind of line and every event that --until can stop after.
constexpr std::string_view kStops[] = {
    "scene",         "event",   "log",       "error",         "sound",           "haptic",
    "store",         "objects", "timescale", "health",        "punch",           "hit",
    "kill",          "credit",  "block",     "level_started", "level_completed", "level_failed",
    "app_activated", "custom"};

// The match is exact, and until is written only on a match, so a refused name leaves it as it was.
std::string ReadStop(const std::string& value, std::string& until) {
    for (std::string_view stop : kStops) {
        if (stop == value) {
            until = value;
            return "";
        }
    }
    std::string names;
    for (std::string_view stop : kStops)
        names.append(names.empty() ? "" : ", ").append(stop);
    return "'" + value + "' is no kind of line nor event; one of " + names;
}

}  // namespace

SimOptionsResult ParseSimOptions(const std::vector<std::string>& args) {
    SimOptionsResult result;
    SimOptions& o = result.options;
    const OptionList list = ReadOptions(args, kSimOptionNames);
    result.help = list.help;
    // An error from ReadOptions does not stop the loop below; a bad value found there replaces it.
    result.error = list.error;
    for (const Option& option : list.options) {
        const std::string& name = option.name;
        const std::string& value = option.value;
        std::string problem;
        if (name == "--save") {
            if (value.empty()) problem = "the file name is empty";
            o.savePath = value;
        } else if (name == "--input") {
            if (value.empty()) problem = "the file name is empty";
            o.inputPath = value;
        } else if (name == "--seconds") {
            problem = ReadSeconds(value, kMaxSeconds, o.seconds);
        } else if (name == "--seed") {
            const auto seed = ParseNumber<uint64_t>(value);
            if (!seed) {
                problem = "'" + value + "' is not a whole number from 0 to 2^64-1";
            } else {
                o.seed = *seed;
            }
        } else if (name == "--screen") {
            problem = ReadSize(value, 1, kMaxScreenSide, o.screenWidth, o.screenHeight);
        } else if (name == "--safe-area") {
            platform::ScreenInsets insets;
            problem = ReadSafeArea(value, kMaxScreenSide, insets);
            o.safeArea = insets;
        } else if (name == "--until") {
            problem = ReadStop(value, o.until);
        } else {
            // Takes whatever name no branch above took, which is --scene. A name added to
            // kSimOptionNames needs its own branch, or its value would be read as a build number
            // into scene.
            problem = ReadBuildNumber(value, o.scene);
        }
        if (!problem.empty()) {
            result.error = name + ": " + problem;
            return result;
        }
    }
    return result;
}

}  // namespace app
