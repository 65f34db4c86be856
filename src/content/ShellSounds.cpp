/*
 * Builds the sound table that an AudioManager takes as its sounds. Each entry pairs a lookup name
 * with a clip from SoundLibrary and its playback settings, and the same name is passed to the
 * library call that makes the clip.
 */
#include "content/ShellSounds.h"

#include <string>

#include "platform/audio/SoundLibrary.h"
#include "shell/AudioNames.h"

using platform::SoundLibrary;

namespace content {

namespace {

// The defaults suit one-shot effects; the music entries pass loop explicitly.
Sound Named(std::string name, platform::AudioClipRef clip, float volume, bool loop = false,
            float pitch = 1.0f) {
    Sound sound;
    sound.name = std::move(name);
    sound.clip = std::move(clip);
    sound.volume = volume;
    sound.loop = loop;
    sound.pitch = pitch;
    return sound;
}

}  // namespace

std::vector<Sound> ShellSounds() {
    // Held as a std::string so that the suffixes "1" and "2" can be appended for the other two
    // tracks, the last of which plays slightly lower at pitch 0.89.
    const std::string music(AudioNames::backgroundMusic);
    return {
        Named("buttonClick", SoundLibrary::Click("buttonClick"), 0.9f),
        Named(music, SoundLibrary::MusicLoop(music), 0.35f, true),
        Named(music + "1", SoundLibrary::MusicLoop(music + "1"), 0.35f, true),
        Named(music + "2", SoundLibrary::MusicLoop(music + "2"), 0.35f, true, 0.89f),
        Named(std::string(AudioNames::growUp), SoundLibrary::Merge(std::string(AudioNames::growUp)),
              0.9f),
        Named(std::string(AudioNames::levelComplete),
              SoundLibrary::WinJingle(std::string(AudioNames::levelComplete)), 1.0f),
        Named(std::string(AudioNames::pickup), SoundLibrary::Coin(std::string(AudioNames::pickup)),
              0.8f),
        Named(std::string(AudioNames::wrongDoor),
              SoundLibrary::FailTone(std::string(AudioNames::wrongDoor)), 0.9f),
    };
}

}  // namespace content
