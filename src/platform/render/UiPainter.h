#pragma once

#include <vector>

#include "platform/render/UiDrawList.h"
#include "platform/ui/UiModule.h"

namespace platform {

// Turns the interface's graphics (images, labels) into draw items, in the interface's order.
void PaintUi(UiModule& ui, std::vector<UiDrawItem>& scratch, UiDrawList& out);

}  // namespace platform
