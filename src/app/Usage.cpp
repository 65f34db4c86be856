/*
 * Joins the usage texts of three commands into one help text, with a single "usage: " and the
 * later lines indented to match.
 */
#include "app/Usage.h"

#include <string_view>

#include "app/Autoplay.h"
#include "app/PlayOptions.h"
#include "app/SimOptions.h"

namespace app {

std::string Usage() {
    constexpr std::string_view kPrefix = "usage: ";
    constexpr std::string_view kPlay = "forgeslice play";
    std::string usage(kPlayUsage);
    // Replaces by position and length without comparing, so kPlayUsage has to begin with "usage:
    // forgeslice play".
    usage.replace(kPrefix.size(), kPlay.size(), "forgeslice [play]");
    for (const std::string_view command : {kSimUsage, kAutoplayUsage})
        usage +=
            "\n" + std::string(kPrefix.size(), ' ') + std::string(command.substr(kPrefix.size()));
    return usage + "\n";
}

}  // namespace app
