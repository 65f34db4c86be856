#pragma once

#include "content/finish/FinishLayout.h"
#include "content/shell/Shell.h"

class FinishController;
class PlayerMovement;
class SwordController;
class SwordParentController;

namespace content {

// What the run scene hands over to its finish.
struct FinishRig {
    platform::Ref<SwordParentController> swordParent;
    platform::Ref<PlayerMovement> playerMovement;
    platform::Ref<SwordController> swordController;
    // The parent of the sword models, pitched to point the blade ahead at the switch.
    platform::Ref<platform::SceneObject> swordsParentObject;
};

// The finish section after a run track that ends at lineAt heading along +Z: the finish line
// (tag "Finish"), the finish floor, the rows of blocks, the wall that stops the hilt, the finish
// camera, the spinning finish sword, and the finish movement on the player (off until the
// switch). The controller it returns is the one the player's detector switches.
FinishController* BuildFinishStage(const Shell& shell, const FinishRig& rig,
                                   const FinishLayout& layout, platform::Vector3 lineAt);

}  // namespace content
