#pragma once

#include <array>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class Component;
class Graphic;
class GridLayout;
class RectTransform;
class SceneObject;

// One graphic to draw, in screen pixels, in draw order. The pointer is valid for immediate use
// only: read the list in the same call that filled it.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    Rect screenRect;  // the graphic's bounds (a filled image's shown part)
    // The shown part's corners (bottom left, top left, top right, bottom right): a rotated or
    // tilted graphic is a quad inside screenRect.
    std::array<Vector2, 4> corners{};
    Rect clipRect;  // the area it may cover (a scroll view's viewport); see clipped
    bool clipped = false;
    Color color{1.0f};           // the graphic's colour × its state tint
    float pixelsPerUnit = 1.0f;  // the canvas scale: font sizes and radii are canvas units
};

// The interface's part of the frame: lays out the canvases, routes the pointer to the top-most
// raycast target after the input module has read the frame's pointer, and lists what to draw.
// The game's own reading of the pointer (Input) is never blocked.
class UiModule : public EngineModule {
  public:
    static UiModule& Get();

    // The graphic the pointer would hit at a screen point, or null.
    Graphic* Raycast(Vector2 screen);
    // Whether the pointer is over a raycast target now.
    bool IsPointerOverUi();
    // Whether the pointer is over a raycast target that takes pointer events (a button, a
    // slider, a pointer-event trigger) now.
    bool IsPointerOverInput();
    // Lays out every canvas and appends its graphics in draw order.
    void CollectDrawList(std::vector<UiDrawItem>& out);
    // Lays out every canvas now (the module does it each frame after reading the pointer).
    void LayOutAll();
    // Pixels the pointer must travel before a drag begins.
    float dragThreshold = 10.0f;

    void OnInput() override;
    void OnSceneDiscarded() override;

    // Called by canvases and grids as they are enabled and disabled.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(GridLayout* layout);
    void Unregister(GridLayout* layout);

  private:
    struct Visit;
    void SortCanvases();
    void WalkCanvases(Visit& visit);
    void Walk(SceneObject& object, RectTransform& rect, const Matrix4& world, Vector2 size,
              const Rect* clip, Visit& visit);
    static void VisitGraphic(Graphic& graphic, const Matrix4& world, const Rect& local,
                             const Rect* clip, Visit& visit);
    void Press(const PointerEventData& data);
    void Move(const PointerEventData& data);
    void Release(const PointerEventData& data);
    // Nothing pressed, dragged or waiting for its click any more.
    void ForgetPress();
    void ArrangeLayouts();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GridLayout>> layouts_;
    int nextOrder_ = 0;

    // The press under way.
    bool pressing_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Ref<Component> downHandler_;
    Ref<Component> upHandler_;
    Ref<Component> clickHandler_;
    Ref<Component> dragHandler_;
    Vector2 pressPosition_{0.0f};
    Vector2 lastPosition_{0.0f};
};

// The pointer query for game code: true while the pointer is over an interface raycast target.
class Ui {
  public:
    static bool IsPointerOverUi();
    // True while the pointer is over an interface element that takes pointer input.
    static bool IsPointerOverInput();
};

}  // namespace platform
