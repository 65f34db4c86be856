#pragma once

#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"

namespace app {

// What a player sees of an object, as fields of its entry in sim's `objects` line: a control's
// `interactable`, a label's `text`, the `grade` of an ore piece or of the piece in a slot (0 for
// an empty slot), the hit points (`hp`) left to a body part or a finish block.
void AddObjectFields(const platform::SceneObject& object, platform::Json& entry);

}  // namespace app
