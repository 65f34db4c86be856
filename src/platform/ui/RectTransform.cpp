/*
 * Keeps a rect's anchored position and its object's local position in step, so that either can be
 * moved. Sync folds an outside move of the object into anchoredPosition_, and Apply then writes
 * the position that the anchors, pivot and parent frame give. Setters that affect the position
 * call Sync before changing fields and Apply afterwards, or an outside move would be lost. Sizes
 * are computed up the parent chain on demand, and the screen queries lay out that chain before
 * they read a matrix.
 */
#include "platform/ui/RectTransform.h"

#include <typeinfo>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// Size and pivot of the rect an object is laid out in; none for an object outside any rect.
struct ParentFrame {
    Vector2 size{0.0f};
    Vector2 pivot{0.0f};
};

ParentFrame FrameOf(const RectTransform* parent) {
    // A zero frame makes AnchorBase zero, so without a parent rect the anchored position equals
    // the local position.
    if (!parent) return {};
    return {parent->Size(), parent->Pivot()};
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, SceneObject* parent) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        // The class is final, so the exact type test is the whole test.
        if (typeid(*c) == typeid(RectTransform) && c->IsAlive()) {
            return static_cast<RectTransform*>(c);
        }
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? Of(*parent) : nullptr;
}

Graphic* RectTransform::CachedGraphic() {
    const std::size_t count = Owner().Components().size();
    // Searches again only when the number of components changes or a graphic found earlier is
    // gone; a miss is remembered too, through graphicFound_.
    if (count != componentCount_ || (graphicFound_ && !graphic_)) {
        componentCount_ = count;
        graphic_.Reset(GetComponent<Graphic>());
        graphicFound_ = graphic_.Get() != nullptr;
    }
    return graphic_.Get();
}

Vector2 RectTransform::AnchorBase(Vector2 parentSize, Vector2 parentPivot) const {
    // The pivot's place between the anchors, as a fraction of the parent. In an 800 × 600 parent
    // with a centre pivot, both anchors at (0, 1) give a base of (-400, 300).
    const Vector2 reference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentSize * (reference - parentPivot);
}

void RectTransform::Sync(Vector2 parentSize, Vector2 parentPivot) {
    const Vector2 local(Owner().LocalPosition());
    SceneObject* parent = Owner().Parent();
    // Under a new parent the old local position means nothing: start from where it is now.
    if (parent != lastParent_.Get()) {
        lastParent_.Reset(parent);
        synced_ = false;
    }
    if (!synced_) {
        anchoredPosition_ = local - AnchorBase(parentSize, parentPivot);
        synced_ = true;
    } else {
        // Only the object's own movement counts: from x 10 to 15 adds 5. Deriving the position
        // from the anchors again would turn a resize of the parent into an offset.
        anchoredPosition_ += local - lastLocal_;
    }
    lastLocal_ = local;
}

void RectTransform::Apply(Vector2 parentSize, Vector2 parentPivot) {
    Vector3 local = Owner().LocalPosition();
    const Vector2 target = AnchorBase(parentSize, parentPivot) + anchoredPosition_;
    if (local.x != target.x || local.y != target.y) {
        local.x = target.x;
        local.y = target.y;
        Owner().SetLocalPosition(local);
    }
    // Remembered so that the next Sync does not take this write for an outside move.
    lastLocal_ = target;
}

void RectTransform::LayOut(Vector2 parentSize, Vector2 parentPivot) {
    Sync(parentSize, parentPivot);
    Apply(parentSize, parentPivot);
}

void RectTransform::UpdateChain() {
    RectTransform* parent = ParentRect();
    if (!parent) {
        if (Canvas* canvas = GetComponent<Canvas>()) canvas->FitScreen();
        return;
    }
    // Ancestors go first, since the world matrix used by the screen queries depends on their
    // positions and on the root canvas's scale.
    parent->UpdateChain();
    LayOut(parent->Size(), parent->pivot_);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const ParentFrame frame = FrameOf(ParentRect());
    Sync(frame.size, frame.pivot);
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(frame.size, frame.pivot);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const ParentFrame frame = FrameOf(ParentRect());
    Sync(frame.size, frame.pivot);
    // The anchored position is kept. With equal anchors the object stays and the rect shifts
    // around it; with anchors apart the reference point moves as well.
    pivot_ = pivot;
    Apply(frame.size, frame.pivot);
}

Vector2 RectTransform::AnchoredPosition() {
    const ParentFrame frame = FrameOf(ParentRect());
    Sync(frame.size, frame.pivot);
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const ParentFrame frame = FrameOf(ParentRect());
    Sync(frame.size, frame.pivot);
    anchoredPosition_ = position;
    Apply(frame.size, frame.pivot);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    // The object's own position does not depend on its size, so no Sync or Apply is needed;
    // children pick up the new size when they are next laid out.
    sizeDelta_ = size;
}

void RectTransform::Place(Vector2 position, Vector2 size) {
    const ParentFrame frame = FrameOf(ParentRect());
    Sync(frame.size, frame.pivot);
    // Anchors at the centre make position an offset from the parent's centre, and being equal they
    // add nothing to size.
    anchorMin_ = anchorMax_ = pivot_ = Vector2(0.5f);
    anchoredPosition_ = position;
    sizeDelta_ = size;
    Apply(frame.size, frame.pivot);
}

void RectTransform::Stretch() {
    const ParentFrame frame = FrameOf(ParentRect());
    Sync(frame.size, frame.pivot);
    anchorMin_ = Vector2(0.0f);
    anchorMax_ = Vector2(1.0f);
    pivot_ = Vector2(0.5f);
    anchoredPosition_ = Vector2(0.0f);
    sizeDelta_ = Vector2(0.0f);
    Apply(frame.size, frame.pivot);
}

Vector2 RectTransform::Size() const {
    if (const RectTransform* parent = ParentRect()) {
        // A parent width of 800 with anchors at 0.25 and 0.75 and a delta of -20 gives 400 - 20 =
        // 380.
        return parent->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->Size();
    return sizeDelta_;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // The pivot is the local origin: size 100 × 40 with pivot (0.5, 0) spans x -50 to 50 and y 0
    // to 40.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() {
    UpdateChain();
    const Matrix4 world = Owner().LocalToWorldMatrix();
    const Rect r = GetRect();
    // Order before any rotation: lower left, upper left, upper right, lower right.
    const Vector2 local[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = Vector2(world * Vector4(local[i], 0.0f, 1.0f));
    return out;
}

Rect RectTransform::ScreenRect() {
    // For a rotated rect this is the enclosing box, which is larger than the rect itself.
    return Rect::Bounds(ScreenCorners());
}

Vector2 RectTransform::ScreenCenter() {
    UpdateChain();
    const Rect r = GetRect();
    return Vector2(Owner().LocalToWorldMatrix() * Vector4(r.Center(), 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) {
    // Testing in local space keeps the answer exact for a rotated rect, unlike a test against
    // ScreenRect.
    return GetRect().Contains(ScreenToLocalPoint(screen));
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) {
    UpdateChain();
    return Vector2(Owner().WorldToLocalMatrix() * Vector4(screen, 0.0f, 1.0f));
}

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* top = this;
    while (const RectTransform* parent = top->ParentRect())
        top = parent;
    // Looks only at the topmost rect of the unbroken chain, so the result is null if that one has
    // no canvas, even when a rect below it does.
    return top->GetComponent<Canvas>();
}

}  // namespace platform
