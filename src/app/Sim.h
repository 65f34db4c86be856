#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace app {

// `forgeslice sim ...` (args are the arguments after "sim"): the game headless and
// deterministic, driven by an input script, printing JSON lines to `out`. `--input -` reads the
// script from `in` as the game runs, so a program can watch `out` and answer with more lines.
// Messages about bad arguments or script lines go to `err`. Returns the exit code: 0 when the run
// completed, 2 for a bad argument or script line.
int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);
// The same with other scenes than the game's (tests of the command itself).
int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const std::function<void(platform::Engine&)>& registerScenes);

}  // namespace app
