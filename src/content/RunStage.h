#pragma once

#include "content/Shell.h"

namespace content {

// The run's own objects in a run scene: the track, the sword and what it cuts.
void BuildRunStage(const Shell& shell);

}  // namespace content
