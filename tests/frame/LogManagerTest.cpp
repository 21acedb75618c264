#include "frame/runtime/LogManager.hpp"

#include "engine/core/Runtime.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

TEST(LogManager, WritesEachKindWhileTheSwitchIsOn)
{
    Engine::Runtime rt;
    TestSupport::LogCapture log;
    EXPECT_TRUE(LogManager::showLog());
    LogManager::Log("加载结束 关闭loading窗口");
    LogManager::LogWarning("w");
    LogManager::LogError("e");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].type, Engine::LogType::Log);
    EXPECT_EQ(log.lines[0].text, "加载结束 关闭loading窗口");
    EXPECT_EQ(log.lines[1].type, Engine::LogType::Warning);
    EXPECT_EQ(log.lines[2].type, Engine::LogType::Error);
}

TEST(LogManager, SwitchedOffItWritesNothingWhileTheEngineLogStillWrites)
{
    Engine::Runtime rt;
    TestSupport::LogCapture log;
    LogManager::Init(false);
    LogManager::Log("a");
    LogManager::LogWarning("b");
    LogManager::LogError("c");
    Engine::Debug::Log("Init");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Init");

    LogManager::Init(true);
    LogManager::Log("d");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1].text, "d");
}
