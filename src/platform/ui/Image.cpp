/*
 * Resizes the rect to its sprite; without a sprite nothing changes.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rect = Rect()) rect->SetSizeDelta(sprite->size);
}

}  // namespace platform
