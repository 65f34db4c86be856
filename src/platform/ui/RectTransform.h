#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class Graphic;
class SceneObject;

// The rectangle of an interface object inside its parent's rectangle. Anchors and pivot are
// fractions (0..1); positions and sizes are canvas units. The object's local position is kept
// at its pivot, measured from the parent's pivot, so a tween or a parent change that moves the
// object moves its anchored position along with it.
class RectTransform final : public Component {
  public:
    // A new interface object under `parent` (an object with a rect, usually the canvas).
    static RectTransform* Create(std::string name, SceneObject* parent);
    // The object's rect, or null (a quicker lookup than GetComponent).
    static RectTransform* Of(const SceneObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // The pivot's offset from the anchors' reference point.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    // Size minus the part given by the anchors' spread over the parent.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    // Anchors and pivot at the centre, at `position` with `size` (the common fixed-size case).
    void Place(Vector2 position, Vector2 size);
    // Stretched over the whole parent.
    void Stretch();

    // Size in canvas units.
    Vector2 Size() const;
    // Local rectangle around the pivot (canvas units), as the parent lays it out now.
    Rect GetRect() const;
    // Corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> ScreenCorners();
    // The bounds of the corners in screen pixels.
    Rect ScreenRect();
    Vector2 ScreenCenter();
    bool ContainsScreenPoint(Vector2 screen);
    // The screen point in this rect's local coordinates (canvas units from the pivot).
    Vector2 ScreenToLocalPoint(Vector2 screen);
    // The root canvas this object lies in, or null.
    Canvas* RootCanvas() const;
    // Whether children are cut to this rect, for drawing and for the pointer (scroll views).
    bool clipChildren = false;

  private:
    friend class UiModule;
    friend class Canvas;
    friend class GridLayout;

    RectTransform* ParentRect() const;
    Vector2 AnchorBase(Vector2 parentSize, Vector2 parentPivot) const;
    // Takes in moves of the local position made since the last layout.
    void Sync(Vector2 parentSize, Vector2 parentPivot);
    // Writes the local position from the anchored position.
    void Apply(Vector2 parentSize, Vector2 parentPivot);
    // Lays out this object and its ancestors up to the canvas, so the world matrix is current.
    void UpdateChain();
    void LayOut(Vector2 parentSize, Vector2 parentPivot);
    // The first graphic on the object, looked up again when its components change.
    Graphic* CachedGraphic();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0.0f};
    Vector2 sizeDelta_{100.0f};
    Vector2 lastLocal_{0.0f};
    Ref<SceneObject> lastParent_;  // the parent lastLocal_ was measured in
    bool synced_ = false;
    Ref<Graphic> graphic_;
    std::size_t componentCount_ = 0;
    bool graphicFound_ = false;
};

}  // namespace platform
