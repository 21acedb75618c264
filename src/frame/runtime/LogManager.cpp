#include "frame/runtime/LogManager.hpp"

#include "engine/core/Runtime.hpp"

void LogManager::Init(bool enable)
{
    Engine::Service<LogManager>().showLog_ = enable;
}

bool LogManager::showLog()
{
    return !Engine::Runtime::Exists() || Engine::Service<LogManager>().showLog_;
}

void LogManager::Log(std::string_view msg)
{
    Write(Engine::LogType::Log, msg);
}
void LogManager::LogWarning(std::string_view msg)
{
    Write(Engine::LogType::Warning, msg);
}
void LogManager::LogError(std::string_view msg)
{
    Write(Engine::LogType::Error, msg);
}

void LogManager::Write(Engine::LogType type, std::string_view msg)
{
    if (showLog())
        Engine::Debug::Write(type, msg);
}
