#pragma once

#include <functional>

#include "platform/core/EngineModule.h"
#include "platform/core/Event.h"

namespace platform {

// The social start-up of one engine. It is local: it reports itself initialised at once and
// app activations go to observers only (sim prints them).
class SocialModule : public EngineModule {
  public:
    static SocialModule& Get();

    Event<> OnAppActivated;

    void Init(const std::function<void()>& onInitComplete);
    bool IsInitialized() const { return initialized_; }
    void ActivateApp() { OnAppActivated.Invoke(); }

  private:
    bool initialized_ = false;
};

// The game's social start-up service.
class SocialSdk {
  public:
    // Initialises and then calls onInitComplete (at once: the service is local).
    static void Init(const std::function<void()>& onInitComplete);
    static bool IsInitialized();
    static void ActivateApp();
};

}  // namespace platform
