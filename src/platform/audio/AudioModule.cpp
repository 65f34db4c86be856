/*
 * Shares clips by name within one engine and passes application pauses on to the device, if there
 * is one.
 */
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace platform {

AudioModule& AudioModule::Get() {
    return Engine::Current().Module<AudioModule>();
}

AudioClipRef AudioModule::CachedClip(const std::string& name,
                                     const std::function<AudioClipRef()>& make) {
    auto it = clips_.find(name);
    // The name alone decides: a different make under a known name is not called.
    if (it != clips_.end()) return it->second;
    AudioClipRef clip = make();
    clips_.emplace(name, clip);
    return clip;
}

void AudioModule::OnApplicationPause(bool paused) {
    if (device_) device_->SetPaused(paused);
}

}  // namespace platform
