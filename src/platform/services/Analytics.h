#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/EngineModule.h"
#include "platform/core/Event.h"

namespace platform {

// One analytics event. Level events carry the level number; custom events a name and a number.
struct AnalyticsEvent {
    enum class Kind { LevelStarted, LevelCompleted, LevelFailed, Custom };

    Kind kind = Kind::Custom;
    int level = 0;
    std::string name;   // custom events only
    int parameter = 0;  // custom events only

    // "level_started", "level_completed", "level_failed" or "custom".
    std::string_view KindName() const;
};

// The local analytics sink of one engine: observers (sim prints them) and, when a file is set,
// one JSON line per event appended to it. Nothing leaves the machine.
class AnalyticsModule : public EngineModule {
  public:
    static AnalyticsModule& Get();

    Event<const AnalyticsEvent&> OnEvent;

    // Appends events to this file from now on; a file that cannot be opened logs one line and
    // leaves the events to the observers.
    void SetLogFile(const std::string& path);
    void Send(const AnalyticsEvent& event);
    // Writes the social start-up's app activation into the same file.
    void RecordAppActivation();

  private:
    void WriteLine(const std::string& line);
    std::ofstream file_;
};

// The game's analytics service.
class AnalyticsService {
  public:
    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);
    static void CustomEvent(std::string_view name, int parameter);
};

}  // namespace platform
