/*
 * Changes one component of a scene object's position, local position or local scale by reading the
 * whole vector, replacing that axis in a copy and writing the result back through the matching
 * setter. The other two components go back as they were read. ClearChildren is separate: it
 * shortens the child list one child at a time.
 */
#include "helpers/TransformExtensions.h"

namespace Wexa::Helpers {

using platform::SceneObject;
using platform::Vector3;

namespace {
// Takes v by value, so the caller's vector stays as it was: (1, 2, 3) with axis 1 and value 9
// gives (1, 9, 3).
Vector3 With(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}
}  // namespace

void TransformExtensions::SetPosX(SceneObject& transform, float x) {
    transform.SetPosition(With(transform.Position(), 0, x));
}
void TransformExtensions::SetPosY(SceneObject& transform, float y) {
    transform.SetPosition(With(transform.Position(), 1, y));
}
void TransformExtensions::SetPosZ(SceneObject& transform, float z) {
    transform.SetPosition(With(transform.Position(), 2, z));
}
void TransformExtensions::SetLocalPosX(SceneObject& transform, float x) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 0, x));
}
void TransformExtensions::SetLocalPosY(SceneObject& transform, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 1, y));
}
void TransformExtensions::SetLocalPosZ(SceneObject& transform, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 2, z));
}
void TransformExtensions::SetScaleX(SceneObject& transform, float x) {
    transform.SetLocalScale(With(transform.LocalScale(), 0, x));
}
void TransformExtensions::SetScaleY(SceneObject& transform, float y) {
    transform.SetLocalScale(With(transform.LocalScale(), 1, y));
}
void TransformExtensions::SetScaleZ(SceneObject& transform, float z) {
    transform.SetLocalScale(With(transform.LocalScale(), 2, z));
}

void TransformExtensions::ClearChildren(SceneObject& transform, int remainingChildCount,
                                        bool fromTop, bool clearImmidiate) {
    while (transform.ChildCount() > remainingChildCount) {
        // The index is worked out afresh on each pass because the list has just shrunk. Going from
        // 5 children to 2 takes index 0 three times, or indices 4, 3 and 2 from the other end.
        SceneObject* child = transform.GetChild(fromTop ? 0 : transform.ChildCount() - 1);
        // Detached first, so the count drops although a deferred destroy comes later.
        child->SetParent(nullptr);
        if (clearImmidiate)
            platform::DestroyImmediate(child);
        else
            platform::Destroy(child);
    }
}

}  // namespace Wexa::Helpers
