/*
 * Searches a scene's object trees by name or path, and forwards the static scene calls to the
 * current engine, which holds the registry and the active scene, so no state is kept here.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace platform {

Scene::~Scene() = default;

namespace {

SceneObject* FindIn(SceneObject* object, std::string_view nameOrPath, bool includeInactive) {
    // Returning here skips the children too, so an inactive parent hides its whole branch from the
    // search.
    if (!includeInactive && !object->ActiveInHierarchy()) return nullptr;
    if (object->Name() == nameOrPath || object->Path() == nameOrPath) return object;
    // The object itself was tested first, so among duplicate names a parent wins over its
    // descendants and an earlier sibling's branch over a later one.
    for (auto& child : object->Children()) {
        if (SceneObject* found = FindIn(child.get(), nameOrPath, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* Scene::FindObject(std::string_view nameOrPath, bool includeInactive) const {
    for (auto& root : roots_) {
        if (SceneObject* found = FindIn(root.get(), nameOrPath, includeInactive)) return found;
    }
    return nullptr;
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    Engine::Current().RegisterScene(buildIndex, std::move(name), std::move(builder));
}

void SceneManager::LoadScene(int buildIndex) {
    // The caller's scene is still the active one when this returns.
    Engine::Current().RequestSceneLoad(buildIndex);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().ActiveScene();
}

int SceneManager::PreviousSceneBuildIndex() {
    return Engine::Current().PreviousSceneBuildIndex();
}

bool SceneManager::IsRegistered(int buildIndex) {
    return Engine::Current().IsSceneRegistered(buildIndex);
}

int SceneManager::SceneCountInBuildSettings() {
    return Engine::Current().SceneCount();
}

}  // namespace platform
