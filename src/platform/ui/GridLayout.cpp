/*
 * Places active children in equal cells by giving each top-left anchors, the cell's size and a
 * position derived from its running index. It can then fit its own height to the rows used. While
 * enabled, the layout is registered with the interface module.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace platform {

void GridLayout::Arrange() {
    const int perRow = std::max(1, columns);
    const Vector2 topLeft(0.0f, 1.0f);
    int index = 0;
    for (const auto& child : Owner().Children()) {
        // Skipped children do not advance the index, so they leave no gap.
        if (!child->ActiveSelf()) continue;
        RectTransform* rect = RectTransform::Of(*child);
        if (!rect) continue;
        const int column = index % perRow;
        const int row = index / perRow;
        ++index;
        const Vector2 pivot = rect->Pivot();
        // The position is that of the pivot, and y runs downwards as negative. With cells of 100,
        // spacing 10, no padding and a centred pivot, column 1 of row 0 lands at (160, -50).
        const Vector2 position(paddingLeft + static_cast<float>(column) * (cellSize.x + spacing.x) +
                                   pivot.x * cellSize.x,
                               -(paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y) +
                                 (1.0f - pivot.y) * cellSize.y));
        // Leaves a child alone when its stored values already match; one not yet synced is written
        // regardless.
        const bool placed = rect->synced_ && rect->anchorMin_ == topLeft &&
                            rect->anchorMax_ == topLeft && rect->sizeDelta_ == cellSize &&
                            rect->anchoredPosition_ == position;
        if (placed) continue;
        rect->SetAnchors(topLeft, topLeft);
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition(position);
    }
    if (!fitHeight) return;
    RectTransform* own = RectTransform::Of(Owner());
    if (!own) return;
    // Rounds up: 5 children in 2 columns need 3 rows.
    const int rows = (index + perRow - 1) / perRow;
    const float height = paddingTop + paddingBottom + static_cast<float>(rows) * cellSize.y +
                         static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    const Vector2 size = own->SizeDelta();
    // Subtracts the height the anchors already supply: for 320 wanted and 500 from the anchors,
    // the delta is -180.
    const float wanted = height - (own->Size().y - size.y);
    if (size.y != wanted) own->SetSizeDelta({size.x, wanted});
}

void GridLayout::OnEnable() {
    UiModule::Get().Register(this);
}

void GridLayout::OnDisable() {
    if (UiModule* module = Engine::Current().GetModule<UiModule>()) module->Unregister(this);
}

}  // namespace platform
