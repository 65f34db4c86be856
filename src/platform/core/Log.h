#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Plain text lines to stderr and to observers (tests capture them; sim prints them).
class Log {
  public:
    using Observer = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static int AddObserver(Observer observer);
    static void RemoveObserver(int id);
    // Whether lines are echoed to stderr (on by default).
    static void SetEcho(bool echo);
};

}  // namespace platform
