#pragma once

#include <string>
#include <vector>

namespace app {

// `forgeslice play [--screenshot FILE --at SECONDS] [--input SCRIPT]`: the game in a window.
// args are the arguments after "play". Returns the process exit code: 2 for a bad argument.
int RunPlay(const std::vector<std::string>& args);

}  // namespace app
