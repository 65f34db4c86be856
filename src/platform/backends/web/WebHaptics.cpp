#include "platform/backends/web/WebHaptics.h"

#include <emscripten/emscripten.h>

EM_JS(int, fs_can_vibrate, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });

// A browser may refuse until the player has touched the page; a refused pulse is not felt.
EM_JS(void, fs_vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

namespace platform::web {

namespace {

class BrowserVibration final : public HapticDevice {
  public:
    void Rumble(int milliseconds) override { fs_vibrate(milliseconds); }
};

}  // namespace

std::unique_ptr<HapticDevice> OpenBrowserHaptics() {
    if (!fs_can_vibrate()) return nullptr;
    return std::make_unique<BrowserVibration>();
}

}  // namespace platform::web
