#include "frame/runtime/Singleton.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace SingletonTestTypes {
struct Manager final : Singleton<Manager> {
    int value = 0;
};
} // namespace SingletonTestTypes

using SingletonTestTypes::Manager;

TEST(Singleton, InstanceIsMadeOnceAndLivesWithItsRuntime)
{
    {
        Engine::Runtime rt;
        Manager::Instance().value = 7;
        EXPECT_EQ(&Manager::Instance(), &Manager::Instance());
        EXPECT_EQ(Manager::Instance().value, 7);
    }
    Engine::Runtime next;
    EXPECT_EQ(Manager::Instance().value, 0);
}

TEST(Singleton, ASecondInstanceMadeByHandIsReportedAndNotRegistered)
{
    Engine::Runtime rt;
    TestSupport::LogCapture log;
    Manager& registered = Manager::Instance();
    EXPECT_TRUE(log.lines.empty());

    Manager extra;
    extra.value = 3;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, Engine::LogType::Error);
    EXPECT_EQ(log.lines[0].text, "This SingletonTestTypes.ManagerSingleton Instance is not null!!!");
    EXPECT_EQ(&Manager::Instance(), &registered);
    EXPECT_EQ(Manager::Instance().value, 0);
}
