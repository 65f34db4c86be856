/*
 * Runs the game's frames and the life of its scene, objects and components. Frame calls the
 * modules and the component hooks in a fixed order, and EndOfFrame carries out the destructions
 * and the scene load asked for meanwhile. Components sit in one creation-ordered list with a
 * parallel list of update flags; a destroyed one leaves a null slot, and Compact closes the gaps
 * later. Destroyed objects wait in a graveyard, so code still running in them can finish. Hooks
 * may add, destroy or deactivate things, so the component loops go by index and test state before
 * each call.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
Engine* gCurrent = nullptr;
// Holds the engine that was current before each living one; an engine's end makes that one current
// again, so the last made must be the first destroyed.
std::vector<Engine*> gStack;
uint64_t gEnginesMade = 0;
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(options), serial_(++gEnginesMade), random_(options.seed), echoLog_(options.echoLog) {
    // A placeholder keeps scene_ set before the first load, which then records -1 as the previous
    // build number.
    scene_ = std::make_unique<Scene>(-1, "Untitled");
    // The end of a frame's lists keep their room: sized once here, a frame that destroys a few
    // objects allocates nothing for them.
    constexpr std::size_t kDestroyedInAFrame = 32;
    destroyObjects_.reserve(kDestroyedInAFrame);
    destroyingObjects_.reserve(kDestroyedInAFrame);
    destroyComponents_.reserve(kDestroyedInAFrame);
    destroyingComponents_.reserve(kDestroyedInAFrame);
    graveyardObjects_.reserve(kDestroyedInAFrame);
    purgeObjects_.reserve(kDestroyedInAFrame);
    gStack.push_back(gCurrent);
    // Current before the modules are made, so that their constructors can already reach the
    // engine.
    gCurrent = this;
    if (options_.createModules) options_.createModules(*this);
}

Engine::~Engine() {
    // The scene goes while the modules still stand, since OnDestroy hooks may use them.
    DiscardScene();
    graveyardObjects_.clear();
    serial_ = 0;
    // One at a time from the back, so a module is destroyed before those ahead of it in the list.
    while (!modules_.empty())
        modules_.pop_back();
    gCurrent = gStack.back();
    gStack.pop_back();
}

Engine& Engine::Current() {
    return *gCurrent;
}
bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

void Engine::Frame(double unscaledSeconds) {
    time_.Advance(unscaledSeconds);
    sequences_.SetCurrentFrame(time_.frameCount);
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnInput();
    RunStarts();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnPhysics();
    RunUpdates();
    // Sequences resume after the updates and before the tweens, so the later phases see what they
    // change.
    sequences_.ResumeDue(time_.gameClock, time_.realClock, time_.frameCount);
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnTweens();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnAnimation();
    RunLateUpdates();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnRender();
    EndOfFrame();
}

std::vector<std::string> Engine::ModuleNames() const {
    std::vector<std::string> names;
    for (const auto& module : modules_) {
        const EngineModule& m = *module;
        names.push_back(DemangledName(typeid(m).name()));
    }
    return names;
}

void Engine::MissingModule(const std::string& name) {
    std::fprintf(stderr, "engine: there is no %s; an engine is made with platform::EngineSetup\n",
                 name.c_str());
    std::abort();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        HeadlessFrame();
}

void Engine::RunSeconds(double unscaledSeconds) {
    // Counts 30 frames to a second and rounds to the nearest: 1.25 seconds give 37.5, so 38
    // frames.
    RunFrames(static_cast<int>(unscaledSeconds * 30.0 + 0.5));
}

void Engine::RunStarts() {
    // Components awakened by a Start lie past this count and wait for the next frame.
    const std::size_t count = pendingStart_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i].Get();
        // A disabled or inactive component stays in the list until it can start.
        if (!c || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
        // Emptied before Start runs, since Start may add to the list and move its storage; the
        // erase below drops empty entries.
        pendingStart_[i].Reset();
        c->started_ = true;
        RefreshUpdating(c);
        c->Start();
    }
    std::erase_if(pendingStart_, [](const Ref<Component>& c) { return !c; });
}

void Engine::RunUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The flag is read at its turn: a component disabled or destroyed by an earlier Update is
        // skipped, and a null slot has flag 0.
        if (updatingFlags_[i]) components_[i]->Update();
    }
}

void Engine::RunLateUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (updatingFlags_[i]) components_[i]->LateUpdate();
    }
}

void Engine::EndOfFrame() {
    // An OnDestroy may ask for more destructions; they land in the other list of the pair and take
    // the next round.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Swapped with kept lists, so a frame that destroys something allocates nothing.
        std::swap(destroyingComponents_, destroyComponents_);
        for (auto& ref : destroyingComponents_) {
            if (Component* c = ref.Get()) DestroyNow(c);
        }
        destroyingComponents_.clear();
        std::swap(destroyingObjects_, destroyObjects_);
        for (auto& ref : destroyingObjects_) {
            if (SceneObject* o = ref.Get()) DestroyNow(o);
        }
        destroyingObjects_.clear();
    }
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnEndOfFrame();
    if (sceneLoadRequested_) {
        // Cleared before the load, so a load requested by the new scene's builder or Awake hooks
        // stands for the next frame.
        sceneLoadRequested_ = false;
        LoadSceneNow(pendingSceneLoad_);
    }
    graveyardObjects_.clear();
    Compact();
}

void Engine::Compact() {
    for (auto& ref : purgeObjects_) {
        if (SceneObject* o = ref.Get()) {
            // The owner gives up its destroyed components only here, after their hooks have
            // returned.
            std::erase_if(o->components_,
                          [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
        }
    }
    purgeObjects_.clear();
    if (!needsCompact_) return;
    needsCompact_ = false;
    // Closing the gaps moves components, so index_ is renewed below: in [first, null, third] the
    // index of the third goes from 2 to 1.
    std::erase(components_, nullptr);
    updatingFlags_.resize(components_.size());
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->index_ = i;
        updatingFlags_[i] = components_[i]->updating_;
    }
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = RegisteredScene{std::move(name), std::move(builder)};
}

void Engine::RequestSceneLoad(int buildIndex) {
    if (!IsSceneRegistered(buildIndex)) {
        WriteLog(LogLevel::Error, "LoadScene: no scene with build number " +
                                      std::to_string(buildIndex) +
                                      " is registered; the current scene keeps running");
        return;
    }
    // A later request in the same frame replaces an earlier one.
    pendingSceneLoad_ = buildIndex;
    sceneLoadRequested_ = true;
}

void Engine::LoadSceneNow(int buildIndex) {
    // Looked up before anything is discarded, so an unknown number leaves the running scene whole.
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        WriteLog(LogLevel::Error, "LoadScene: no scene with build number " +
                                      std::to_string(buildIndex) +
                                      " is registered; the current scene keeps running");
        return;
    }
    previousBuildIndex_ = scene_->BuildIndex();
    DiscardScene();
    graveyardObjects_.clear();
    Compact();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnSceneDiscarded();
    scene_ = std::make_unique<Scene>(buildIndex, it->second.name);
    // While building, attached components are only queued; EndBuild wakes them when the whole
    // scene stands.
    BeginBuild();
    it->second.builder(*scene_);
    EndBuild();
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnSceneBuilt();
}

void Engine::DiscardScene() {
    // DestroyNow takes the root out of the list, so the loop ends when no root is left, including
    // those that hooks add meanwhile.
    while (!scene_->roots_.empty())
        DestroyNow(scene_->roots_.back().get());
    destroyObjects_.clear();
    destroyComponents_.clear();
    // A load asked for by the leaving scene's hooks is dropped.
    sceneLoadRequested_ = false;
}

void Engine::SetApplicationPaused(bool paused) {
    applicationPaused_ = paused;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awakened_ && c->enabled_ && c->owner_->activeInHierarchy_) {
            c->OnApplicationPause(paused);
        }
    }
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnApplicationPause(paused);
}

void Engine::LoseGraphicsContext() {
    if (graphicsContextLost_) return;
    graphicsContextLost_ = true;
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnGraphicsContextLost();
}

bool Engine::RestoreGraphicsContext() {
    if (!graphicsContextLost_) return true;
    bool restored = true;
    // The call stands left of the &&, so each module gets its turn even after one has failed.
    for (std::size_t i = 0; i < modules_.size(); ++i)
        restored = modules_[i]->OnGraphicsContextRestored() && restored;
    // After a failure the context still counts as lost, and a later call tries again.
    graphicsContextLost_ = !restored;
    return restored;
}

void Engine::Quit() {
    if (quit_) return;
    // Set before the hooks, so one that calls Quit again returns at once.
    quit_ = true;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awakened_ && c->enabled_ && c->owner_->activeInHierarchy_)
            c->OnApplicationQuit();
    }
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnQuit();
}

void Engine::WriteLog(LogLevel level, std::string_view text) {
    if (echoLog_) {
        std::fprintf(stderr, "%s%.*s\n",
                     level == LogLevel::Error     ? "error: "
                     : level == LogLevel::Warning ? "warning: "
                                                  : "",
                     static_cast<int>(text.size()), text.data());
    }
    if (logObservers_.empty()) return;
    const std::string line(text);
    for (std::size_t i = 0; i < logObservers_.size(); ++i) {
        // A copy, because the observer may add or remove observers and so move or destroy its own
        // entry.
        Log::Observer observer = logObservers_[i].observer;
        observer(level, line);
    }
}

int Engine::AddLogObserver(Log::Observer observer) {
    const int id = nextLogObserver_++;
    logObservers_.push_back({id, std::move(observer)});
    return id;
}

void Engine::RemoveLogObserver(int id) {
    std::erase_if(logObservers_, [id](const LogObserver& o) { return o.id == id; });
}

// --- object lifecycle ---

void Engine::OnComponentAttached(Component* component) {
    component->index_ = components_.size();
    components_.push_back(component);
    updatingFlags_.push_back(component->updating_);
    // Awake comes at EndBuild while building, at once on an active object, and otherwise when
    // OnActivated reaches it.
    if (building_ > 0) {
        pendingAwake_.push_back(component);
    } else if (component->owner_->activeInHierarchy_) {
        Awaken(component);
    }
}

void Engine::EndBuild() {
    if (--building_ > 0) return;
    // Taken out first, since an Awake may run a build of its own and fill the list anew.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.Get();
        if (c && !c->awakened_ && c->owner_->activeInHierarchy_) Awaken(c);
    }
}

void Engine::Awaken(Component* component) {
    // Marked first, so an Awake that switches its object off and on does not run twice.
    component->awakened_ = true;
    pendingStart_.push_back(component);
    component->Awake();
    // Awake may have destroyed or disabled the component, or already brought OnEnable about.
    if (!component->destroyed_ && component->enabled_ && component->owner_->activeInHierarchy_ &&
        !component->onEnableCalled_) {
        Enable(component);
    }
}

void Engine::RefreshUpdating(Component* c) {
    c->updating_ = c->started_ && c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy_;
    if (c->index_ < components_.size() && components_[c->index_] == c)
        updatingFlags_[c->index_] = c->updating_;
}

void Engine::Enable(Component* component) {
    // Set before the hook, so an OnEnable that disables its own component gets its OnDisable.
    component->onEnableCalled_ = true;
    component->OnEnable();
}

void Engine::Disable(Component* component) {
    component->onEnableCalled_ = false;
    component->OnDisable();
}

void Engine::OnComponentEnabledChanged(Component* component) {
    RefreshUpdating(component);
    if (component->enabled_ && component->owner_->activeInHierarchy_ &&
        !component->onEnableCalled_) {
        Enable(component);
    } else if (!component->enabled_ && component->onEnableCalled_) {
        Disable(component);
    }
}

// Hooks may reparent or destroy siblings: the walk goes over a snapshot, checked child by child.
// The snapshots of a walk and the walks it leads to share one list, each its own end of it.
std::size_t Engine::PushChildren(const SceneObject* object) {
    // A parent with 3 children holds places 0 to 2; the walk of one of them starts at 3 and cuts
    // the list back to 3, so the outer loop ends at its own last child.
    const std::size_t first = childSnapshots_.size();
    for (auto& child : object->children_)
        childSnapshots_.emplace_back(child.get());
    return first;
}

void Engine::OnActivated(SceneObject* object) {
    object->activeInHierarchy_ = true;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        RefreshUpdating(c);
        if (c->destroyed_ || !object->activeInHierarchy_) continue;
        if (!c->awakened_) {
            if (building_ == 0) Awaken(c);
        } else if (c->enabled_ && !c->onEnableCalled_) {
            Enable(c);
        }
    }
    const std::size_t first = PushChildren(object);
    for (std::size_t i = first; i < childSnapshots_.size(); ++i) {
        SceneObject* child = childSnapshots_[i].Get();
        // An earlier hook may have destroyed, moved, switched off or already activated this child.
        if (child && child->parent_ == object && child->activeSelf_ && object->activeInHierarchy_ &&
            !child->activeInHierarchy_) {
            OnActivated(child);
        }
    }
    childSnapshots_.resize(first);
}

void Engine::OnDeactivated(SceneObject* object) {
    object->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        RefreshUpdating(c);
        if (c->destroyed_) continue;
        c->StopAllSequences();
        if (c->onEnableCalled_) Disable(c);
    }
    const std::size_t first = PushChildren(object);
    for (std::size_t i = first; i < childSnapshots_.size(); ++i) {
        SceneObject* child = childSnapshots_[i].Get();
        if (child && child->parent_ == object && child->activeInHierarchy_) OnDeactivated(child);
    }
    childSnapshots_.resize(first);
}

void Engine::DestroyLater(SceneObject* object) {
    // An object queued twice is destroyed once: DestroyNow returns on a destroyed one.
    if (!object->destroyed_) destroyObjects_.emplace_back(object);
}

void Engine::DestroyLater(Component* component) {
    if (!component->destroyed_) destroyComponents_.emplace_back(component);
}

void Engine::DestroyNow(SceneObject* object) {
    if (object->destroyed_) return;
    // OnDisable runs through the whole tree before the first OnDestroy.
    if (object->activeInHierarchy_) OnDeactivated(object);
    DestroyTree(object);
    auto& siblings = object->Siblings();
    // From the back: a scene is discarded last root first.
    auto it = std::find_if(siblings.rbegin(), siblings.rend(),
                           [object](auto& p) { return p.get() == object; });
    if (it != siblings.rend()) {
        graveyardObjects_.push_back(std::move(*it));
        // base() points one past a reverse iterator's element, so next(it).base() is the element
        // itself: for the last of 3, base() is place 3 and this is 2.
        siblings.erase(std::next(it).base());
    }
}

void Engine::DestroyTree(SceneObject* object) {
    object->destroyed_ = true;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroyed_) continue;
        c->StopAllSequences();
        // Marked before the hook, so a destroy request for this component from inside OnDestroy
        // changes nothing.
        c->destroyed_ = true;
        if (c->awakened_) c->OnDestroy();
        Unregister(c);
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) {
        DestroyTree(object->children_[i].get());
    }
    object->MarkDestroyed();
}

void Engine::DestroyNow(Component* component) {
    if (component->destroyed_) return;
    component->StopAllSequences();
    if (component->onEnableCalled_) Disable(component);
    component->destroyed_ = true;
    if (component->awakened_) component->OnDestroy();
    Unregister(component);
    // The owner still holds the component; Compact frees it later.
    purgeObjects_.emplace_back(component->owner_);
}

void Engine::Unregister(Component* component) {
    // OnDestroy may have started a sequence since the last stop.
    component->StopAllSequences();
    component->updating_ = false;
    if (component->index_ < components_.size() && components_[component->index_] == component) {
        // Emptied, not erased: loops over the list rely on the places staying fixed.
        components_[component->index_] = nullptr;
        updatingFlags_[component->index_] = 0;
        needsCompact_ = true;
    }
    // The lists waiting for its Awake or Start hold weak references, which read empty now.
    component->MarkDestroyed();
}

}  // namespace platform
