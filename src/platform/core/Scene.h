#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

// A loaded scene: owns its root objects. Discarded whole when another scene is loaded.
class Scene {
  public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<SceneObject>>& RootObjects() const { return roots_; }

    // First object (depth first, in order) whose name or path from its root matches.
    SceneObject* FindObject(std::string_view nameOrPath, bool includeInactive = false) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_) {
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

  private:
    friend class SceneObject;
    friend class Engine;

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes by build number. Loads take effect at the end of the frame.
class SceneManager {
  public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int ActiveSceneBuildIndex() { return GetActiveScene().BuildIndex(); }
    // The build number of the scene the active one replaced; -1 while the first one runs.
    static int PreviousSceneBuildIndex();
    static bool IsRegistered(int buildIndex);
    static int SceneCountInBuildSettings();
};

// The one component of a type in the active scene.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return SceneManager::GetActiveScene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::GetActiveScene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace platform
