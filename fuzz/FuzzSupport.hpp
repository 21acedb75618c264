#pragma once

// What every fuzz target shares: log lines are dropped (a target writes thousands a second), and
// one Runtime over a private temporary folder serves the targets that need engine services.

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

inline void QuietLog()
{
    Engine::Debug::SetEcho(false);
    Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
}

// A folder of this process's own under the system's temporary folder.
inline std::filesystem::path Scratch()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("match3-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("match3-fuzz-" + std::to_string(::getpid())),
                ignored);
        });
        return path;
    }();
    return folder;
}

// The Runtime of targets that need one, made on first use and kept for the whole run.
inline Engine::Runtime& SharedRuntime()
{
    static Engine::Runtime* runtime = [] {
        Engine::RuntimeOptions options;
        options.dataDir = Scratch() / "data";
        return new Engine::Runtime(options); // kept to the end: services outlive every input
    }();
    return *runtime;
}

} // namespace Fuzz
