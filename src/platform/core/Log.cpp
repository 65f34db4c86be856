/*
 * Sends each line to the current engine, which echoes it and calls the observers, or straight to
 * stderr when there is none.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Engine.h"

namespace platform {

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (Engine::HasCurrent()) {
        Engine::Current().WriteLog(level, text);
        return;
    }
    // The view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

int Log::AddObserver(Observer observer) {
    return Engine::Current().AddLogObserver(std::move(observer));
}

void Log::RemoveObserver(int id) {
    // Without an engine there is no observer list left to change.
    if (Engine::HasCurrent()) Engine::Current().RemoveLogObserver(id);
}

void Log::SetEcho(bool echo) {
    Engine::Current().SetLogEcho(echo);
}

}  // namespace platform
