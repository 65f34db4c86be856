#pragma once

#include <functional>

#include "platform/core/SceneObject.h"

namespace platform {

// A factory for a subtree of objects with their components and field values. Copying it builds
// a fresh subtree; its components' Awake hooks run once the whole subtree is built.
class Template {
  public:
    // Builds the subtree under parent (which may be null) and returns its root.
    using Builder = std::function<SceneObject*(SceneObject* parent)>;

    Template() = default;
    explicit Template(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }

    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    // Placed at a world position and rotation.
    SceneObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr) const;

  private:
    Builder builder_;
};

}  // namespace platform
