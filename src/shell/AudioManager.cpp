/*
 * Gives each listed sound an audio source of its own and then controls them by name. Awake creates
 * the sources, so it must run before any playback, fade or volume change. Fades are sequences that
 * step the volume every 0.1 seconds; the two fading flags let a fade in one direction end a
 * running fade in the other. currentBackground remembers which music has to stop when another
 * takes over.
 */
#include "shell/AudioManager.h"

#include "economy/SaveLoadManager.h"
#include "platform/core/Core.h"
#include "shell/AudioNames.h"

using platform::AudioSource;
using platform::Sequence;
using platform::WaitSeconds;

void AudioManager::Awake() {
    for (Sound& s : sounds) {
        AudioSource* source = Owner().AddComponent<AudioSource>();
        s.source = source;
        source->clip = s.clip;
        source->pitch = s.pitch;
        source->loop = s.loop;
        source->SetVolume(s.volume * SaveLoadManager::GetSoundVolume());
    }
}

// The first entry with the name wins, so a duplicate further on is never reached. Callers treat
// null as nothing to do, which makes an unknown name silent.
Sound* AudioManager::Find(std::string_view name) {
    for (Sound& s : sounds) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    if (Sound* s = Find(name)) s->source->Play();
}

void AudioManager::Stop(std::string_view name) {
    Sound* s = Find(name);
    if (s && s->source->IsPlaying()) s->source->Stop();
}

void AudioManager::FadeIn(std::string_view name) {
    Sound* s = Find(name);
    if (!s) return;
    // The sequence outlives this call, so it gets the entry's position, found by subtracting the
    // start of the list from the pointer.
    StartSequence(FadeInSequence(static_cast<std::size_t>(s - sounds.data())));
    s->source->Play();
}

void AudioManager::FadeOut(std::string_view name) {
    Sound* s = Find(name);
    if (!s) return;
    StartSequence(FadeOutSequence(static_cast<std::size_t>(s - sounds.data())));
}

void AudioManager::setBackgroundSound(bool isDefault, std::string_view name) {
    if (isDefault) {
        if (!currentBackground.empty() && currentBackground != name) Stop(currentBackground);
        const int n = platform::Random::Range(1, 3);
        currentBackground = std::string(AudioNames::backgroundMusic) + std::to_string(n);
        Play(currentBackground);
        return;
    }
    // Asking for the track that is already current leaves it alone instead of restarting it.
    if (currentBackground != name) {
        Stop(currentBackground);
        currentBackground = std::string(name);
        Play(currentBackground);
    }
}

void AudioManager::ChangeVolume() {
    for (Sound& s : sounds) {
        // Computed from the sound's own volume rather than the source's present one, so repeated
        // changes don't add up: 0.8 at a master volume of 0.5 gives 0.4.
        s.source->SetVolume(s.volume * SaveLoadManager::GetSoundVolume());
    }
}

// The sound is addressed by its place in `sounds`, which never changes after creation.
Sequence AudioManager::FadeInSequence(std::size_t index) {
    sounds[index].isFadingOut = false;
    sounds[index].isFadingIn = true;
    float counter = 0.0f;
    while (counter < sounds[index].volume && sounds[index].isFadingIn) {
        counter += 0.05f;
        sounds[index].source->SetVolume(counter);
        co_await WaitSeconds(0.1f);
    }
}

Sequence AudioManager::FadeOutSequence(std::size_t index) {
    sounds[index].isFadingOut = true;
    sounds[index].isFadingIn = false;
    // A source at 0.5 needs about ten steps, roughly a second. Only the volume drops; the source
    // is not stopped.
    while (sounds[index].source->Volume() > 0.0f && sounds[index].isFadingOut) {
        sounds[index].source->SetVolume(sounds[index].source->Volume() - 0.05f);
        co_await WaitSeconds(0.1f);
    }
}
