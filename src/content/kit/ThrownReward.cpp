/*
 * Moves a piece to the "Reward" layer, setting that layer to ignore itself again at each call.
 */
#include "content/kit/ThrownReward.h"

#include "platform/physics/Physics.h"

namespace content {

void MakeThrownReward(platform::SceneObject& piece) {
    const int layer = platform::LayerMask::NameToLayer("Reward");
    platform::Physics::IgnoreLayerCollision(layer, layer);
    piece.SetLayer(layer);
}

}  // namespace content
