#include "engine/core/Log.hpp"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
// The log is the one facility written from worker threads too, so it keeps its own lock.
std::mutex& LogMutex()
{
    static std::mutex mutex;
    return mutex;
}
Debug::Sink& CurrentSink()
{
    static Debug::Sink sink;
    return sink;
}
bool& Echo()
{
    static bool echo = true;
    return echo;
}
const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Warning:
        return "[warning] ";
    case LogType::Error:
        return "[error] ";
    default:
        return "";
    }
}
} // namespace

void Debug::Log(std::string_view message)
{
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message)
{
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message)
{
    Write(LogType::Error, message);
}

void Debug::Write(LogType type, std::string_view message)
{
    std::lock_guard lock(LogMutex());
    if (Echo())
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    if (CurrentSink())
        CurrentSink()(type, message);
}

Debug::Sink Debug::SetSink(Sink sink)
{
    std::lock_guard lock(LogMutex());
    std::swap(CurrentSink(), sink);
    return sink;
}

void Debug::SetEcho(bool echo)
{
    std::lock_guard lock(LogMutex());
    Echo() = echo;
}

} // namespace Engine
