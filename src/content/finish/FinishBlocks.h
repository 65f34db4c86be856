#pragma once

#include "platform/core/Core.h"

class FinishCutter;

// The finish blocks: five looks from a straw bale to an obsidian slab, each made of a lower and
// an upper part that both carry the two cut shapes (0 from the left, 1 from the right).
namespace content {

// Block size on the track: across, up, along.
inline constexpr platform::Vector3 kFinishBlockSize{3.6f, 2.4f, 1.0f};
// Height of the cut line between the lower and the upper part.
inline constexpr float kFinishCutHeight = 1.3f;
// Across the whole swerve (±3) and the hilt's width: what stops the hilt reaches this far, so
// no swerve slips the hilt past an unbroken block or the wall.
inline constexpr float kFinishStopWidth = 8.2f;

// A block of the given variant under its row, at x across the track: the five variants as
// children 0 to 4, the side triggers "CutRight" and "CutLeft" either side of its middle, and the
// two colliders across the finish that stop the hilt until the block breaks.
FinishCutter* BuildFinishBlock(platform::SceneObject* row, int variant, float x);

}  // namespace content
