#include "frame/runtime/LogManager.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/LogCapture.hpp"

#include <gtest/gtest.h>

TEST(LogManager, WritesEachKindWhileTheSwitchIsOn)
{
    Engine::Runtime rt;
    LogCapture log;
    EXPECT_TRUE(LogManager::showLog());
    LogManager::Log("加载结束 关闭loading窗口");
    LogManager::LogWarning("w");
    LogManager::LogError("e");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], std::make_pair(Engine::LogType::Log, std::string("加载结束 关闭loading窗口")));
    EXPECT_EQ(log.lines[1].first, Engine::LogType::Warning);
    EXPECT_EQ(log.lines[2].first, Engine::LogType::Error);
}

TEST(LogManager, SwitchedOffItWritesNothingWhileTheEngineLogStillWrites)
{
    Engine::Runtime rt;
    LogCapture log;
    LogManager::Init(false);
    LogManager::Log("a");
    LogManager::LogWarning("b");
    LogManager::LogError("c");
    Engine::Debug::Log("Init");
    EXPECT_EQ(log.Texts(), std::vector<std::string> { "Init" });

    LogManager::Init(true);
    LogManager::Log("d");
    EXPECT_EQ(log.Texts(), (std::vector<std::string> { "Init", "d" }));
}
