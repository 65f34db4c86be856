#pragma once

#include <string>

namespace app {

// What `forgeslice --help` prints: the usage lines of play, sim and autoplay, each with every
// option its command reads (kPlayUsage, kSimUsage, kAutoplayUsage); play is the command when none
// is given.
std::string Usage();

}  // namespace app
