#pragma once

#include "content/Shell.h"

namespace content {

// The forge's own objects in a forge scene: the board, the ore, the sword and its slots.
void BuildForgeStage(const Shell& shell);

}  // namespace content
