/*
 * Lays out the interface, finds what the pointer hits and lists what to draw, all by one
 * depth-first walk over the registered canvases. A Visit carries the mode and the result through
 * the walk, so hits and drawing see the same rects, clips and order. OnInput turns the state of
 * mouse button 0 into Press, Move and Release, which share the handlers found at the press and
 * look them up again through their Refs before calling them. ForgetPress ends a press.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

struct UiModule::Visit {
    enum class Mode { LayOut, Hit, Draw };
    Mode mode = Mode::LayOut;
    Vector2 point{0.0f};
    Graphic* hit = nullptr;
    std::vector<UiDrawItem>* out = nullptr;
};

namespace {

// The rect's corners in screen pixels: bottom left, top left, top right, bottom right.
void Corners(const Matrix4& world, const Rect& local, Vector2 (&out)[4]) {
    const Vector2 origin(world[3]);
    const Vector2 axisX(world[0]);
    const Vector2 axisY(world[1]);
    const Vector2 min = origin + axisX * local.x + axisY * local.y;
    out[0] = min;
    out[1] = min + axisY * local.height;
    out[2] = min + axisX * local.width + axisY * local.height;
    out[3] = min + axisX * local.width;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // Rects that do not meet give an empty one instead of a negative size: 0 to 10 against 20 to
    // 30 becomes 20 to 20.
    const Vector2 max = glm::max(min, glm::min(a.Max(), b.Max()));
    return Rect::MinMax(min, max);
}

// The child's world matrix; most interface objects are neither turned nor scaled.
Matrix4 ChildWorld(const Matrix4& parent, const SceneObject& child) {
    if (child.LocalRotation() != Quaternion(1.0f, 0.0f, 0.0f, 0.0f) ||
        child.LocalScale() != Vector3(1.0f)) {
        return parent * child.LocalMatrix();
    }
    // Without turning or scaling only the origin moves, so the parent's axes are kept and one
    // vector is transformed instead of a whole matrix.
    Matrix4 world = parent;
    world[3] = parent * Vector4(child.LocalPosition(), 1.0f);
    return world;
}

// Whether a screen point lies in the rect as placed by the world matrix (edges included).
bool Inside(Vector2 point, const Matrix4& world, const Rect& local) {
    Vector2 c[4];
    Corners(world, local, c);
    const Vector2 edgeX = c[3] - c[0];
    const Vector2 edgeY = c[1] - c[0];
    // Solves point = corner + u * edgeX + v * edgeY, so turned rects work too. With edges (100, 0)
    // and (0, 50) and d = (25, 25), det is 5000, u is 0.25 and v is 0.5: inside. A rect flattened
    // to a line has det 0 and is never hit.
    const float det = edgeX.x * edgeY.y - edgeX.y * edgeY.x;
    if (det == 0.0f) return false;
    const Vector2 d = point - c[0];
    const float u = (d.x * edgeY.y - d.y * edgeY.x) / det;
    const float v = (edgeX.x * d.y - edgeX.y * d.x) / det;
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

// The nearest enabled handler of that event type on the object or above it.
Component* FindHandler(SceneObject* object, PointerEventType type) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            Component* c = component.get();
            if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(c);
            if (handler && handler->Handles(type)) return c;
        }
    }
    return nullptr;
}

PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

}  // namespace

UiModule& UiModule::Get() {
    return Engine::Current().Module<UiModule>();
}

void UiModule::Register(Canvas* canvas) {
    // Given once and left alone by Unregister, so a canvas switched off and on keeps its place
    // among those with the same sortingOrder.
    if (canvas->order_ < 0) canvas->order_ = nextOrder_++;
    for (const Ref<Canvas>& c : canvases_) {
        if (c.Get() == canvas) return;
    }
    canvases_.emplace_back(canvas);
}

void UiModule::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

void UiModule::Register(GridLayout* layout) {
    for (const Ref<GridLayout>& l : layouts_) {
        if (l.Get() == layout) return;
    }
    layouts_.emplace_back(layout);
}

void UiModule::Unregister(GridLayout* layout) {
    std::erase_if(layouts_, [layout](const Ref<GridLayout>& l) { return !l || l.Get() == layout; });
}

void UiModule::SortCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    // Insertion sort: stable, allocation-free, and the list is nearly always sorted already.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const Canvas& a = *canvases_[j - 1];
            const Canvas& b = *canvases_[j];
            // Equal sortingOrder falls back to the order of first registration, so the later
            // canvas is walked later and lies on top.
            const bool ordered = a.sortingOrder < b.sortingOrder ||
                                 (a.sortingOrder == b.sortingOrder && a.order_ <= b.order_);
            if (ordered) break;
            std::swap(canvases_[j - 1], canvases_[j]);
        }
    }
}

void UiModule::ArrangeLayouts() {
    std::erase_if(layouts_, [](const Ref<GridLayout>& l) { return !l; });
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        if (GridLayout* layout = layouts_[i].Get(); layout && layout->IsActiveAndEnabled()) {
            layout->Arrange();
        }
    }
}

void UiModule::WalkCanvases(Visit& visit) {
    SortCanvases();
    ArrangeLayouts();
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i].Get();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        RectTransform* rect = RectTransform::Of(canvas->Owner());
        // A canvas inside another one is drawn as part of it.
        if (!rect || rect->ParentRect()) continue;
        // Must come before the matrix and the size are read for the walk.
        canvas->FitScreen();
        Walk(canvas->Owner(), *rect, canvas->Owner().LocalToWorldMatrix(), canvas->Size(), nullptr,
             visit);
    }
}

void UiModule::Walk(SceneObject& object, RectTransform& rect, const Matrix4& world, Vector2 size,
                    const Rect* clip, Visit& visit) {
    // The object's origin is its pivot: with pivot (0.5, 0.5) and size 200 x 100 the rect starts
    // at (-100, -50).
    const Rect local{-rect.pivot_.x * size.x, -rect.pivot_.y * size.y, size.x, size.y};
    if (visit.mode != Visit::Mode::LayOut) {
        Graphic* graphic = rect.CachedGraphic();
        // The parent is visited before its children, so they are drawn over it and override its
        // hit. Enabled() is enough here because the walk does not enter inactive objects.
        if (graphic && graphic->Enabled()) VisitGraphic(*graphic, world, local, clip, visit);
    }

    Rect childClip;
    const Rect* inner = clip;
    if (rect.clipChildren) {
        Vector2 corners[4];
        Corners(world, local, corners);
        // The clip covers the children, not the object's own graphic, and is an upright box even
        // when the rect is turned. Nested clips can only shrink. childClip lives in this call's
        // frame, which outlasts the recursion that points to it.
        childClip = clip ? Intersect(*clip, Rect::Bounds(corners)) : Rect::Bounds(corners);
        inner = &childClip;
    }
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* childRect = RectTransform::Of(*child);
        if (!childRect) continue;
        childRect->LayOut(size, rect.pivot_);
        // The share of the parent between the anchors plus a fixed part: a parent 400 wide,
        // anchors 0.25 and 0.75 and sizeDelta -20 give 180.
        const Vector2 childSize =
            size * (childRect->anchorMax_ - childRect->anchorMin_) + childRect->sizeDelta_;
        Walk(*child, *childRect, ChildWorld(world, *child), childSize, inner, visit);
    }
}

void UiModule::VisitGraphic(Graphic& graphic, const Matrix4& world, const Rect& local,
                            const Rect* clip, Visit& visit) {
    switch (visit.mode) {
        case Visit::Mode::LayOut:
            return;
        case Visit::Mode::Hit:
            if (graphic.raycastTarget && (!clip || clip->Contains(visit.point)) &&
                Inside(visit.point, world, local)) {
                // Later graphics lie on top, so each hit replaces the one before.
                visit.hit = &graphic;
            }
            return;
        case Visit::Mode::Draw: {
            Rect shown = local;
            if (const auto* image = dynamic_cast<const Image*>(&graphic);
                image && image->type == ImageType::Filled) {
                // The rect keeps its lower left corner, so it fills rightwards or upwards: 0.25 of
                // an image 200 wide shows 50. Hit tests still use the whole rect.
                const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
                if (image->fillMethod == FillMethod::Horizontal) {
                    shown.width *= fill;
                } else {
                    shown.height *= fill;
                }
            }
            Vector2 corners[4];
            Corners(world, shown, corners);
            UiDrawItem& item = visit.out->emplace_back();
            item.graphic = &graphic;
            item.screenRect = Rect::Bounds(corners);
            std::copy(std::begin(corners), std::end(corners), item.corners.begin());
            // Copied because the clip belongs to a call of Walk that will have returned when the
            // list is read.
            if (clip) item.clipRect = *clip;
            item.clipped = clip != nullptr;
            item.color = graphic.DrawColor();
            item.pixelsPerUnit = glm::length(Vector2(world[0]));
            return;
        }
    }
}

void UiModule::LayOutAll() {
    Visit visit;
    WalkCanvases(visit);
}

Graphic* UiModule::Raycast(Vector2 screen) {
    Visit visit;
    visit.mode = Visit::Mode::Hit;
    visit.point = screen;
    WalkCanvases(visit);
    return visit.hit;
}

bool UiModule::IsPointerOverUi() {
    return Raycast(Input::MousePosition()) != nullptr;
}

bool UiModule::IsPointerOverInput() {
    Graphic* hit = Raycast(Input::MousePosition());
    if (!hit) return false;
    // Handlers are looked for upwards from the hit, so a picture inside a button counts as the
    // button. Only the top-most graphic is asked: a plain one in front hides a button behind it.
    for (PointerEventType type : {PointerEventType::PointerDown, PointerEventType::PointerUp,
                                  PointerEventType::PointerClick, PointerEventType::BeginDrag,
                                  PointerEventType::Drag, PointerEventType::EndDrag}) {
        if (FindHandler(&hit->Owner(), type)) return true;
    }
    return false;
}

void UiModule::CollectDrawList(std::vector<UiDrawItem>& out) {
    Visit visit;
    visit.mode = Visit::Mode::Draw;
    visit.out = &out;
    WalkCanvases(visit);
}

void UiModule::OnInput() {
    const InputModule* input = Engine::Current().GetModule<InputModule>();
    if (!input) return;
    const bool down = input->GetMouseButtonDown(0);
    const bool up = input->GetMouseButtonUp(0);
    const bool held = input->GetMouseButton(0);
    PointerEventData data;
    data.position = input->MousePosition();

    if (!down && !pressing_) {
        LayOutAll();
        return;
    }
    // Pressed and released in one frame: a quick tap, or, while a press was under way, its
    // release followed by a new press that is still held.
    if (down && up && pressing_) {
        // The old press must end first, since Press overwrites the handlers that Release needs.
        Release(data);
        Press(data);
        return;
    }
    if (down) {
        Press(data);
    } else if (held || up) {
        // Also runs in the frame of the release, so the last stretch of a drag arrives before
        // OnEndDrag.
        Move(data);
    }
    // pressing_ is tested again because a handler may have caused the scene to be discarded, which
    // forgets the press. A tap within one frame goes through Press and ends here too.
    if (up && pressing_) Release(data);
}

void UiModule::Press(const PointerEventData& event) {
    Graphic* hit = Raycast(event.position);
    SceneObject* object = hit ? &hit->Owner() : nullptr;
    pressing_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = lastPosition_ = event.position;
    // Each event finds its own handler, so a button can take the click while a scroll view above
    // it takes the drag. All four are found before any is called, so what OnPointerDown changes
    // cannot affect the choice.
    downHandler_.Reset(FindHandler(object, PointerEventType::PointerDown));
    upHandler_.Reset(FindHandler(object, PointerEventType::PointerUp));
    clickHandler_.Reset(FindHandler(object, PointerEventType::PointerClick));
    dragHandler_.Reset(FindHandler(object, PointerEventType::Drag));

    PointerEventData data = event;
    data.pressPosition = pressPosition_;
    if (PointerHandler* handler = AsHandler(downHandler_)) handler->OnPointerDown(data);
    if (PointerHandler* drag = AsHandler(dragHandler_); drag && drag->DragsAtOnce()) {
        dragging_ = true;
        drag->OnBeginDrag(data);
    }
}

void UiModule::Move(const PointerEventData& event) {
    PointerEventData data = event;
    data.pressPosition = pressPosition_;
    data.delta = event.position - lastPosition_;
    lastPosition_ = event.position;
    PointerHandler* drag = AsHandler(dragHandler_);
    if (!drag) {
        LayOutAll();
        return;
    }
    if (!dragging_ && glm::length(event.position - pressPosition_) >= dragThreshold) {
        dragging_ = true;
        // A drag taken by another handler (a scroll view) cancels the press and its click.
        if (upHandler_.Get() != dragHandler_.Get()) {
            if (PointerHandler* handler = AsHandler(upHandler_)) handler->OnPointerUp(data);
            // Without the reset, Release would send a second OnPointerUp.
            upHandler_.Reset();
            eligibleForClick_ = clickHandler_.Get() == dragHandler_.Get();
        }
        // The whole way from the press, so the distance below the threshold is not lost: with a
        // threshold of 10, two moves of 6 in one direction start the drag with a delta of 12.
        data.delta = event.position - pressPosition_;
        if (PointerHandler* again = AsHandler(dragHandler_)) again->OnBeginDrag(data);
    }
    if (dragging_ && data.delta != Vector2(0.0f)) {
        if (PointerHandler* again = AsHandler(dragHandler_)) again->OnDrag(data);
    }
    LayOutAll();
}

void UiModule::Release(const PointerEventData& event) {
    PointerEventData data = event;
    data.pressPosition = pressPosition_;
    if (PointerHandler* handler = AsHandler(upHandler_)) handler->OnPointerUp(data);
    if (eligibleForClick_ && clickHandler_) {
        Graphic* hit = Raycast(event.position);
        Component* under =
            FindHandler(hit ? &hit->Owner() : nullptr, PointerEventType::PointerClick);
        // A click needs the release over the same handler, not the same graphic: sliding from one
        // picture in a button to another still clicks.
        if (under && under == clickHandler_.Get()) {
            if (PointerHandler* handler = AsHandler(clickHandler_)) handler->OnPointerClick(data);
        }
    }
    // Read after the click: if the click handler gets the scene discarded, dragging_ is already
    // false and no OnEndDrag follows.
    if (dragging_) {
        if (PointerHandler* drag = AsHandler(dragHandler_)) drag->OnEndDrag(data);
    }
    ForgetPress();
}

void UiModule::ForgetPress() {
    pressing_ = false;
    dragging_ = false;
    eligibleForClick_ = false;
    downHandler_.Reset();
    upHandler_.Reset();
    clickHandler_.Reset();
    dragHandler_.Reset();
}

void UiModule::OnSceneDiscarded() {
    canvases_.clear();
    layouts_.clear();
    ForgetPress();
}

bool Ui::IsPointerOverUi() {
    UiModule* module = Engine::Current().GetModule<UiModule>();
    // Without the module in the engine the answer is false.
    return module && module->IsPointerOverUi();
}

bool Ui::IsPointerOverInput() {
    UiModule* module = Engine::Current().GetModule<UiModule>();
    return module && module->IsPointerOverInput();
}

}  // namespace platform
