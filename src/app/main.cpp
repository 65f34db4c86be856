#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Sim.h"
#include "app/Usage.h"

namespace {

// Runs forgeslice-play, beside this executable, with the play options; returns only on failure.
int Play(char** options) {
    std::error_code ec;
    // Resolves the link to the running executable, so the folder does not depend on the working
    // directory. If this fails, execv is skipped and ec supplies the message.
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    std::string path = (self.parent_path() / "forgeslice-play").string();
    // The list holds pointers into path and argv, so path must stay unchanged until execv, which
    // also needs the closing null.
    std::vector<char*> args{path.data()};
    for (char** option = options; *option; ++option)
        args.push_back(*option);
    args.push_back(nullptr);
    if (!ec) execv(path.c_str(), args.data());
    std::cerr << "forgeslice: " << path
              << " cannot be started: " << (ec ? ec.message() : std::strerror(errno)) << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Numbers are read and written the same way whatever the user's locale.
    std::setlocale(LC_ALL, "C");
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "sim") {
        return app::RunSim(std::vector<std::string>(argv + 2, argv + argc), std::cin, std::cout,
                           std::cerr);
    }
    if (command == "autoplay")
        return app::RunAutoplay(std::vector<std::string>(argv + 2, argv + argc), std::cout,
                                std::cerr);
    if (command == "play") return Play(argv + 2);
    if (command == "help" || command == "--help" || command == "-h") {
        std::cout << app::Usage();
        return 0;
    }
    // No command: play, with any options given.
    if (command.empty() || command[0] == '-') return Play(argv + 1);
    std::cerr << "forgeslice: unknown command '" << command << "'\n" << app::Usage();
    return 2;
}
