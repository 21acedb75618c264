#pragma once

#include "engine/core/Log.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// Collects log lines for the life of the scope, without echoing them to stderr.
class LogCapture final {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
    };

    LogCapture()
    {
        Engine::Debug::SetEcho(false);
        previous_ = Engine::Debug::SetSink([this](Engine::LogType t, std::string_view m) {
            lines.push_back({ t, std::string(m) });
        });
    }
    ~LogCapture()
    {
        Engine::Debug::SetSink(previous_);
        Engine::Debug::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a line of this type contains every one of `parts`.
    bool Has(Engine::LogType type, std::initializer_list<std::string_view> parts) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
            return line.type == type && std::all_of(parts.begin(), parts.end(), [&](std::string_view p) {
                return line.text.find(p) != std::string::npos;
            });
        });
    }

    // How many lines of this type were written.
    std::size_t Count(Engine::LogType type) const
    {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return line.type == type; }));
    }

    std::vector<Line> lines;

private:
    Engine::Debug::Sink previous_;
};

} // namespace TestSupport
