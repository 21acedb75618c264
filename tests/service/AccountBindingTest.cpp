/*
 * Starts a real game server inside the test process and talks to it over local HTTP, checking that
 * a social account is bound, or a device moved to another user, only with a token that proves the
 * social id. The fixture's server and Token share one key and one fixed time, so a test can make a
 * token wrong in exactly one respect. Replies are judged by the code field in their JSON body.
 */
#include "engine/core/Runtime.hpp"
#include "engine/platform/SocialLogin.hpp"
#include "service/GameServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using Engine::Platform::SocialLogin;
using nlohmann::json;

constexpr const char* kKey = "binding-key-for-tests";
// The server's clock is frozen here, so expiry does not depend on how long a test runs: kNow +
// 60'000 is valid, kNow - 1 has expired.
constexpr std::int64_t kNow = 1'700'000'000'000;

class AccountBindingTest : public ::testing::Test {
protected:
    AccountBindingTest()
        : server_(Service::GameServer::Options {
            ":memory:", Engine::ShippedAssetsDir() / "JsonData", [] { return kNow; }, kKey })
    {
        // EXPECT rather than ASSERT, which cannot be used in a constructor. The port is read only
        // after the start, so the client is created afterwards.
        EXPECT_TRUE(server_.Start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.Port());
        client_->set_read_timeout(5);
    }
    // Without a reply this gives a null value, whose fields compare unequal to any code, so the
    // test fails at its own expectation.
    json Get(const std::string& pathAndQuery)
    {
        auto result = client_->Get(pathAndQuery);
        return result ? json::parse(result->body, nullptr, false) : json();
    }
    // Serves two purposes: a new machine code gets a user, and a known one answers which user the
    // device belongs to now.
    std::string User(const std::string& machineCode)
    {
        return Get("/auth/loginOrRegister?machineCode=" + machineCode)["data"]["userId"];
    }
    static std::string Token(const std::string& socialId, std::int64_t expiry = kNow + 60'000)
    {
        return SocialLogin::SignToken(kKey, socialId, expiry);
    }
    // The values go into the query as they are, so ids and tokens must be free of characters with
    // a meaning there.
    json Bind(const std::string& socialId, const std::string& userId, const std::string& token)
    {
        return Get(
            "/auth/setSdkId?sdkId=" + socialId + "&userId=" + userId + "&platform=fb&accessToken=" + token);
    }

    // Declared before the client, so it is destroyed after it.
    Service::GameServer server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(AccountBindingTest, AFreeSocialAccountAnswersCodeOneAndBindsOnlyWithAValidToken)
{
    const std::string user = User("device-a");
    EXPECT_EQ(Get("/auth/getUserIdBySdkId?sdkId=fb-1")["code"], 1);
    // Each token fails for one reason alone. The tampered one swaps its last character for '0', or
    // for '1' if it was '0' already, so it is sure to differ.
    const struct {
        const char* name;
        std::string token;
    } refused[] = {
        { "no token", "" },
        { "another key", SocialLogin::SignToken("other", "fb-1", kNow + 60'000) },
        { "another social id", Token("fb-2") },
        { "expired", Token("fb-1", kNow - 1) },
        { "tampered",
            Token("fb-1").substr(0, Token("fb-1").size() - 1) + (Token("fb-1").back() == '0' ? "1" : "0") },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Bind("fb-1", user, c.token)["code"], 403);
    }
    // Still code 1: the refused attempts have left no binding behind.
    EXPECT_EQ(Get("/auth/getUserIdBySdkId?sdkId=fb-1")["code"], 1);

    EXPECT_EQ(Bind("fb-1", user, Token("fb-1"))["code"], 200);
    const json found = Get("/auth/getUserIdBySdkId?sdkId=fb-1");
    EXPECT_EQ(found["code"], 200);
    EXPECT_EQ(found["data"]["userId"], user);
    EXPECT_EQ(Get("/auth/getSdkByUserId?userId=" + user)["data"]["sdk"].size(), 1u);
    // Bound once, a social account cannot be taken by another user.
    EXPECT_EQ(Bind("fb-1", User("device-b"), Token("fb-1"))["code"], 409);
}

TEST_F(AccountBindingTest, ChangingTheUserMovesTheDeviceOnlyToTheOwnerOfTheProvenSocialAccount)
{
    const std::string owner = User("device-a");
    const std::string other = User("device-c");
    ASSERT_EQ(Bind("fb-5", owner, Token("fb-5"))["code"], 200);
    ASSERT_EQ(Bind("fb-6", other, Token("fb-6"))["code"], 200);
    // Gives device-b a user of its own, so that the move has something to change.
    User("device-b");
    const auto change
        = [&](const std::string& userId, const std::string& socialId, const std::string& token) {
              return Get("/auth/changeUserId?machineCode=device-b&newUserId=" + userId + "&sdkId=" + socialId
                  + "&accessToken=" + token)["code"];
          };
    EXPECT_EQ(change(owner, "fb-5", ""), 403);
    EXPECT_EQ(change(owner, "fb-6", Token("fb-6")), 403); // proven, but owned by another user
    // Logging in again shows that the refused requests did not move the device.
    EXPECT_NE(User("device-b"), owner);

    // Token, social id and new user now all agree.
    EXPECT_EQ(change(owner, "fb-5", Token("fb-5")), 200);
    EXPECT_EQ(User("device-b"), owner);
}

// Builds its own server because the fixture always passes a key.
TEST(AccountBindingOffTest, AServiceWithoutTheProvidersKeyRefusesBinding)
{
    Service::GameServer server(
        Service::GameServer::Options { ":memory:", Engine::ShippedAssetsDir() / "JsonData", {}, {} });
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    const std::string user
        = json::parse(client.Get("/auth/loginOrRegister?machineCode=m")->body)["data"]["userId"];
    const std::string token = SocialLogin::SignToken("", "fb-1", 99999999999999);
    const auto reply = json::parse(
        client.Get("/auth/setSdkId?sdkId=fb-1&platform=fb&userId=" + user + "&accessToken=" + token)->body);
    EXPECT_EQ(reply["code"], 403);
}

} // namespace
