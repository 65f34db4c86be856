#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/StoreBackend.h"

namespace app {

// A store kept in memory that begins with `values`: a session that must not be saved.
std::unique_ptr<platform::StoreBackend> MemoryStoreWith(const platform::StoreValues& values);

// What the game would load from the save at `save`, read from a copy of it, so that the save
// (and its journal) is never opened, moved or written; an empty store when there is no save.
// Empty with `message` saying why when it cannot be copied; otherwise `message` is what the game
// would tell of the save as it was read (a damaged one reads as an empty store), or empty.
std::optional<platform::StoreValues> ReadSaveUntouched(const std::filesystem::path& save,
                                                       std::string& message);

}  // namespace app
