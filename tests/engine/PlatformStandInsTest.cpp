#include "engine/platform/Launcher.hpp"
#include "engine/platform/SocialLogin.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::Platform::SocialLogin;

class PlatformStandInsTest : public TestSupport::EngineFixture { };

TEST_F(PlatformStandInsTest, ASocialLoginGivesATokenOnlyTheProvidersKeyVerifiesAndNeverRecordsIt)
{
    auto& service = SocialLogin::Instance();
    service.SetSigningKey("k");
    service.SetClock([] { return std::int64_t(1000); });
    std::optional<Engine::Platform::SocialLoginResult> result;
    const auto login
        = [&] { service.LogInWithReadPermissions({ "email" }, [&](const auto& r) { result = r; }); };
    service.SetAccount("fb-1");
    login();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Token) << "an uninitialised service signs nobody in";

    service.Init({});
    service.SetAccount(std::nullopt);
    login();
    EXPECT_FALSE(result->Token);
    EXPECT_FALSE(service.IsLoggedIn());

    service.SetAccount("fb-1");
    login();
    ASSERT_TRUE(result->Token);
    const auto& token = *result->Token;
    EXPECT_EQ(token.UserId, "fb-1");
    EXPECT_TRUE(SocialLogin::VerifyToken("k", "fb-1", token.TokenString, 1000));
    EXPECT_FALSE(SocialLogin::VerifyToken("other", "fb-1", token.TokenString, 1000));
    EXPECT_FALSE(SocialLogin::VerifyToken("k", "fb-2", token.TokenString, 1000));
    EXPECT_FALSE(SocialLogin::VerifyToken("k", "fb-1", token.TokenString, token.ExpirationTime));
    EXPECT_FALSE(SocialLogin::VerifyToken("k", "fb-1", "12.34", 0));

    std::ifstream in(dataDir() / "social_login.jsonl");
    const std::string record((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(record.find("LogInWithReadPermissions"), std::string::npos);
    EXPECT_EQ(record.find(token.TokenString), std::string::npos);
}

TEST_F(PlatformStandInsTest, TheLauncherStartsViewsOnlyInInstalledApplications)
{
    auto& launcher = Engine::Platform::Launcher::Instance();
    EXPECT_FALSE(launcher.StartView("market://details?id=a", "com.store"));
    launcher.Install("com.store");
    EXPECT_TRUE(launcher.StartView("market://details?id=a", "com.store"));
    std::ifstream in(dataDir() / "launcher.jsonl");
    const std::string record((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(record, "{\"view\":\"market://details?id=a\",\"package\":\"com.store\"}\n");
}

} // namespace
