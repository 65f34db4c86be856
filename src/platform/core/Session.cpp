/*
 * Reads and writes integers by key in a map held by the current Engine, so they last only as long
 * as that Engine.
 */
#include "platform/core/Session.h"

#include <string>

#include "platform/core/Engine.h"

namespace platform {

int Session::GetInt(std::string_view key, int defaultValue) {
    const auto& values = Engine::Current().SessionValues();
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Session::SetInt(std::string_view key, int value) {
    // A later write to the same key replaces the value.
    Engine::Current().SessionValues().insert_or_assign(std::string(key), value);
}

}  // namespace platform
