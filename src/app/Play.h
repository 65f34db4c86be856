#pragma once

namespace app {

// `forgeslice play [--screenshot FILE --at SECONDS] [--input SCRIPT]`: the game in a window.
// args are the arguments after "play". Returns the process exit code.
int RunPlay(int argc, char** argv);

}  // namespace app
