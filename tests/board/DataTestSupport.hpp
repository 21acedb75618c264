#pragma once

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace BoardTest {

// Collects error and warning lines while alive and keeps them off stderr.
struct LogCapture {
    LogCapture()
    {
        Engine::Debug::SetEcho(false);
        previous = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view line) {
            if (type != Engine::LogType::Log)
                problems.emplace_back(line);
        });
    }
    ~LogCapture()
    {
        Engine::Debug::SetSink(previous);
        Engine::Debug::SetEcho(true);
    }
    bool Mentions(std::string_view a, std::string_view b = {}) const
    {
        for (const auto& line : problems)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos)
                return true;
        return false;
    }
    Engine::Debug::Sink previous;
    std::vector<std::string> problems;
};

// A Runtime whose assets folder is a fresh temporary folder the test writes into.
class TempAssetsTest : public ::testing::Test {
protected:
    TempAssetsTest() : dir_(UniqueDir()), runtime_(Options(dir_)) {}
    ~TempAssetsTest() override { std::filesystem::remove_all(dir_); }

    // Writes `text` to the asset `key` (".json" is appended).
    void WriteAsset(const std::string& key, const std::string& text)
    {
        const auto path = dir_ / (key + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    static std::filesystem::path UniqueDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() /
               ("board-data-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "." + info->name());
    }
    static Engine::RuntimeOptions Options(const std::filesystem::path& dir)
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::RuntimeOptions options;
        options.assetsDir = dir;
        options.dataDir = dir / "data";
        return options;
    }

    std::filesystem::path dir_;
    Engine::Runtime runtime_;
};

} // namespace BoardTest
