/*
 * Plays a clip through the module's device and times it on the real clock, so IsPlaying gives an
 * answer with or without a device.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ < 0) return;
    if (AudioDevice* device = AudioModule::Get().Device()) device->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!clip) return;
    // Ends the old voice first; otherwise its number would be overwritten and that sound could no
    // longer be stopped.
    Stop();
    AudioModule& audio = AudioModule::Get();
    playing_ = true;
    startedAt_ = Time::RealClock();
    if (AudioDevice* device = audio.Device()) voice_ = device->Play(clip, volume_, pitch, loop);
    audio.OnPlay.Invoke(clip->Name());
}

void AudioSource::Stop() {
    playing_ = false;
    if (voice_ < 0) return;
    // Stop also runs from OnDestroy, so it must cope with no current engine; the voice is then
    // only forgotten.
    if (Engine::HasCurrent()) {
        if (AudioDevice* device = AudioModule::Get().Device()) device->Stop(voice_);
    }
    voice_ = -1;
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    // The sign of pitch is ignored, and the 0.01 floor keeps pitch 0 from dividing by zero. Pitch
    // 2 halves the playing time.
    const double rate = std::max(std::abs(static_cast<double>(pitch)), 0.01);
    return Time::RealClock() - startedAt_ + kClockSlack <
           static_cast<double>(clip->Length()) / rate;
}

}  // namespace platform
