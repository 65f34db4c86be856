#include "shell/Analytics.h"

#include "platform/services/SocialSdk.h"

using platform::SocialSdk;

void Analytics::Awake() {
    // Started once per launch: a later scene's start-up is no activation of the app.
    if (SocialSdk::IsInitialized()) return;
    platform::Ref<Analytics> self(this);
    SocialSdk::Init([self] {
        if (self) self->InitCallback();
    });
}

void Analytics::InitCallback() {
    if (SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
}

void Analytics::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus && SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
}
