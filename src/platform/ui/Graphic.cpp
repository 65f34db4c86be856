/*
 * Makes sure a graphic's object has a RectTransform by adding a missing one in Awake.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!Rect()) Owner().AddComponent<RectTransform>();
}

}  // namespace platform
