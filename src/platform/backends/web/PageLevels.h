#pragma once

namespace platform {
class AnalyticsModule;
}

namespace platform::web {

// Tells the page around the game of each level's start and end, as a "forgeslice-level" event on
// window with detail {name: "level_started" | "level_completed" | "level_failed", level}: the
// page offers installation after a won level and keeps the screen lit during one.
void TellPageOfLevels(AnalyticsModule& analytics);

}  // namespace platform::web
