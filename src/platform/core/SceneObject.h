#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

// Declared only, because Scene.h includes this header.
class Scene;

// An object of the scene hierarchy: name, tag, layer, active flag, transform, components.
// The scene owns its root objects; an object owns its children and its components.
class SceneObject final : public Object {
  public:
    // Creates an object in the active scene (or in the scene being built), under parent if given.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    // Find, Path and Scene::FindObject compare against the current name, so a rename changes what
    // they match. Names need not be unique.
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // True when this object and all its ancestors are switched on; ActiveSelf is just this
    // object's own switch.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Scene* GetScene() const { return scene_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    // Appends the object as the new parent's last child, or as the last root for null. Nothing
    // happens if the parent is unchanged.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // An index out of range throws std::out_of_range.
    SceneObject* GetChild(int index) const { return children_.at(index).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a descendant by a path such as "Hand/Finger".
    SceneObject* Find(std::string_view path) const;
    SceneObject* Root();
    // Path from the root, e.g. "Board/Spawn4".
    std::string Path() const;
    // Looks at ancestors at any depth; an object is not a child of itself.
    bool IsChildOf(const SceneObject* ancestor) const;

    // Transform. Rotations are unit quaternions; Euler angles in degrees. The world transform is
    // worked out when it is read and kept until this object or an ancestor moves.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e);

    Vector3 Position() const { return World().position; }
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(EulerToQuaternion(e)); }
    Vector3 LossyScale() const { return World().scale; }
    // Grows each time the world transform may have changed (this object or an ancestor moved,
    // turned, was scaled or reparented), so that a reader can tell that it has not.
    uint32_t TransformVersion() const { return transformVersion_; }

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));
    // The delta is in world axes, whatever the object's rotation or its parent's.
    void Translate(const Vector3& delta) { SetPosition(Position() + delta); }

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorldMatrix() const { return World().matrix; }
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return glm::inverse(Rotation()) * d;
    }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Gives the raw list, including components marked destroyed that the searches skip.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

  private:
    friend class Scene;
    friend class Engine;
    // Private so that other code goes through Create, which puts the object into an owning list
    // and sets its scene.
    explicit SceneObject(std::string name);

    // The world transform, each part worked out from the parent's as it always was.
    struct WorldTransform {
        Matrix4 matrix{1.0f};
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    const WorldTransform& World() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    // This object's and its descendants' world transforms are stale. A stale object's
    // descendants are all stale too, so the walk stops at one that already is.
    void TransformChanged();

    Component* Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    mutable WorldTransform world_;
    mutable bool worldStale_ = true;
    uint32_t transformVersion_ = 0;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    // T is fully constructed before Attach sets its owner, so its constructor cannot use the owner
    // yet.
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        // dynamic_cast also matches derived types, so asking for a base class returns the first
        // component that inherits from it.
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (auto& child : children_)
        child->CollectInChildren(out, includeInactive);
}

// Depth first, as GetComponentsInChildren lists them; builds no list, so it may run every frame.
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    // Begins with this object, then climbs. Activity is not checked, so a component on an inactive
    // ancestor is returned too.
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

// The Component lookups are defined here because they need the full SceneObject. They go through
// owner_, so the component must already be attached.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

// Deferred to the end of the frame, with children and components.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// At once: hooks run and references read empty now; memory is released at the end of the frame.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);

}  // namespace platform
