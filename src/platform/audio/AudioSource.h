#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

// Plays one clip. Without an audio device the source keeps its state and plays silently: a
// clip that does not loop stops after its length (÷ pitch) in real time.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClipRef clip) : clip(std::move(clip)) {}

    AudioClipRef clip;
    float pitch = 1.0f;  // playback rate, taken when Play starts
    bool loop = false;
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    // Clamped to 0..1; a playing sound follows at once.
    void SetVolume(float volume);

    // Starts the clip from its beginning (restarting it when already playing). No clip: nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    float volume_ = 1.0f;
    bool playing_ = false;
    double startedAt_ = 0.0;
    int voice_ = -1;
};

}  // namespace platform
