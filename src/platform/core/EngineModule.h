#pragma once

namespace platform {

// A piece of the engine that plugs into the frame (input, physics, tweens, animation, rendering,
// the store).
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void OnInput() {}
    virtual void OnPhysics() {}
    virtual void OnTweens() {}
    virtual void OnAnimation() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}            // after deferred destroys, before a scene load
    virtual void OnSceneDiscarded() {}        // the old scene is gone, the new one not yet built
    virtual void OnSceneBuilt() {}            // the new scene's Awake hooks have run
    virtual void OnApplicationPause(bool) {}  // after the components' hooks
    // The graphics context is gone with everything made on it; a new one is current (false:
    // this module cannot use it).
    virtual void OnGraphicsContextLost() {}
    virtual bool OnGraphicsContextRestored() { return true; }
    virtual void OnQuit() {}
};

}  // namespace platform
