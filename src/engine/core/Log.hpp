#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error };

// The engine log. Always written; lines go to stderr and to an optional sink (tests, log files).
class Debug final {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Replaces the sink; returns the previous one. An empty sink restores stderr only.
    static Sink SetSink(Sink sink);
    // When false, lines are not echoed to stderr (the sink still receives them).
    static void SetEcho(bool echo);
};

} // namespace Engine
