#include "NetworkFixture.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Service::Fault;

// The start-up chain, a level started and finished, against our service over loopback HTTP.
class BackendFlowTest : public TestSupport::NetworkFixture {
protected:
    bool StartUp()
    {
        StartScene::Open();
        return WaitForStartUp();
    }
    bool WaitForStartUp()
    {
        // The data tables are read on worker threads, so the frames needed vary with the machine.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!GameManager::Instance().IsInited && std::chrono::steady_clock::now() < deadline) {
            Engine::HttpClient::Instance().WaitForActivity(10);
            StepFrames(1);
            std::this_thread::yield();
        }
        return GameManager::Instance().IsInited;
    }
};

TEST_F(BackendFlowTest, AFirstLaunchRegistersFillsTheProfileAndAWonLevelIsKeptByTheServer)
{
    TestSupport::LogCapture log;
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(MacroSceneManager::Instance().GetCurSceneEnum(), SceneEnum::MainScene);
    EXPECT_TRUE(PersistantData::IsRegister());
    EXPECT_FALSE(PersistantData::userId().empty());
    EXPECT_EQ(EventsManager::SaveType(), SaveType::Network)
        << "the program's choice over the configuration's";
    EXPECT_EQ(PersistantData::life(), 5);
    EXPECT_EQ(PersistantData::coin(), 500);
    EXPECT_FALSE(PersistantData::itemDict().empty()) << "the new player's package";
    for (const char* path : { "auth/loginOrRegister", "base/user", "base/levels", "base/items", "base/guides",
             "base/buffs", "base/ads", "base/rewards", "activity/getActivityData" })
        EXPECT_EQ(server.RequestCount(path), 1) << path;
    for (const auto& line : log.lines) {
        EXPECT_NE(line.type, Engine::LogType::Error) << line.text;
        EXPECT_EQ(line.text.find("\"userId\":\"" + PersistantData::userId()), std::string::npos) << line.text;
    }

    // The lives timer runs once the player is known.
    int lifeChecks = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::LifeRecoverTimeChange, [&lifeChecks](const std::any&) { ++lifeChecks; });
    StepFrames(60);
    EXPECT_GE(lifeChecks, 1);

    Listen({ "StartLevelAck", "FinishLevelAck", Native::GameEvent::HideLoadingMask,
        Native::GameEvent::CoinCountChanged, Native::GameEvent::LifeCountChanged });
    HotfixAdapter::StartLevelEvent(1);
    ASSERT_TRUE(PumpUntil([&] { return Heard(Native::GameEvent::HideLoadingMask) == 1; }));
    EXPECT_EQ(heard, (std::vector<std::string> { "LifeCountChanged", "StartLevelAck", "HideLoadingMask" }));
    EXPECT_EQ(PersistantData::life(), 4);

    heard.clear();
    HotfixAdapter::FinishLevelEvent(1, 20, 1500, true, 2);
    ASSERT_TRUE(PumpUntil([&] { return Heard(Native::GameEvent::HideLoadingMask) == 1; }));
    EXPECT_EQ(heard, (std::vector<std::string> { "CoinCountChanged", "FinishLevelAck", "HideLoadingMask" }));
    EXPECT_EQ(PersistantData::coin(), 520);
    EXPECT_EQ(PersistantData::levelDataDict()[1].levelStar, 2);
    EXPECT_EQ(PersistantData::CurrentLevel(), 2);

    // A restart reads it all back from the server: a returning player on level 2.
    PersistantData::levelDataDict().clear();
    MacroSceneManager::Instance().Restart();
    ASSERT_TRUE(PumpUntil(
        [&] { return server.RequestCount("base/levels") == 2 && PersistantData::CurrentLevel() == 2; }));
    EXPECT_FALSE(PersistantData::IsRegister());
    EXPECT_EQ(PersistantData::levelDataDict()[1].winCount, 1);
}

TEST_F(BackendFlowTest, AFinishLevelSentAgainAfterATimeOutIsAppliedOnce)
{
    ASSERT_TRUE(StartUp());
    Listen({ "FinishLevelAck", Native::GameEvent::CoinCountChanged });
    server.SetFault("base/finishLevel", { Fault::Kind::Hold });
    HotfixAdapter::FinishLevelEvent(1, 50, 900, true, 1);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount("base/finishLevel") == 1; }));
    AdvanceTo(now + 10.01);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount("base/finishLevel") == 2; }));
    server.Release("base/finishLevel");
    server.Release("base/finishLevel");
    ASSERT_TRUE(PumpUntil([&] { return Heard("FinishLevelAck") == 1; }));
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(server.DuplicateCount(), 1);
    EXPECT_EQ(Heard("FinishLevelAck"), 1);
    EXPECT_EQ(Heard(Native::GameEvent::CoinCountChanged), 1);
    EXPECT_EQ(PersistantData::coin(), 550);
    EXPECT_EQ(PersistantData::levelDataDict()[1].winCount, 1);
}

TEST_F(BackendFlowTest, AMalformedLoginReplyOffersATryAgainThatFinishesStartUp)
{
    server.SetFault("auth/loginOrRegister", { Fault::Kind::MalformedBody, {}, 1 });
    TestSupport::LogCapture log;
    StartScene::Open();
    ASSERT_TRUE(PumpUntil([&] { return windows->shown == 1; }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "LoginOrRegisterAck resJsonString", "not a JSON object" }));
    EXPECT_TRUE(PersistantData::userId().empty());
    windows->Confirm();
    EXPECT_TRUE(WaitForStartUp());
    EXPECT_FALSE(PersistantData::userId().empty());
}

TEST_F(BackendFlowTest, AStartRefusedForWantOfLivesHidesTheMaskWithoutTheAcknowledgement)
{
    ASSERT_TRUE(StartUp());
    Listen({ "StartLevelAck", Native::GameEvent::HideLoadingMask });
    // One at a time, as the loading mask makes the player wait for each answer.
    for (int i = 1; i <= 6; ++i) {
        HotfixAdapter::StartLevelEvent(1);
        ASSERT_TRUE(PumpUntil([&] { return Heard(Native::GameEvent::HideLoadingMask) == i; }));
    }
    EXPECT_EQ(Heard("StartLevelAck"), 5);
    EXPECT_EQ(PersistantData::life(), 0);
}

} // namespace
