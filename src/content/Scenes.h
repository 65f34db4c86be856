#pragma once

namespace platform {
class Engine;
}

namespace content {

// Every scene at its build number (SceneNumbers.h): the level scenes, the armory and the arena;
// and the screen they are made for: portrait, so a landscape device shows the game in its middle.
void RegisterScenes(platform::Engine& engine);

}  // namespace content
