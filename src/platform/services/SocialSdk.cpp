/*
 * Forwards the game's social start-up calls to the current engine's module.
 */
#include "platform/services/SocialSdk.h"
#include "platform/core/Engine.h"

namespace platform {

void SocialModule::Init(const std::function<void()>& onInitComplete) {
    // Set before the callback runs, so code inside it already sees IsInitialized return true. An
    // empty callback is skipped, since calling one throws.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

SocialModule& SocialModule::Get() {
    return Engine::Current().Module<SocialModule>();
}

void SocialSdk::Init(const std::function<void()>& onInitComplete) {
    SocialModule::Get().Init(onInitComplete);
}

bool SocialSdk::IsInitialized() {
    return SocialModule::Get().IsInitialized();
}

void SocialSdk::ActivateApp() {
    SocialModule::Get().ActivateApp();
}

}  // namespace platform
