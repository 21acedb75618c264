#include "NetworkFixture.hpp"
#include "backend/LoginController.hpp"
#include "backend/SDKManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

// The analytics facade as the login reaches it.
class RecordingAnalytics final : public IAnalyticsServices {
public:
    void InitStatistics() override { }
    void InitAds() override { }
    void PreLoadAds() override { }
    void ShowBannerAd(int) override { }
    std::optional<std::string> RemoteConfig(const std::string&) override { return std::nullopt; }
    void Register(int loginType, const std::string& duration) override
    {
        calls.push_back("Register " + std::to_string(loginType) + " " + duration);
    }
    void Login(int loginType, const std::string& duration) override
    {
        calls.push_back("Login " + std::to_string(loginType) + " " + duration);
    }
    void EnterLevel(int, int, const std::map<int, std::string>&) override { }
    void ExitLevel(int, int, MatchCore::Statistics::LevelEndType, int,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>&, int) override
    {
    }
    void UseItemInLevel(const std::string&, int, int, int,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>&) override
    {
    }

    std::vector<std::string> calls;
};

class AutoLoginTest : public TestSupport::NetworkFixture {
protected:
    AutoLoginTest()
    {
        analytics = std::make_shared<RecordingAnalytics>();
        ServiceSlot<IAnalyticsServices>::Register(analytics);
        ChooseServer(server.Root());
        LoginController::Init();
    }
    bool LogIn()
    {
        bool done = false;
        LoginController::AutoLogin([&] { done = true; });
        return PumpUntil([&] { return done; });
    }

    std::shared_ptr<RecordingAnalytics> analytics;
};

TEST_F(AutoLoginTest, ANewPlayerReportsRegisterThenLoginWithOneDurationAndAReturningOneOnlyLogin)
{
    TestSupport::LogCapture log;
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(PersistantData::IsRegister());
    ASSERT_EQ(analytics->calls.size(), 2u);
    const std::string duration = analytics->calls[0].substr(std::string("Register 4 ").size());
    EXPECT_EQ(
        analytics->calls, (std::vector<std::string> { "Register 4 " + duration, "Login 4 " + duration }));
    const std::string userId = PersistantData::userId();

    analytics->calls.clear();
    ASSERT_TRUE(LogIn());
    EXPECT_FALSE(PersistantData::IsRegister());
    EXPECT_EQ(PersistantData::userId(), userId);
    ASSERT_EQ(analytics->calls.size(), 1u);
    EXPECT_EQ(analytics->calls[0].rfind("Login 4 ", 0), 0u);

    // Neither the device identity nor the account id reaches the log.
    const std::string identity = SDKManager::DeviceIdentity();
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find(identity), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(userId), std::string::npos) << line.text;
    }
}

TEST_F(AutoLoginTest, ALoginWithoutAnAnswerOpensTheNetworkErrorWindowAndItsTryAgainLogsIn)
{
    server.SetFault("auth/loginOrRegister", { Service::Fault::Kind::Hold, {}, -1 });
    bool done = false;
    LoginController::AutoLogin([&] { done = true; });
    for (double t : { 10.01, 20.02, 30.03, 40.04 })
        AdvanceTo(t);
    EXPECT_EQ(windows->shown, 1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(PersistantData::userId().empty());

    server.ClearFaults();
    windows->Confirm();
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_FALSE(PersistantData::userId().empty());
}

TEST_F(AutoLoginTest, AFailedLoginDoesNotGoOnWithoutAUserId)
{
    server.SetFault("auth/loginOrRegister", { Service::Fault::Kind::ServerError, {}, 1 });
    bool done = false;
    LoginController::AutoLogin([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return windows->shown == 1; }));
    EXPECT_FALSE(done);
    EXPECT_TRUE(analytics->calls.empty());

    windows->Confirm();
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(analytics->calls.size(), 2u);
}

} // namespace
