#include "backend/ActivityManager.hpp"
#include "NetworkFixture.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "frame/data/ActivityDataSet.hpp"
#include "frame/data/LevelDataSet.hpp"

#include <gtest/gtest.h>

namespace {

class ActivityManagerTest : public TestSupport::NetworkFixture {
protected:
    static void Activities(const std::string& rows)
    {
        GameDataModule::GameDataManager::CacheDataSet(
            "ActivityDataSet", R"({"ActivityDataList": [)" + rows + "]}");
    }
    // The player has won every level below `level`.
    static void ReachLevel(int level)
    {
        std::string rows;
        for (int id = 1; id <= 10; ++id)
            rows += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + "}";
        GameDataModule::GameDataManager::CacheDataSet("LevelDataSet", R"({"LevelDataList": [)" + rows + "]}");
        PersistantData::levelDataDict().clear();
        for (int id = 1; id < level; ++id) {
            LevelInfoData record;
            record.id = id;
            record.winCount = 1;
            PersistantData::levelDataDict()[id] = record;
        }
    }
    bool LogIn()
    {
        ChooseServer(server.Root());
        bool done = false;
        Engine::MessageBus::Instance().AddListener(
            "LoginOrRegisterAck", [&done](const std::any&) { done = true; });
        LoginOrRegisterEvent::Send({ "activity-machine" });
        return PumpUntil([&] { return done; });
    }
};

TEST_F(ActivityManagerTest, TheActivitiesGoByPriorityAndEqualPrioritiesKeepTheirTableOrder)
{
    Activities(R"({"id": 1, "activityType": 4, "priority": 2}, {"id": 2, "activityType": 1, "priority": 1},
                  {"id": 3, "activityType": 2, "priority": 2}, {"id": 4, "activityType": 3, "priority": 1})");
    auto& activities = ActivityManager::Instance();
    const auto& first = activities.GetAllAtivities();
    std::vector<ActivityType> order;
    for (const auto& element : first)
        order.push_back(element.ActivityType);
    EXPECT_EQ(order,
        (std::vector { ActivityType::PrizeWheel, ActivityType::SignInGift, ActivityType::StartGift,
            ActivityType::FreeGift }));
    const auto& second = activities.GetAllAtivities();
    EXPECT_EQ(&first, &second) << "one list, rebuilt";
    EXPECT_EQ(second.size(), 4u);
}

TEST_F(ActivityManagerTest, ASignInNeedsAnOpenRowAReachedLevelAndTheServersYes)
{
    struct Case {
        const char* rows;
        int level;
        bool serverAllows;
        bool expected;
    };
    const Case cases[] = {
        { R"({"id": 3, "activityType": 3, "isOpen": true, "unlockLevel": 2})", 2, true, true },
        { R"({"id": 3, "activityType": 3, "isOpen": true, "unlockLevel": 2})", 2, false, false },
        { R"({"id": 3, "activityType": 3, "isOpen": false, "unlockLevel": 2})", 5, true, false },
        { R"({"id": 3, "activityType": 3, "isOpen": true, "unlockLevel": 4})", 3, true, false },
        { R"({"id": 1, "activityType": 1, "isOpen": true, "unlockLevel": 1})", 5, true, false },
        { R"({"id": 3, "activityType": 3, "isOpen": true, "unlockLevel": 1},
             {"id": 4, "activityType": 3, "isOpen": false, "unlockLevel": 1})",
            1, true, true },
    };
    for (const Case& c : cases) {
        GameDataModule::GameDataManager::ClearBaseDatas();
        Activities(c.rows);
        ReachLevel(c.level);
        ActivityManager::Instance().CanSignin = c.serverAllows;
        EXPECT_EQ(ActivityManager::Instance().CanSignIn(), c.expected) << c.rows << " at level " << c.level;
    }
}

TEST_F(ActivityManagerTest, TheServersCountersReplaceTheLocalOnesAndAFailedReplyKeepsThem)
{
    ASSERT_TRUE(LogIn());
    auto& activities = ActivityManager::Instance();
    activities.SigninGiftTimes = 4;
    activities.StarGiftTimes = 3;
    int acks = 0;
    Engine::MessageBus::Instance().AddListener("GetActivityDataAck", [&acks](const std::any&) { ++acks; });
    activities.SendGetActivityDataEvent();
    ASSERT_TRUE(PumpUntil([&] { return acks == 1; }));
    EXPECT_EQ(activities.SigninGiftTimes, 0);
    EXPECT_TRUE(activities.CanSignin) << "a new player has not signed in today";
    EXPECT_EQ(activities.StarGiftTimes, 1) << "the first star gift is next";
    EXPECT_EQ(activities.FreeGiftRemainingTimes, 10);

    activities.SignInAck();
    server.SetFault("activity/getActivityData", { Service::Fault::Kind::ServerError });
    activities.SendGetActivityDataEvent();
    PumpUntil([&] { return acks == 2; });
    EXPECT_EQ(activities.SigninGiftTimes, 1);
    EXPECT_FALSE(activities.CanSignin);
}

} // namespace
