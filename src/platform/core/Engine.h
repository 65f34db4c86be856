#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/TypeName.h"

namespace platform {

class Engine;

struct EngineOptions {
    uint64_t seed = 1;
    bool echoLog = true;  // log lines to stderr
    // Adds the engine's modules in frame order, once, as the engine is made
    // (platform::EngineSetup fills it; empty: an engine of the core alone).
    std::function<void(Engine&)> createModules;
};

// Owns the scenes, the clocks, the sequences and the modules, and runs the frame.
// One engine runs at a time; the static facades (Time, SceneManager, Random, Log...) reach it.
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame, its phases in this order: clocks, input, starts, physics, updates, sequences,
    // tweens, animation, late updates, render, end of frame; within a phase, the modules in the
    // order they were added.
    void Frame(double unscaledSeconds);
    // A headless frame: exactly 1/30 s of unscaled time.
    void HeadlessFrame() { Frame(1.0 / 30.0); }
    void RunFrames(int count);
    void RunSeconds(double unscaledSeconds);

    // Builds a registered scene now, replacing the current one (start-up; tests).
    void LoadSceneNow(int buildIndex);
    void RequestSceneLoad(int buildIndex);

    // The application's life as the platform reports it, passed on to every module and through
    // them to the backends. Suspend and resume are the application pause (in the background, a
    // hidden page, a minimised window): components hear it, the store commits, sound pauses.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return applicationPaused_; }
    // The graphics context lost, and a new one made current: the render module drops its
    // device's objects and builds them again, every mesh, picture and text uploaded again from
    // the engine's own copy. Meanwhile nothing is drawn and the platform's loop runs no frames,
    // as while paused. Restoring is false when the new context cannot be drawn on: the graphics
    // stay lost until a later restore succeeds.
    void LoseGraphicsContext();
    bool RestoreGraphicsContext();
    bool GraphicsContextLost() const { return graphicsContextLost_; }
    void Quit();

    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    // The module of type T; every module exists from the engine's setup on, so a missing one
    // is a program that built its engine without platform::EngineSetup, and stops it.
    template <class T>
    T& Module() const {
        if (T* module = GetModule<T>()) return *module;
        MissingModule(TypeName<T>());
    }
    // Null while the module is not there (an engine of the core alone, or during teardown).
    // The module found is kept for the next call, for as long as this engine has its modules.
    template <class T>
    T* GetModule() const {
        static struct {
            uint64_t engine = 0;
            T* module = nullptr;
        } found;
        if (found.engine == serial_ && serial_ != 0) return found.module;
        for (auto& m : modules_) {
            if (auto* t = dynamic_cast<T*>(m.get())) {
                found = {serial_, t};
                return t;
            }
        }
        return nullptr;
    }
    // The modules' type names in the order they were added, which is their order within each
    // phase of the frame; they are torn down in the reverse order.
    std::vector<std::string> ModuleNames() const;

    Scene& ActiveScene() { return *scene_; }
    // The build number of the scene the active one replaced; -1 for the first scene.
    int PreviousSceneBuildIndex() const { return previousBuildIndex_; }
    TimeState& TimeData() { return time_; }
    RandomState& Rng() { return random_; }
    SequenceScheduler& Sequences() { return sequences_; }

    // Scene registry.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool IsSceneRegistered(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    int SceneCount() const { return static_cast<int>(scenes_.size()); }

    // Log plumbing (used by the Log facade).
    void WriteLog(LogLevel level, std::string_view text);
    int AddLogObserver(Log::Observer observer);
    void RemoveLogObserver(int id);
    void SetLogEcho(bool echo) { echoLog_ = echo; }

    // The player's decimal separator (Locale), one per engine so no run leaks it into the next.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    // The values the game keeps from scene to scene while this engine runs (Session).
    std::map<std::string, int, std::less<>>& SessionValues() { return sessionValues_; }

    // Object lifecycle, used by SceneObject and Component.
    void OnComponentAttached(Component* component);
    void OnActivated(SceneObject* object);
    void OnDeactivated(SceneObject* object);
    void OnComponentEnabledChanged(Component* component);
    void DestroyLater(SceneObject* object);
    void DestroyLater(Component* component);
    void DestroyNow(SceneObject* object);
    void DestroyNow(Component* component);
    // While a build is open, Awake hooks wait until the outermost build closes.
    void BeginBuild() { ++building_; }
    void EndBuild();
    bool Building() const { return building_ > 0; }

  private:
    struct RegisteredScene {
        std::string name;
        SceneBuilder builder;
    };

    [[noreturn]] static void MissingModule(const std::string& name);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void EndOfFrame();
    void Awaken(Component* component);
    void RefreshUpdating(Component* component);
    void Enable(Component* component);
    void Disable(Component* component);
    // Appends the object's children to childSnapshots_; returns where they begin.
    std::size_t PushChildren(const SceneObject* object);
    void DestroyTree(SceneObject* object);
    void Unregister(Component* component);
    void DiscardScene();
    void Compact();

    EngineOptions options_;
    uint64_t serial_;  // unique to this engine while it has its modules; 0 once they go
    TimeState time_;
    RandomState random_;
    SequenceScheduler sequences_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::map<int, RegisteredScene> scenes_;
    std::unique_ptr<Scene> scene_;
    int previousBuildIndex_ = -1;
    int pendingSceneLoad_ = -1;
    bool sceneLoadRequested_ = false;

    std::vector<Component*> components_;  // creation order; null where destroyed
    // Beside components_, whether each updates: the update loops read these, not every component.
    std::vector<uint8_t> updatingFlags_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<SceneObject>> childSnapshots_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<SceneObject>> destroyingObjects_;  // the lists being destroyed now
    std::vector<Ref<Component>> destroyingComponents_;
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects_;  // freed at the end of the frame
    std::vector<Ref<SceneObject>> purgeObjects_;  // objects holding destroyed components
    bool needsCompact_ = false;
    int building_ = 0;
    bool applicationPaused_ = false;
    bool graphicsContextLost_ = false;
    bool quit_ = false;

    struct LogObserver {
        int id;
        Log::Observer observer;
    };
    std::vector<LogObserver> logObservers_;
    int nextLogObserver_ = 1;
    bool echoLog_ = true;
    std::string decimalSeparator_ = ".";
    std::map<std::string, int, std::less<>> sessionValues_;
};

}  // namespace platform
