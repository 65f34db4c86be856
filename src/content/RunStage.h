#pragma once

#include "content/Shell.h"

namespace content {

// The run's own objects in the run scene of that build number, laid out by its data file: the
// track, the player's sword and what it cuts.
void BuildRunStage(const Shell& shell, int build);

}  // namespace content
