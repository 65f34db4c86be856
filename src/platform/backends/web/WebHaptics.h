#pragma once

#include <memory>

#include "platform/services/Haptics.h"

namespace platform::web {

// The browser's vibration (phones that offer it); null where the browser has none.
std::unique_ptr<HapticDevice> OpenBrowserHaptics();

}  // namespace platform::web
