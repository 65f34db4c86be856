#pragma once

#include "app/SimOutput.h"

namespace platform {
class Engine;
}

namespace app {

// Connects the engine's services to the sim's output: log lines, scene builds, the time scale,
// what the game reports of play (PlayReport), and whatever else a service reports (each service
// adds its line here).
void ConnectSimObservers(platform::Engine& engine, SimOutput& out);

}  // namespace app
