#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Event.h"

namespace platform {

// The sound output, implemented by an audio backend. Voices are numbers the device hands out;
// a stale voice is ignored.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual int Play(const AudioClipRef& clip, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Audio for one engine: the device (none in sim and tests), the clip cache and the observers
// of played sounds.
class AudioModule : public EngineModule {
  public:
    static AudioModule& Get();

    // Every started sound, by clip name.
    Event<const std::string&> OnPlay;

    void SetDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
    AudioDevice* Device() const { return device_.get(); }

    // The clip cached under name, synthesized by make the first time.
    AudioClipRef CachedClip(const std::string& name, const std::function<AudioClipRef()>& make);

    void OnApplicationPause(bool paused) override;

  private:
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, AudioClipRef> clips_;
};

}  // namespace platform
