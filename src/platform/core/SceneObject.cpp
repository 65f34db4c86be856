/*
 * Keeps the tree of scene objects and derives each one's world transform and active state from its
 * ancestors. Ownership moves as a unique_ptr between a parent's children_ and the scene's roots_,
 * while parent_ and scene_ are plain back pointers that must change along with it. The transform
 * setters end in TransformChanged, which marks a subtree stale; a later read through World() calls
 * RefreshWorld, which works down from the parent. Activation changes and destruction are handed to
 * the current Engine.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        raw->scene_ = parent->scene_;
        raw->parent_ = parent;
        // activeSelf_ starts true, so the parent's state is also the new object's: under an
        // inactive parent it starts inactive, with no OnDeactivated call from here.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        raw->scene_ = &engine.ActiveScene();
        raw->scene_->roots_.push_back(std::move(object));
    }
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Calls the Engine only when the combined state differs from the stored one. This method itself
// neither writes activeInHierarchy_ nor visits children_.
void SceneObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    if (now) {
        Engine::Current().OnActivated(this);
    } else {
        Engine::Current().OnDeactivated(this);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroyed_) return;
    // IsChildOf starts at the parent's own parent, so the object itself is tested separately. A
    // cycle would make the walks up parent_, such as Root, run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent: \"" + name_ + "\" cannot become a child of its own descendant");
        return;
    }
    // Read while the old parent still counts. Reading also leaves this object fresh, so
    // TransformChanged below does not stop at once and does raise the version.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    // Siblings() depends on parent_, so the old list is fetched before parent_ changes. The
    // pointer is moved out before the erase, which would otherwise delete this object.
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent) {
        scene_ = parent->scene_;
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    TransformChanged();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Undoes the per-axis product in RefreshWorld: a world scale of 6 under a parent scale of
        // 2 gives a local 3. An axis on which the parent's scale is 0 gets 0 instead of a division
        // by zero.
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        SetLocalScale(Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    // Needs the new parent_, and comes last so that the Engine is called with the hierarchy and
    // transform already settled.
    RefreshActiveInHierarchy();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int SceneObject::GetSiblingIndex() const {
    auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    // An index out of range goes to the nearest end. It is the final position, so it needs no
    // correction after the erase: moving A to 2 in [A, B, C, D] leaves [B, C, D], then gives [B,
    // C, A, D].
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// Takes one path part per pass: "Hand/Finger" looks for "Hand", then for "Finger" below it. The
// first child of a matching name is taken without backtracking, so a second "Hand" is not
// searched. An empty path or a missing part gives null; inactive objects are found too.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        path = o->name_ + "/" + path;
    return path;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

// Scales the rotation's columns and then sets the translation column, so a point is scaled first,
// then rotated, then moved.
Matrix4 SceneObject::LocalMatrix() const {
    Matrix4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = Vector4(localPosition_, 1.0f);
    return m;
}

// The version rises only when a fresh object turns stale: three moves with no read between them
// raise it once. A reader that compares versions must therefore also read the world transform to
// notice the next change.
void SceneObject::TransformChanged() {
    if (worldStale_) return;
    worldStale_ = true;
    ++transformVersion_;
    for (auto& child : children_)
        child->TransformChanged();
}

// Parents are refreshed first through World(), up to the nearest fresh one, so a fresh object
// never has a stale ancestor. Scale is a plain per-axis product that ignores rotation, unlike the
// matrix.
void SceneObject::RefreshWorld() const {
    if (!parent_) {
        world_ = {LocalMatrix(), localPosition_, localRotation_, localScale_};
    } else {
        const WorldTransform& parent = parent_->World();
        world_.matrix = parent.matrix * LocalMatrix();
        world_.position = Vector3(parent.matrix * Vector4(localPosition_, 1.0f));
        world_.rotation = glm::normalize(parent.rotation * localRotation_);
        world_.scale = parent.scale * localScale_;
    }
    worldStale_ = false;
}

void SceneObject::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    TransformChanged();
}

void SceneObject::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    TransformChanged();
}

void SceneObject::SetLocalEulerAngles(const Vector3& e) {
    localRotation_ = EulerToQuaternion(e);
    TransformChanged();
}

void SceneObject::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    TransformChanged();
}

// Takes the point back through the parent's matrix: under an unrotated parent at x = 10 with scale
// 2, world x = 14 becomes local x = 2.
void SceneObject::SetPosition(const Vector3& p) {
    SetLocalPosition(
        parent_ ? Vector3(glm::inverse(parent_->LocalToWorldMatrix()) * Vector4(p, 1.0f)) : p);
}

void SceneObject::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void SceneObject::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 direction = target - Position();
    // The squared length is tested, so a target closer than about 1e-6 has no usable direction and
    // leaves the rotation alone.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const Vector3 f = glm::normalize(direction);
    Vector3 r = glm::cross(up, f);
    // When up is parallel to the view direction their cross product vanishes. With the default up
    // this happens when looking straight up or down, and the Z axis stands in.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vector3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Vector3 SceneObject::TransformPoint(const Vector3& p) const {
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // Called last, so that the component already has its owner and is in components_, where
    // GetComponent finds it.
    Engine::Current().OnComponentAttached(raw);
    return raw;
}

// Null is ignored in all four functions, so the result of a failed Find or GetComponent may be
// passed unchecked.
void Destroy(SceneObject* object) {
    if (object) Engine::Current().DestroyLater(object);
}
void Destroy(Component* component) {
    if (component) Engine::Current().DestroyLater(component);
}
void DestroyImmediate(SceneObject* object) {
    if (object) Engine::Current().DestroyNow(object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::Current().DestroyNow(component);
}

}  // namespace platform
