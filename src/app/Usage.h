#pragma once

#include <string>

namespace app {

// What `forgeslice --help` prints: play's usage line and sim's, each with every option its
// command reads (kPlayUsage, kSimUsage); play is the command when none is given.
std::string Usage();

}  // namespace app
