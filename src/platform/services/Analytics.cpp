/*
 * Hands game events to observers and, while a log file is open, appends each as a line of JSON.
 * The static service calls build an event and pass it to the current engine's module, where Send
 * does both steps.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {

std::string_view AnalyticsEvent::KindName() const {
    switch (kind) {
        case Kind::LevelStarted:
            return "level_started";
        case Kind::LevelCompleted:
            return "level_completed";
        case Kind::LevelFailed:
            return "level_failed";
        case Kind::Custom:
            break;
    }
    return "custom";
}

void AnalyticsModule::SetLogFile(const std::string& path) {
    // Closing a stream that has no file open sets its fail state, hence the clear before opening.
    // Append mode keeps the lines of earlier runs.
    file_.close();
    file_.clear();
    file_.open(path, std::ios::app);
    if (!file_) Log::Warning("Analytics: cannot open \"" + path + "\"; events are not written");
}

void AnalyticsModule::Send(const AnalyticsEvent& event) {
    // Observers come first and do not depend on the file.
    OnEvent.Invoke(event);
    if (!file_.is_open()) return;
    Json line;
    line["name"] = event.KindName();
    // A custom event is written with the name "custom" and its own name under "event"; a completed
    // level 3 has the name "level_completed" and the level 3.
    if (event.kind == AnalyticsEvent::Kind::Custom) {
        line["event"] = event.name;
        line["param"] = event.parameter;
    } else {
        line["level"] = event.level;
    }
    // Replaced rather than thrown on: an event name is never allowed to stop the game.
    WriteLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsModule::RecordAppActivation() {
    // Written directly rather than through Send, so OnEvent's observers do not hear of it.
    if (file_.is_open()) WriteLine(R"({"name":"app_activated"})");
}

void AnalyticsModule::WriteLine(const std::string& line) {
    file_ << line << '\n';
    // Flushed line by line, so an abrupt end of the process does not lose events still in the
    // stream's buffer.
    file_.flush();
}

AnalyticsModule& AnalyticsModule::Get() {
    return Engine::Current().Module<AnalyticsModule>();
}

void AnalyticsService::LevelStarted(int level) {
    AnalyticsModule::Get().Send({.kind = AnalyticsEvent::Kind::LevelStarted, .level = level});
}

void AnalyticsService::LevelCompleted(int level) {
    AnalyticsModule::Get().Send({.kind = AnalyticsEvent::Kind::LevelCompleted, .level = level});
}

void AnalyticsService::LevelFailed(int level) {
    AnalyticsModule::Get().Send({.kind = AnalyticsEvent::Kind::LevelFailed, .level = level});
}

void AnalyticsService::CustomEvent(std::string_view name, int parameter) {
    AnalyticsModule::Get().Send(
        {.kind = AnalyticsEvent::Kind::Custom, .name = std::string(name), .parameter = parameter});
}

}  // namespace platform
