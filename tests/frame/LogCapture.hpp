#pragma once

#include "engine/core/Log.hpp"

#include <string>
#include <utility>
#include <vector>

// Collects the engine log lines written while it lives, and keeps them off stderr.
struct LogCapture {
    LogCapture()
    {
        Engine::Debug::SetEcho(false);
        previous = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view line) {
            lines.emplace_back(type, std::string(line));
        });
    }
    ~LogCapture()
    {
        Engine::Debug::SetSink(previous);
        Engine::Debug::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : lines)
            texts.push_back(line.second);
        return texts;
    }

    Engine::Debug::Sink previous;
    std::vector<std::pair<Engine::LogType, std::string>> lines;
};
