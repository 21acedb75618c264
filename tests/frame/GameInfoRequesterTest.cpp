#include "frame/startup/GameInfoRequester.hpp"

#include "StartupTestSupport.hpp"
#include "engine/reflect/InvokeError.hpp"
#include "frame/events/Native/GetActivityDataAckArgs.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace StartupTestSupport;

class GameInfoRequesterTest : public TestSupport::EngineFixture {
protected:
    GameInfoRequesterTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        ServiceSlot<IBackendServices>::Register(backend);
        ServiceSlot<ILocalWindows>::Register(windows);
        GameManager::Instance().GetInfoFinish = [this] { ++finished; };
    }

    // Once per test: the data manager builds each table once.
    void Rows(const std::vector<std::pair<std::string, std::string>>& rows) { StoreTables(rows, true); }

    Trace trace;
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>(trace);
    std::shared_ptr<FakeLocalWindows> windows = std::make_shared<FakeLocalWindows>(trace);
    int finished = 0;
};

TEST_F(GameInfoRequesterTest, ImmediateAndLaterAcknowledgementsEndTheBatchOnce)
{
    RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck");
    RegisterFamily(trace, "GetUserLevelInfoEvent", "GetUserLevelInfoAck", Answer::Later);
    RegisterFamily(trace, "GetUserItemInfoEvent", "GetUserItemInfoAck");
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" },
        { "GetUserLevelInfoEvent", "GetUserLevelInfoAck" },
        { "GetUserItemInfoEvent", "GetUserItemInfoAck" } });

    GameInfoRequester::Request();
    EXPECT_EQ(trace,
        (Trace { "call:SendReq GetUserBaseInfoEvent", "call:SendReq GetUserLevelInfoEvent",
            "call:SendReq GetUserItemInfoEvent" }));
    EXPECT_EQ(GameInfoRequester::AckCount(), 2);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    // The listeners are gone: a late repeat changes nothing.
    Engine::MessageBus::Instance().Broadcast("GetUserLevelInfoAck");
    EXPECT_EQ(finished, 1);
}

TEST_F(GameInfoRequesterTest, ANewPlayerGetsTheDefaultsWithoutRequests)
{
    backend->isRegister = true;
    RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck");
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" } });

    GameInfoRequester::Request();
    EXPECT_EQ(trace, (Trace { "call:GetDefaultAck GetUserBaseInfoEvent" }));
    EXPECT_EQ(finished, 1);
}

TEST_F(GameInfoRequesterTest, ARepeatedAcknowledgementCountsOnce)
{
    RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck");
    RegisterFamily(trace, "GetUserLevelInfoEvent", "GetUserLevelInfoAck", Answer::Later);
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" },
        { "GetUserLevelInfoEvent", "GetUserLevelInfoAck" } });

    GameInfoRequester::Request();
    Engine::MessageBus::Instance().Broadcast("GetUserBaseInfoAck");
    EXPECT_EQ(GameInfoRequester::AckCount(), 1);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameInfoRequesterTest, RowsSharingAnAcknowledgementWaitForItOnce)
{
    RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck", Answer::Later);
    RegisterFamily(trace, "GetUserItemInfoEvent", "GetUserBaseInfoAck", Answer::Later);
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" },
        { "GetUserItemInfoEvent", "GetUserBaseInfoAck" } });

    GameInfoRequester::Request();
    StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameInfoRequesterTest, AnEmptyTableHasNothingToWaitFor)
{
    Rows({});
    GameInfoRequester::Request();
    EXPECT_EQ(finished, 1);
}

TEST_F(GameInfoRequesterTest, AFailedAcknowledgementOpensTheNetworkErrorWindowAndTheRetryFinishes)
{
    RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck");
    // The activity answer fails the first time only.
    int sends = 0;
    Engine::TypeRegistry::Instance().RegisterStatic(
        "GetActivityDataEvent", "SendReq", [&](Engine::Arguments&) {
            Native::GetActivityDataAckArgs answer;
            answer.result = ++sends > 1;
            Engine::MessageBus::Instance().Broadcast("GetActivityDataAck", answer);
            return std::any();
        });
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" },
        { "GetActivityDataEvent", "GetActivityDataAck" } });
    TestSupport::LogCapture log;

    GameInfoRequester::Request();
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(windows->lastError);
    EXPECT_EQ(trace.back(), "call:ShowLocalWindow 1");
    EXPECT_EQ(windows->lastError->ContentTextKey, "NetErrorTryAgain_Content");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "GetActivityDataAck" }));

    windows->lastError->ConfirmBtnAction();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sends, 2);
}

TEST_F(GameInfoRequesterTest, AMissingClassOpensTheNetworkErrorWindowInsteadOfHanging)
{
    RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck");
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" },
        { "GetUserGuideInfoEvent", "GetUserGuideInfoAck" } });
    TestSupport::LogCapture log;

    GameInfoRequester::Request();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "Class Not Exist" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "GetUserGuideInfoEvent Is Wrong" }));
    ASSERT_TRUE(windows->lastError);

    // Once the family exists, the window's retry runs the batch again to its end.
    RegisterFamily(trace, "GetUserGuideInfoEvent", "GetUserGuideInfoAck");
    windows->lastError->ConfirmBtnAction();
    EXPECT_EQ(finished, 1);
}

TEST_F(GameInfoRequesterTest, ARequestThatThrowsIsLoggedWithWhatFailed)
{
    Engine::TypeRegistry::Instance().RegisterStatic("GetUserBaseInfoEvent", "SendReq",
        [](Engine::Arguments&) -> std::any { throw std::runtime_error("the player profile is not ready"); });
    Rows({ { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" } });
    TestSupport::LogCapture log;
    GameInfoRequester::Request();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
        { "GameInfoRequester", "GetUserBaseInfoEvent.SendReq", "the player profile is not ready" }));
    EXPECT_TRUE(windows->lastError);
}

TEST_F(GameInfoRequesterTest, OnlyTheRequestFamiliesAndTheirTwoOperationsAreCalledByName)
{
    bool called = false;
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterStatic("HotfixModule.UIManager", "SendReq", [&](Engine::Arguments&) {
        called = true;
        return std::any();
    });
    registry.RegisterStatic("GetUserBaseInfoEvent", "Delete", [&](Engine::Arguments&) {
        called = true;
        return std::any();
    });
    TestSupport::LogCapture log;

    EXPECT_THROW(
        GameInfoRequester::GetAndExecuteMethod("HotfixModule.UIManager", "SendReq", {}), Engine::InvokeError);
    EXPECT_THROW(
        GameInfoRequester::GetAndExecuteMethod("GetUserBaseInfoEvent", "Delete", {}), Engine::InvokeError);
    EXPECT_THROW(
        GameInfoRequester::GetAndExecuteMethod("GetUserBaseInfoEvent", "SendReq", {}), Engine::InvokeError);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "HotfixModule.UIManager Is Wrong" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "Method Not Exist" }));
}

} // namespace
