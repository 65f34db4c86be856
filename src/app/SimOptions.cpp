#include "app/SimOptions.h"

#include "app/Numbers.h"

namespace app {

namespace {

constexpr double kMaxSeconds = 24.0 * 3600.0;
constexpr int kMaxScreenSide = 16384;

// Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string NotAScreen(std::string_view text) {
    std::string message(1, '\'');
    message.append(text).append("' is not WIDTHxHEIGHT");
    return message;
}

// Empty when good, else what is wrong with the value.
std::string ParseScreen(std::string_view text, SimOptions& options) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return NotAScreen(text);
    const auto width = ParseNumber<int>(text.substr(0, x));
    const auto height = ParseNumber<int>(text.substr(x + 1));
    if (!width || !height) return NotAScreen(text);
    if (*width < 1 || *height < 1 || *width > kMaxScreenSide || *height > kMaxScreenSide) {
        return "each side must be 1 to " + std::to_string(kMaxScreenSide) + " pixels";
    }
    options.screenWidth = *width;
    options.screenHeight = *height;
    return "";
}

}  // namespace

SimOptionsResult ParseSimOptions(const std::vector<std::string>& args) {
    SimOptionsResult result;
    SimOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            result.help = true;
            return result;
        }
        const bool known = name == "--save" || name == "--input" || name == "--seconds" ||
                           name == "--seed" || name == "--screen" || name == "--scene";
        if (!known) {
            result.error = "unknown option '" + name + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = name + " needs a value";
            return result;
        }
        const std::string& value = args[++i];
        std::string problem;
        if (name == "--save") {
            if (value.empty()) problem = "the file name is empty";
            o.savePath = value;
        } else if (name == "--input") {
            if (value.empty()) problem = "the file name is empty";
            o.inputPath = value;
        } else if (name == "--seconds") {
            const auto seconds = ParseNumber<double>(value);
            if (!seconds || *seconds < 0.0 || *seconds > kMaxSeconds) {
                problem = "'" + value + "' is not a number of seconds from 0 to 86400";
            } else {
                o.seconds = *seconds;
            }
        } else if (name == "--seed") {
            const auto seed = ParseNumber<uint64_t>(value);
            if (!seed) {
                problem = "'" + value + "' is not a whole number from 0 to 2^64-1";
            } else {
                o.seed = *seed;
            }
        } else if (name == "--screen") {
            problem = ParseScreen(value, o);
        } else {
            const auto scene = ParseNumber<int>(value);
            if (!scene || *scene < 0) {
                problem = "'" + value + "' is not a build number";
            } else {
                o.scene = *scene;
            }
        }
        if (!problem.empty()) {
            result.error = name + ": " + problem;
            return result;
        }
    }
    return result;
}

}  // namespace app
