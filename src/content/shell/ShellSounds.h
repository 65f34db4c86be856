#pragma once

#include <vector>

#include "shell/Sound.h"

namespace content {

// Every sound the game plays, synthesized; each clip carries its sound's name.
std::vector<Sound> ShellSounds();

}  // namespace content
