#include "app/Usage.h"

#include <string_view>

#include "app/PlayOptions.h"
#include "app/SimOptions.h"

namespace app {

std::string Usage() {
    constexpr std::string_view kPrefix = "usage: ";
    constexpr std::string_view kPlay = "forgeslice play";
    std::string play(kPlayUsage);
    play.replace(kPrefix.size(), kPlay.size(), "forgeslice [play]");
    const std::string_view sim = std::string_view(kSimUsage).substr(kPrefix.size());
    return play + "\n" + std::string(kPrefix.size(), ' ') + std::string(sim) + "\n";
}

}  // namespace app
