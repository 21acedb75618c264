/*
 * Drives a real game service over HTTP on the loopback address and checks the JSON it answers. The
 * fixture starts one service per test on an in-memory store, and its helpers turn a path and query
 * into the parsed reply, so most tests log in, send requests and compare reply fields. Game rules
 * are judged by the "code" field inside the body, while the fault test also looks at the HTTP
 * status. Time moves only when a test adds to the fixture's clock, so cooldowns, life refills and
 * day changes do not depend on how fast a test runs. The restart test builds its own service over
 * a database file instead.
 */
#include "service/GameServer.hpp"
#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using nlohmann::json;

constexpr const char* kSocialKey = "social-key-for-tests";

// The service on a loopback port with the shipped tables, a store in memory and a clock the test sets.
class GameServerTest : public ::testing::Test {
protected:
    GameServerTest()
        : server_(Service::GameServer::Options {
            ":memory:", Engine::ShippedAssetsDir() / "JsonData", [this] { return now_.load(); }, kSocialKey })
    {
        // Start comes before the client is built because the port is read from the running
        // service. A failed start is reported with EXPECT, since the ASSERT macros return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(server_.Start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.Port());
        client_->set_connection_timeout(2);
        client_->set_read_timeout(5);
    }

    // Parameters travel in the query string and the POST body stays empty. The HTTP status is not
    // looked at: a request without a response gives a null value and an unparsable body a
    // discarded one, so reading a typed field from either throws and fails the test. An empty
    // requestId sends no id header.
    json Call(const std::string& path, const std::string& query, const std::string& requestId = {})
    {
        httplib::Headers headers;
        if (!requestId.empty())
            headers.emplace(Service::GameServer::kRequestIdHeader, requestId);
        auto result = client_->Post(path + "?" + query, headers, "", "application/json;charset=utf-8");
        if (!result)
            return json();
        return json::parse(result->body, nullptr, false);
    }

    // Repeated logins with the same machine code give the same user, so a test that needs a second
    // player has to pass another code.
    std::string Login(const std::string& machine = "m1")
    {
        return Call("/auth/loginOrRegister", "machineCode=" + machine)["data"]["userId"].get<std::string>();
    }

    // Milliseconds. Declared before server_ because the service's clock callback reads it: members
    // are built in this order and destroyed in reverse, so the value outlives the service. It is
    // atomic because the test changes it while the service runs on another thread.
    std::atomic<std::int64_t> now_ { 1'700'000'000'000 };
    Service::GameServer server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(GameServerTest, TheFirstLoginRegistersAndTheNextOneFindsTheSameUser)
{
    const json first = Call("/auth/loginOrRegister", "machineCode=abc");
    EXPECT_EQ(first["code"], 200);
    EXPECT_EQ(first["data"]["isRegister"], 1);
    const json second = Call("/auth/loginOrRegister", "machineCode=abc");
    EXPECT_EQ(second["data"]["isRegister"], 0);
    EXPECT_EQ(second["data"]["userId"], first["data"]["userId"]);
    EXPECT_NE(Call("/auth/loginOrRegister", "machineCode=other")["data"]["userId"], first["data"]["userId"]);
}

TEST_F(GameServerTest, StartingALevelTakesALifeAndWinningKeepsTheBestAndAddsTheBonus)
{
    const std::string user = Login();
    // Taken before any level is started, so the checks below compare against this user's own
    // starting life and coins rather than fixed amounts.
    const json base = Call("/base/user", "userId=" + user)["data"]["user"];
    const json start = Call("/base/startLevel", "userId=" + user + "&levelId=1");
    EXPECT_EQ(start["data"]["user"]["life"], base["life"].get<int>() - 1);

    // The doubled slash is deliberate input: the win count of 2 and the 15 coins below hold only
    // if this request reaches the same handler as the single-slash path.
    Call("//base/finishLevel", "levelId=1&userId=" + user + "&bonusCoin=10&score=900&isWin=True&levelStar=2");
    const json win = Call(
        "/base/finishLevel", "levelId=1&userId=" + user + "&bonusCoin=5&score=500&isWin=True&levelStar=1");
    // The second win has 500 points and 1 star, so the first win's 900 and 2 must stay, while the
    // bonuses add up: 10 + 5 = 15 coins.
    EXPECT_EQ(win["data"]["level"]["score"], 900);
    EXPECT_EQ(win["data"]["level"]["levelStar"], 2);
    EXPECT_EQ(win["data"]["level"]["winCount"], 2);
    EXPECT_EQ(win["data"]["user"]["coin"], base["coin"].get<int>() + 15);
    const json loss = Call(
        "/base/finishLevel", "levelId=1&userId=" + user + "&bonusCoin=0&score=0&isWin=False&levelStar=0");
    EXPECT_EQ(loss["data"]["level"]["failedCount"], 1);
}

TEST_F(GameServerTest, LivesRunOutAndComeBackOneIntervalAtATime)
{
    const std::string user = Login();
    // A new user has five lives. The clock stands still during the loop, so none returns before
    // the sixth start is refused.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Call("/base/startLevel", "userId=" + user + "&levelId=1")["code"], 200);
    const json refused = Call("/base/startLevel", "userId=" + user + "&levelId=1");
    EXPECT_EQ(refused["code"], 400);
    // One interval is 1800 s, or 1,800,000 ms. One millisecond more completes exactly one
    // interval, so the life count goes from 0 to 1 and not back to full.
    now_ += 1800 * 1000 + 1;
    EXPECT_EQ(Call("/base/user", "userId=" + user)["data"]["user"]["life"], 1);
}

TEST_F(GameServerTest, ARepeatedRequestIdIsAppliedOnceAndGetsTheFirstReply)
{
    const std::string user = Login();
    const std::string query = "levelId=2&userId=" + user + "&bonusCoin=50&score=100&isWin=True&levelStar=1";
    const json first = Call("/base/finishLevel", query, "id-1");
    const json again = Call("/base/finishLevel", query, "id-1");
    EXPECT_EQ(again, first);
    // Only the replay counts as a duplicate. The login sent no request id, and the win count below
    // shows that the second call left the level untouched.
    EXPECT_EQ(server_.DuplicateCount(), 1);
    EXPECT_EQ(Call("/base/levels", "userId=" + user)["data"]["levels"][0]["winCount"], 1);
}

TEST_F(GameServerTest, CostsNeedTheBalanceAndARewardIsClaimedOnce)
{
    const std::string user = Login();
    // The cost asked for is one coin above this balance, the smallest amount that must be refused.
    const int coins = Call("/base/user", "userId=" + user)["data"]["user"]["coin"];
    EXPECT_EQ(
        Call("/base/costBaseResource",
            "userId=" + user + "&coin=" + std::to_string(coins + 1) + "&diamond=0&life=0&star=0")["code"],
        400);
    EXPECT_EQ(Call("/base/costItem", "userId=" + user + "&itemList=999&itemNumList=1")["code"], 400);
    EXPECT_EQ(Call("/base/addRewards", "userId=" + user + "&rewardsId=1")["code"], 200);
    // A repeated claim answers 409, apart from the 400 used for bad parameters or a missing
    // balance, and adds no second row to the reward list.
    EXPECT_EQ(Call("/base/addRewards", "userId=" + user + "&rewardsId=1")["code"], 409);
    EXPECT_EQ(Call("/base/rewards", "userId=" + user)["data"]["rewards"].size(), 1u);
    // Parameters that are not numbers are refused, never read as SQL.
    EXPECT_EQ(
        Call("/base/addPackage", "userId=" + user + "&packageId=1%3B%20DROP%20TABLE%20users")["code"], 400);
    // The user can still be read after the injected text, so the table it names is still there.
    EXPECT_EQ(Call("/base/user", "userId=" + user)["code"], 200);
}

TEST_F(GameServerTest, TheVersionAnswerPointsBackAtTheService)
{
    auto result = client_->Get(Service::GameServer::kVersionPath + std::string("?"));
    ASSERT_TRUE(result);
    const json answer = json::parse(result->body);
    // Unlike the other replies, this one is not wrapped in an envelope with "code" and "data"; its
    // fields sit at the top level.
    EXPECT_FALSE(answer.contains("code"));
    EXPECT_EQ(answer["ServerInfos"][0]["serverURL"], server_.Root());
    EXPECT_TRUE(answer["GameVersionInfos"].contains("1"));
}

TEST_F(GameServerTest, FaultsApplyToTheirPathAndCount)
{
    // Fault paths are written without a leading slash, as is the path given to RequestCount. The
    // login path has no fault, so logging in still works.
    server_.SetFault("base/user", { Service::Fault::Kind::ServerError });
    server_.SetFault("base/items", { Service::Fault::Kind::CloseWithoutBody });
    server_.SetFault("base/buffs", { Service::Fault::Kind::MalformedBody, {}, 1 });
    const std::string user = Login();
    auto error = client_->Get("/base/user?userId=" + user);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, 500);
    EXPECT_TRUE(json::parse(error->body).contains("message"));
    auto closed = client_->Get("/base/items?userId=" + user);
    // A connection closed early may reach the client as no result at all or as a response with a
    // tiny body, so either is accepted.
    EXPECT_TRUE(!closed || closed->body.size() < 16);
    EXPECT_TRUE(json::parse(client_->Get("/base/buffs?userId=" + user)->body, nullptr, false).is_discarded());
    EXPECT_EQ(json::parse(client_->Get("/base/buffs?userId=" + user)->body)["code"], 200) << "once only";
    // The request answered with the malformed body is counted as well as the normal one.
    EXPECT_EQ(server_.RequestCount("base/buffs"), 2);
}

} // namespace

namespace {

TEST(GameServerStoreTest, ProgressSurvivesARestartOfTheService)
{
    // The process id keeps test processes running at the same time out of each other's database.
    const auto folder = std::filesystem::temp_directory_path() / ("gameserver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Service::GameServer::Options options { folder / "backend.sqlite3",
        Engine::ShippedAssetsDir() / "JsonData", {}, {} };
    std::string user;
    // The service lives inside the loop body, so the first one is destroyed before the second
    // opens the same file. Run 0 registers and wins a level; run 1 must find both.
    for (int run = 0; run < 2; ++run) {
        Service::GameServer server(options);
        ASSERT_TRUE(server.Start());
        httplib::Client client("127.0.0.1", server.Port());
        const auto login = json::parse(client.Get("/auth/loginOrRegister?machineCode=same")->body)["data"];
        if (run == 0) {
            EXPECT_EQ(login["isRegister"], 1);
            user = login["userId"];
            client.Post("/base/finishLevel?levelId=1&userId=" + user
                    + "&bonusCoin=30&score=700&isWin=True&levelStar=3",
                "", "application/json");
        } else {
            EXPECT_EQ(login["isRegister"], 0);
            EXPECT_EQ(login["userId"], user);
            const json levels
                = json::parse(client.Get("/base/levels?userId=" + user)->body)["data"]["levels"];
            ASSERT_EQ(levels.size(), 1u);
            EXPECT_EQ(levels[0]["levelStar"], 3);
            // The 530 coins are the 500 a new user starts with plus the bonus of 30 from the first
            // run.
            EXPECT_EQ(
                json::parse(client.Get("/base/user?userId=" + user)->body)["data"]["user"]["coin"], 530);
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

class ActivityGrantTest : public GameServerTest {
protected:
    // Returns the "code" of the reply body, not the HTTP status. Anything in extra is appended to
    // the query as it stands, so it must begin with '&'.
    int Claim(const std::string& path, const std::string& user, int package, const std::string& extra = {})
    {
        return Call(path, "userId=" + user + "&packageId=" + std::to_string(package) + extra)["code"]
            .get<int>();
    }
    json Activity(const std::string& user)
    {
        return Call("/activity/getActivityData", "userId=" + user)["data"]["activityData"];
    }
    int Coins(const std::string& user)
    {
        return Call("/base/user", "userId=" + user)["data"]["user"]["coin"];
    }
    static constexpr std::int64_t kDay = 24 * 3600 * 1000;
};

TEST_F(ActivityGrantTest, ASignInGrantsOnlyTodaysGiftOnceADay)
{
    const std::string user = Login();
    const int coins = Coins(user);
    EXPECT_EQ(Claim("/activity/signin", user, 48), 400) << "a package of another activity";
    EXPECT_EQ(Coins(user), coins);
    EXPECT_EQ(Claim("/activity/signin", user, 21), 200) << "day 1 doubled";
    EXPECT_EQ(Coins(user), coins + 100);
    // Package 11 is the plain form of the day 1 gift. Taking the doubled one already used up the
    // day, so the answer is 409 rather than the 400 for a wrong package.
    EXPECT_EQ(Claim("/activity/signin", user, 11), 409) << "once a day";
    EXPECT_FALSE(Activity(user)["canSignin"].get<bool>());
    now_ += kDay;
    EXPECT_TRUE(Activity(user)["canSignin"].get<bool>());
    EXPECT_EQ(Claim("/activity/signin", user, 11), 400) << "day 2 gives package 12 or 22";
    EXPECT_EQ(Claim("/activity/signin", user, 12), 200);
    EXPECT_EQ(Activity(user)["signinGiftTimes"], 2);
}

TEST_F(ActivityGrantTest, AStarGiftNeedsItsStarsAndComesInOrder)
{
    const std::string user = Login();
    EXPECT_EQ(Activity(user)["starGift"], 1);
    EXPECT_EQ(Claim("/activity/starGift", user, 51), 400) << "no stars yet";
    // Four levels with 3 stars each give 12 stars: enough for the first gift but short of the 25
    // the second needs.
    for (int level = 1; level <= 4; ++level)
        Call("/base/levelStar", "userId=" + user + "&levelId=" + std::to_string(level) + "&levelStar=3");
    EXPECT_EQ(Claim("/activity/starGift", user, 52), 400) << "the second gift before the first";
    EXPECT_EQ(Claim("/activity/starGift", user, 51), 200);
    EXPECT_EQ(Activity(user)["starGift"], 2);
    EXPECT_EQ(Claim("/activity/starGift", user, 52), 400) << "12 stars of 25";
}

TEST_F(ActivityGrantTest, TheWheelCoolsDownOnTheServersClockAndAdSpinsAreCounted)
{
    const std::string user = Login();
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 61, "&isWatchAds=False"), 400) << "not on the wheel";
    // An ad spin is refused while a free one is available. Neither this refusal nor the one above
    // uses up the free spin, which succeeds next.
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 41, "&isWatchAds=True"), 409) << "a free spin is due";
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 41, "&isWatchAds=False"), 200);
    const std::int64_t stamp = Activity(user)["prizewheelTimestamp"];
    EXPECT_EQ(stamp, now_.load());
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 42, "&isWatchAds=False"), 409) << "300 s of cooldown";
    // After one free spin two ad spins are allowed; they leave the cooldown as it was.
    now_ += 100 * 1000;
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 42, "&isWatchAds=True"), 200);
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 43, "&isWatchAds=True"), 200);
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 44, "&isWatchAds=True"), 409);
    EXPECT_EQ(Activity(user)["prizewheelTimestamp"], stamp);
    EXPECT_EQ(Activity(user)["prizewheelWithAdTimes"], 2);
    // Together with the 100 s above this makes exactly 300 s since the free spin, so the cooldown
    // is over at the limit itself, not just past it.
    now_ += 200 * 1000;
    EXPECT_EQ(Claim("/activity/prizeWheel", user, 41, "&isWatchAds=False"), 200);
    // Counts free spins only: two free and two ad spins were made, and the ad spins have their own
    // counter.
    EXPECT_EQ(Activity(user)["prizewheelTimes"], 2);
}

TEST_F(ActivityGrantTest, FreeGiftsStopAtTheDailyLimitAndEachGivesItsRowsPackage)
{
    const std::string user = Login();
    EXPECT_EQ(Activity(user)["freeGiftRemainingTimes"], 10);
    EXPECT_EQ(Claim("/activity/freeGift", user, 40), 400) << "the first gift of the day is package 31";
    // The package follows from the gifts left: with 10 left it is 31 + 0 = 31, with 1 left it is
    // 31 + 9 = 40. Package 40 is therefore valid only as the last gift of the day.
    for (int left = 10; left >= 1; --left)
        EXPECT_EQ(Claim("/activity/freeGift", user, 31 + (10 - left)), 200) << left << " left";
    EXPECT_EQ(Claim("/activity/freeGift", user, 40), 409);
    EXPECT_EQ(Activity(user)["freeGiftRemainingTimes"], 0);
    now_ += kDay;
    EXPECT_EQ(Activity(user)["freeGiftRemainingTimes"], 10);
}

} // namespace
