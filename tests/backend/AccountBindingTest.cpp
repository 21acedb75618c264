#include "NetworkFixture.hpp"
#include "backend/AccountBindingEvents.hpp"
#include "backend/HotfixBindSDKHelper.hpp"
#include "backend/LoginController.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/SDKManager.hpp"
#include "backend/SocialLoginManager.hpp"
#include "engine/platform/SocialLogin.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

class AccountBindingTest : public TestSupport::NetworkFixture {
protected:
    AccountBindingTest()
    {
        ChooseServer(server.Root());
        LoginController::Init();
        HotfixBindSDKHelper::AddListener();
        SocialLoginManager::Instance().SocialLoginInit();
    }
    bool LogIn()
    {
        bool done = false;
        LoginController::AutoLogin([&] { done = true; });
        return PumpUntil([&] { return done; });
    }
    // Logs in as the device `machineCode` without the automatic login's finish.
    bool LogInAs(const std::string& machineCode)
    {
        const int before = server.RequestCount("auth/loginOrRegister");
        LoginOrRegisterEvent::Send({ machineCode });
        return PumpUntil([&] { return server.RequestCount("auth/loginOrRegister") > before; })
            && PumpUntil([] { return !PersistantData::userId().empty(); });
    }
    // The player signs in to the social account `socialId`; the binding flow goes on from there.
    void SocialLogin(const std::string& socialId)
    {
        Engine::Platform::SocialLogin::Instance().SetAccount(socialId);
        SocialLoginManager::Instance().SocialLogin(&HotfixBindSDKHelper::SocialLoginCallBack);
    }
    // The service saw `count` requests of `path`, and their replies have been handled.
    bool Reached(const std::string& path, int count)
    {
        const bool reached = PumpUntil([&] { return server.RequestCount(path) >= count; });
        PumpUntil([] { return false; }, 3);
        return reached;
    }
};

TEST_F(AccountBindingTest, AFreeSocialAccountIsBoundToThePlayerWithTheLoginsProof)
{
    ASSERT_TRUE(LogIn());
    TestSupport::LogCapture log;
    SocialLogin("fb-77");
    ASSERT_TRUE(PumpUntil([&] { return log.Has(Engine::LogType::Warning, { "Bind successfully" }); }));

    EXPECT_TRUE(HotfixBindSDKHelper::JudgeSetSDK());
    ASSERT_EQ(PersistantData::SDKList().size(), 1u);
    EXPECT_EQ(PersistantData::SDKList()[0].sdkId, "fb-77");
    EXPECT_EQ(PersistantData::SDKList()[0].platform, "fb");
    const std::string token = SocialLoginManager::Instance().AccessTokenText();
    ASSERT_FALSE(token.empty());
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(AccountBindingTest, ABindWithoutAValidTokenIsRefused)
{
    ASSERT_TRUE(LogIn());
    const std::string userId = PersistantData::userId();
    const std::string forged
        = Engine::Platform::SocialLogin::SignToken("another key", "fb-88", 99999999999999);
    for (const std::string& token : { std::string(), std::string("1.00"), forged }) {
        SCOPED_TRACE(token);
        const int sent = server.RequestCount("auth/setSdkId") + 1;
        SetSDKIDEvent::Send({ "fb-88", userId, "fb", token });
        ASSERT_TRUE(Reached("auth/setSdkId", sent));
    }
    GetSdkByUserIdEvent::SendReq();
    ASSERT_TRUE(Reached("auth/getSdkByUserId", 1));
    EXPECT_TRUE(PersistantData::SDKList().empty());
    EXPECT_FALSE(HotfixBindSDKHelper::JudgeSetSDK());
}

TEST_F(AccountBindingTest, ADeviceMovesToTheAccountOwningTheSocialAccountOnlyWithItsProof)
{
    // Another device's account owns the social account.
    ASSERT_TRUE(LogInAs("device-b"));
    const std::string owner = PersistantData::userId();
    SocialLogin("fb-90");
    ASSERT_TRUE(PumpUntil([] { return !PersistantData::SDKList().empty(); }));

    ASSERT_TRUE(LogIn());
    const std::string mine = PersistantData::userId();
    ASSERT_NE(mine, owner);

    // Without the social login's token the move is refused.
    ChangeUserIdEvent::Send({ SDKManager::Instance().MachineCode, owner, "fb-90", "" });
    ASSERT_TRUE(Reached("auth/changeUserId", 1));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(PersistantData::userId(), mine);

    // Signed in to the social account, the lookup finds its owner and the device moves there.
    SocialLogin("fb-90");
    ASSERT_TRUE(PumpUntil([&] { return PersistantData::BindUserId() == owner; }));
    EXPECT_EQ(PersistantData::Code(), 200);
    HotfixBindSDKHelper::ChangeUserID();
    ASSERT_TRUE(Reached("auth/changeUserId", 2));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(PersistantData::userId(), owner);
}

} // namespace
