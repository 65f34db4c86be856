#pragma once

#include <memory>

#include "platform/audio/AudioModule.h"

namespace platform::web {

// The browser's Web Audio playing the game's synthesized clips; null with a log line where the
// browser has none. Browsers start sound only after the player's first touch, click or key.
std::unique_ptr<AudioDevice> OpenBrowserAudio();

}  // namespace platform::web
