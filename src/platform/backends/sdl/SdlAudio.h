#pragma once

#include <memory>

#include "platform/audio/AudioModule.h"

namespace platform::sdl {

// SDL2_mixer output; null with a log line when no audio device can be opened.
std::unique_ptr<AudioDevice> OpenAudio();

}  // namespace platform::sdl
