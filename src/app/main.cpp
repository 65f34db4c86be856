#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/Play.h"
#include "app/Sim.h"

namespace {

constexpr const char* kUsage =
    "usage: forgeslice [play [--window WxH] [--screenshot FILE --at SECONDS [--input SCRIPT]]]\n"
    "       forgeslice sim [--save FILE] [--input SCRIPT|-] [--seconds S] [--seed N] "
    "[--screen WxH] [--scene N]\n";

}  // namespace

int main(int argc, char** argv) {
    // Numbers are read and written the same way whatever the user's locale.
    std::setlocale(LC_ALL, "C");
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "sim") {
        return app::RunSim(std::vector<std::string>(argv + 2, argv + argc), std::cin, std::cout,
                           std::cerr);
    }
    if (command == "play") return app::RunPlay(std::vector<std::string>(argv + 2, argv + argc));
    if (command == "help" || command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // No command: play, with any options given.
    if (command.empty() || command[0] == '-')
        return app::RunPlay(std::vector<std::string>(argv + 1, argv + argc));
    std::cerr << "forgeslice: unknown command '" << command << "'\n" << kUsage;
    return 2;
}
