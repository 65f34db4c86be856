#pragma once

#include <memory>

#include "platform/store/StoreBackend.h"

namespace platform::web {

// The saved state in the browser's IndexedDB, read whole before the game starts (WebStore.js)
// and written one transaction per commit. Where the browser refuses storage, every commit fails
// with the browser's words, so the store keeps the progress in memory and says so.
std::unique_ptr<StoreBackend> OpenBrowserSave();

}  // namespace platform::web
