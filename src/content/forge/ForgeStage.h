#pragma once

#include "content/shell/Shell.h"

namespace content {

// The forge's own objects in the forge scene of that build number: the board, the ore, the sword
// and its slots, and the room around them.
void BuildForgeStage(const Shell& shell, int build);

}  // namespace content
