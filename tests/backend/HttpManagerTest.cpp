/*
 * Checks how HttpManager resends, gives up and finishes requests, against a local test server
 * whose faults decide whether and when it answers. Time moves by AdvanceTo, while PumpUntil lets
 * real network traffic happen, so a test advances first and then waits for the server to see the
 * send. The server's counts per path are cumulative within a test. A request given up opens a
 * window, and confirming that window registers the request again.
 */
#include "NetworkFixture.hpp"
#include "backend/GetUserInfoEvent.hpp"
#include "backend/SDKManager.hpp"
#include "backend/StartLevelEvent.hpp"
#include "engine/platform/Device.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

using Service::Fault;

class HttpManagerTest : public TestSupport::NetworkFixture {
protected:
    HttpManagerTest() { ChooseServer(server.Root()); }

    // Succeeds as soon as the count is reached, so it cannot show that no further send follows;
    // tests for that pump on and compare the exact count.
    bool ServerSaw(const std::string& path, int count)
    {
        return PumpUntil([&] { return server.RequestCount(path) >= count; });
    }
};

TEST_F(HttpManagerTest, AnUnansweredRequestIsSentAtZeroTenAndTwentyAndGivenUpAfterThirty)
{
    server.SetFault("auth/getUserInfo", { Fault::Kind::CloseWithoutBody });
    TestSupport::LogCapture log;
    GetUserInfoEvent::Send({ "u1" });
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 1));
    // The closed connection is logged at once, but it does not cause a resend; that waits for the
    // time-out.
    EXPECT_TRUE(PumpUntil([&] { return log.Has(Engine::LogType::Error, { "Request Error: " }); }));

    AdvanceTo(9.9);
    EXPECT_EQ(server.RequestCount("auth/getUserInfo"), 1) << "not before the time-out";
    AdvanceTo(10.01);
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 2));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "TimeOut! : url:", "/auth/getUserInfo" }));
    AdvanceTo(20.01);
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 3));
    AdvanceTo(30.01);
    // The third time-out has passed at 30.01, yet the request is given up in the following step,
    // at 30.03.
    EXPECT_EQ(windows->shown, 0) << "given up one step after the third time-out";
    AdvanceTo(30.03);
    EXPECT_EQ(windows->shown, 1);
    EXPECT_EQ(windows->last.ContentTextKey, "NetErrorTryAgain_Content");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "请求失败请检查网络连接: " }));
    // A condition that stays false makes the pump run to its limit, which gives an unwanted fourth
    // send the chance to arrive.
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(server.RequestCount("auth/getUserInfo"), 3) << "three sends at most";
    EXPECT_TRUE(HttpManager::Instance().PendingRequests().empty());

    // The try-again registers it again; the watchdog sends it at its next time-out, and now the
    // server answers.
    server.ClearFaults();
    // Listening starts before the confirmation, so the acknowledgement cannot be missed.
    Listen({ "GetUserInfoAck" });
    windows->Confirm();
    EXPECT_EQ(HttpManager::Instance().PendingRequests().size(), 1u);
    // The request was registered again at 30.03, so its time-out of ten seconds has passed at
    // 40.04.
    AdvanceTo(40.04);
    EXPECT_TRUE(PumpUntil([&] { return Heard("GetUserInfoAck") == 1; }));
}

TEST_F(HttpManagerTest, WithoutANetworkTheFirstSendComesAtTheFirstTimeOut)
{
    Engine::Platform::Device::Instance().SetReachability(Engine::Platform::NetworkReachability::NotReachable);
    int notified = 0;
    HttpManager::Instance().NetWorkErrorNotify.push_back([&] { ++notified; });
    GetUserInfoEvent::Send({ "u1" });
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(server.RequestCount("auth/getUserInfo"), 0);
    EXPECT_EQ(notified, 1);
    // The device still reports no network; the time-out sends all the same.
    AdvanceTo(10.01);
    EXPECT_TRUE(ServerSaw("auth/getUserInfo", 1));
}

TEST_F(HttpManagerTest, ALateReplyIsLoggedAndAppliedOnceAndAFinishedRequestIsNeverGivenUp)
{
    // Held requests are counted by the server but stay unanswered until released.
    server.SetFault("auth/getUserInfo", { Fault::Kind::Hold });
    Listen({ "GetUserInfoAck" });
    TestSupport::LogCapture log;
    GetUserInfoEvent::Send({ "u1" });
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 1));
    AdvanceTo(10.01);
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 2));
    AdvanceTo(20.01);
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 3));
    AdvanceTo(30.01);
    AdvanceTo(30.03);
    ASSERT_EQ(windows->shown, 1);

    // All three sends answer now: the first reply is applied, logged as late; the others are not.
    for (int i = 0; i < 3; ++i)
        server.Release("auth/getUserInfo");
    // The warning shows that a second reply has really come in; the pump after it leaves time for
    // the third.
    EXPECT_TRUE(PumpUntil(
        [&] { return log.Has(Engine::LogType::Warning, { "A repeated reply is not applied again" }); }));
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(Heard("GetUserInfoAck"), 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Req Error:", "/auth/getUserInfo" }));

    // A reply that arrives while its request still waits marks it finished: never given up.
    server.SetFault("auth/getUserInfo", { Fault::Kind::Hold });
    // The same request is accepted again because the earlier one is no longer pending.
    GetUserInfoEvent::Send({ "u1" });
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 4));
    // Registered at 30.03, the request times out once here and is sent again, which makes five
    // sends on this path in total.
    AdvanceTo(40.04);
    ASSERT_TRUE(ServerSaw("auth/getUserInfo", 5));
    // One answer is enough, though the other send of this request stays held.
    server.Release("auth/getUserInfo");
    EXPECT_TRUE(PumpUntil([&] { return Heard("GetUserInfoAck") == 2; }));
    // Goes well past 60.03, when three time-outs would be over, and on by another step, since
    // giving up comes one step after the last time-out.
    AdvanceTo(60.0);
    AdvanceTo(80.0);
    // The one window counted is that of the first request.
    EXPECT_EQ(windows->shown, 1);
    EXPECT_TRUE(HttpManager::Instance().PendingRequests().empty());
}

TEST_F(HttpManagerTest, TwoGiveUpsInOneStepKeepBothTryAgainsAndAnotherPostLeavesTheWindowOpen)
{
    server.SetFault("auth/getUserInfo", { Fault::Kind::CloseWithoutBody });
    GetUserInfoEvent::Send({ "u1" });
    // Another user id makes it another request, so both are pending at the same time.
    GetUserInfoEvent::Send({ "u2" });
    for (double t : { 10.01, 20.01, 30.01, 30.03 })
        AdvanceTo(t);
    EXPECT_EQ(windows->shown, 2);
    EXPECT_TRUE(HttpManager::Instance().PendingRequests().empty());

    // A POST of another request answers: the window stays, it stands for the two given up.
    StartLevelEvent::Send({ "nobody", 1 });
    EXPECT_TRUE(ServerSaw("base/startLevel", 1));
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(windows->hidden, 0);

    // A single confirmation brings back both requests.
    windows->Confirm();
    EXPECT_EQ(HttpManager::Instance().PendingRequests().size(), 2u);
}

TEST_F(HttpManagerTest, ASecondRegistrationOfThePendingRequestIsRefused)
{
    TestSupport::LogCapture log;
    auto param = std::make_shared<ParamMap>();
    param->Add("userId", std::string("secret-user"));
    int replies = 0;
    HttpManager::Instance().Get(
        server.Root() + "base/user", param, [&](const std::string&, const ParamMap&) { ++replies; });
    HttpManager::Instance().Get(
        server.Root() + "base/user", param, [&](const std::string&, const ParamMap&) { ++replies; });
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Same req is processing: ", "Param: userId" }));
    EXPECT_TRUE(PumpUntil([&] { return replies == 1; }));
    // The wait above ends at the first reply, so pumping goes on to let a second one show itself.
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(replies, 1);
    // The refusal names the parameter but must not reveal its value.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find("secret-user"), std::string::npos) << line.text;
}

} // namespace
