/*
 * Runs the stored builder between the engine's BeginBuild and EndBuild and returns the new root,
 * or null without a builder.
 */
#include "platform/core/Template.h"

#include "platform/core/Engine.h"

namespace platform {

SceneObject* Template::Instantiate(SceneObject* parent) const {
    if (!builder_) return nullptr;
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    SceneObject* root = builder_(parent);
    engine.EndBuild();
    return root;
}

SceneObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation,
                                   SceneObject* parent) const {
    if (!builder_) return nullptr;
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    SceneObject* root = builder_(parent);
    // Placed before the build closes; a null root skips this but must still reach EndBuild.
    if (root) {
        root->SetPosition(position);
        root->SetRotation(rotation);
    }
    engine.EndBuild();
    return root;
}

}  // namespace platform
