#pragma once

#include "content/run/RunLayout.h"
#include "content/shell/Shell.h"

namespace content {

// The run's own objects in the run scene of that build number, laid out by its data file: the
// track, the player's sword and what it cuts.
void BuildRunStage(const Shell& shell, int build);
// The same from a layout at hand (benchmarks lay out more enemies than a level has).
void BuildRunStage(const Shell& shell, const RunLayout& layout);

}  // namespace content
