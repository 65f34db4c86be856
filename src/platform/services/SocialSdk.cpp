#include "platform/services/SocialSdk.h"

namespace platform {

void SocialModule::Init(const std::function<void()>& onInitComplete) {
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

SocialModule& SocialSdk::Module() {
    return Engine::Current().EnsureModule<SocialModule>();
}

void SocialSdk::Init(const std::function<void()>& onInitComplete) {
    Module().Init(onInitComplete);
}

bool SocialSdk::IsInitialized() {
    return Module().IsInitialized();
}

void SocialSdk::ActivateApp() {
    Module().ActivateApp();
}

}  // namespace platform
