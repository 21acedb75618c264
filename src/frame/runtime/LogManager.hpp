#pragma once

#include "engine/core/Log.hpp"

#include <string_view>

// The game's switchable log. While the switch is off nothing is written; lines that must always
// appear go to Engine::Debug directly. The switch lives in the current Runtime (on by default);
// without a Runtime the log is on.
class LogManager final {
public:
    // Sets the switch; the start-up sets it from the configuration's showLog.
    static void Init(bool enable);
    static bool showLog();

    // An information, warning or error line on the engine log, while the switch is on.
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);

private:
    static void Write(Engine::LogType type, std::string_view msg);

    bool showLog_ = true;
};
