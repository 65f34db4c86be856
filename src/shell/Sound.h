#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

// One named sound of the scene's list.
struct Sound {
    // Created by the audio manager.
    platform::Ref<platform::AudioSource> source;
    float volume = 1.0f;
    std::string name;
    bool isFadingOut = false;
    bool isFadingIn = false;
    platform::AudioClipRef clip;
    bool loop = false;
    float pitch = 1.0f;
};
