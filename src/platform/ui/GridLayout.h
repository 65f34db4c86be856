#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Lays the active children out in sibling order, row by row from the top left, in cells of one
// size; one column makes a vertical list. With fitHeight the object's height grows to hold all
// rows (the content of a scroll view).
class GridLayout : public Component {
  public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f};
    float paddingLeft = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    int columns = 1;
    bool fitHeight = true;

    // Places the children now (the interface also does it every frame).
    void Arrange();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
