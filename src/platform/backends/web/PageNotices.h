#pragma once

namespace platform {
class Engine;
}

namespace platform::web {

// Tells the page around the game where the game is, as events on window: "forgeslice-level"
// with detail {name: "level_started" | "level_completed" | "level_failed", level} at each
// level's start and end, and "forgeslice-scene" with detail {build} for each scene built. The
// page offers installation on a won level's screen and keeps the screen lit during a level.
void TellPageOfTheGame(Engine& engine);

}  // namespace platform::web
