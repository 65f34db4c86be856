/*
 * Turns the arguments of `play` into a PlayOptions, or into an error text that names the option at
 * fault. ReadOptions splits the arguments into names and values, each value is checked as it is
 * stored, and the rules between options are tested last, once every value has been read.
 */
#include "app/PlayOptions.h"

#include "app/Options.h"
#include "app/SafeAreaOption.h"

namespace app {

namespace {

constexpr double kMaxAtSeconds = 3600.0;
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

}  // namespace

PlayOptionsResult ParsePlayOptions(const std::vector<std::string>& args) {
    PlayOptionsResult result;
    PlayOptions& o = result.options;
    const OptionList list = ReadOptions(args, kPlayOptionNames);
    result.help = list.help;
    result.error = list.error;
    for (const Option& option : list.options) {
        std::string problem;
        if (option.name == "--window") {
            problem = ReadSize(option.value, kMinWindowSide, kMaxWindowSide, o.width, o.height);
        } else if (option.name == "--safe-area") {
            platform::ScreenInsets insets;
            problem = ReadSafeArea(option.value, kMaxWindowSide, insets);
            o.safeArea = insets;
        } else if (option.name == "--screenshot") {
            if (option.value.empty()) problem = "the file name is empty";
            o.screenshot = option.value;
        } else if (option.name == "--at") {
            double seconds = 0.0;
            problem = ReadSeconds(option.value, kMaxAtSeconds, seconds);
            o.at = seconds;
        } else if (option.name == "--input") {
            if (option.value.empty()) problem = "the file name is empty";
            o.input = option.value;
        } else if (option.name == "--record") {
            if (option.value.empty()) problem = "the file name is empty";
            o.record = option.value;
        } else {
            // Takes the name left over, which in kPlayOptionNames is --scene. A name added there
            // needs its own branch above, or its value is read as a build number.
            int build = 0;
            problem = ReadBuildNumber(option.value, build);
            o.scene = build;
        }
        // The first bad value ends the parsing, and its message replaces an error already taken
        // from the list.
        if (!problem.empty()) {
            result.error = option.name + ": " + problem;
            return result;
        }
    }
    if (!result.error.empty() || result.help) return result;
    // Compares only whether each was given, so `--at 5` alone fails just as --screenshot alone
    // does. Past this test, --screenshot stands for both.
    if (o.screenshot.has_value() != o.at.has_value())
        result.error = "--screenshot and --at go together";
    else if (o.input && !o.screenshot)
        result.error = "--input is read only with --screenshot";
    else if (o.record && o.scene)
        result.error = "--record plays on from your save, without --scene";
    return result;
}

}  // namespace app
