#pragma once

#include "platform/core/SceneObject.h"

namespace content {

// A reward throws its coins or gems all from one place, each inside the others: they fly through
// each other, on a layer that ignores itself, so that a throw of a thousand costs a thousand
// flights and not a million contacts. Puts the piece on that layer.
void MakeThrownReward(platform::SceneObject& piece);

}  // namespace content
