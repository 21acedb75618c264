/*
 * Sends events from a ServerStatisticsManager over real HTTP to a loopback server and compares the
 * queries that arrive. A test sets the save type, chooses a server through a version answer, calls
 * the sink and then runs Settle before it looks at the result. Sending needs both the network save
 * type and a chosen server. The server's handler adds queries from its own thread, so the list is
 * shared under a mutex.
 */
#include "analytics/ServerStatisticsManager.hpp"
#include "backend/GameVersionController.hpp"
#include "backend/PersistantData.hpp"
#include "engine/net/HttpClient.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/LoopbackServer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace MatchCore::Statistics;

// The statistics endpoint of a loopback server, keeping each request's query in order.
class ServerStatisticsTest : public TestSupport::EngineFixture {
protected:
    // The handler rebuilds each query from the decoded parameters in a fixed key order, so the
    // expected text does not depend on the order in which they were sent. A parameter that is
    // absent or empty shows as "param8=".
    ServerStatisticsTest()
        : server_([this](httplib::Server& server) {
            server.Get(
                "/admin/addStatistics", [this](const httplib::Request& request, httplib::Response& response) {
                    std::string query;
                    for (const char* key : { "ops", "userId", "region", "param1", "param2", "param3",
                             "param4", "param5", "param6", "param7", "param8" })
                        query += std::string(query.empty() ? "" : "&") + key + "="
                            + request.get_param_value(key);
                    {
                        // Held only while the finished text is added; the handler runs on a server
                        // thread while the test may be reading.
                        std::lock_guard lock(mutex_);
                        queries_.push_back(query);
                    }
                    response.set_content(R"({"code":200,"message":"","data":{}})", "application/json");
                });
        })
    {
        // The ampersand would split the query if it were sent unescaped; arriving whole as "u&1"
        // shows that it was encoded.
        PersistantData::userId() = "u&1";
    }

    // Feeds in a version answer that points at the loopback server. The port is known only at run
    // time, so the address is taken from server_.
    void ChooseServer()
    {
        GameVersionInfoCallBackArgs answer;
        answer.GameVersionInfos["1"] = GameVersionInfo {};
        answer.ServerInfos.push_back({ "loopback", server_.Url("/"), server_.Url("/assets/") });
        GameVersionController::ProcessVersionInfo(answer);
    }
    // Runs frames until every request has been answered.
    void Settle()
    {
        // Limited to 500 rounds, so a request that never ends leads to a failed check and not to
        // an endless test. Frames are stepped as well as waiting, so that finished requests are
        // handled on the test's side.
        for (int i = 0; i < 500 && Engine::HttpClient::Instance().PendingCount() > 0; ++i) {
            Engine::HttpClient::Instance().WaitForActivity(20);
            StepFrames(1);
        }
    }
    // Returns a copy made under the lock, so the caller can inspect it while the handler goes on
    // adding.
    std::vector<std::string> Queries()
    {
        std::lock_guard lock(mutex_);
        return queries_;
    }

    ServerStatisticsManager sink;

private:
    // Members are destroyed in reverse order, so server_ must stay last: it goes first, while the
    // mutex and the list its handler uses still exist.
    std::mutex mutex_;
    std::vector<std::string> queries_;
    TestSupport::LoopbackServer server_;
};

TEST_F(ServerStatisticsTest, EachEventIsSentAsItsNameAndEightValuesInKeyOrder)
{
    EventsManager::Init(SaveType::Network);
    ChooseServer();
    sink.Register("u&1", LoginType::MachineCode, "80");
    sink.UseItem("u&1", "FreeMove", 12, 1012, 3, { "Red" }, { 4 });
    // Three goals make eleven values: five for the booster, level and user, then a type and a
    // count per goal. Only eight fit, so param8 holds the second goal's type, "Grass", and its
    // count is left out.
    sink.UseItem("u&1", "FreeMove", 12, 1012, 3, { "Red", "Grass", "Cookie" }, { 4, 5, 6 });
    // The user id travels in userId only; this event does not repeat it among its params, as the
    // two above do.
    sink.AdImpression("u&1", "Net3", "RewardVideoAds", "AddLife", -1, -1, 1);
    Settle();
    // Sent at once, so they may arrive in any order.
    EXPECT_THAT(Queries(),
        testing::UnorderedElementsAreArray(
            std::vector<std::string> { "ops=register&userId=u&1&region=&param1=MachineCode&param2=80&param3="
                                       "u&1&param4=&param5=&param6=&param7=&"
                                       "param8=",
                "ops=use_booster&userId=u&1&region=&param1=FreeMove&param2=1012&param3=12&param4=3&param5=u&"
                "1&param6=Red&"
                "param7=4&param8=",
                "ops=use_booster&userId=u&1&region=&param1=FreeMove&param2=1012&param3=12&param4=3&param5=u&"
                "1&param6=Red&"
                "param7=4&param8=Grass",
                "ops=ad_impression&userId=u&1&region=&param1=RewardVideoAds&param2=AddLife&param3=Net3&"
                "param4=-1&param5=1&"
                "param6=&param7=&param8=" }));
}

TEST_F(ServerStatisticsTest, ValuesPastTheEighthAreLoggedNotSent)
{
    EventsManager::Init(SaveType::Network);
    ChooseServer();
    TestSupport::LogCapture log;
    // Eight values come before the goals, the stars being seventh and the user id eighth. The two
    // goals add a type and a count each, which gives the four values reported in the log.
    sink.ExitLevel("u1", "12", "1012", "Success", 4, 30, { "Red", "Grass" }, { 0, 2 }, 5200, 2);
    Settle();
    ASSERT_EQ(Queries().size(), 1u);
    EXPECT_NE(Queries()[0].find("param7=2&param8=u1"), std::string::npos) << Queries()[0];
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "level_end", "4 values past the eighth" }));
}

TEST_F(ServerStatisticsTest, NothingLeavesTheDeviceOfflineOrBeforeAServerIsChosen)
{
    EventsManager::Init(SaveType::Network);
    // The save type allows sending here but no server is known. The second event has the opposite
    // case: a server is chosen but the save type is local.
    sink.GameStep_login_request_version("0"); // before the version answer
    EventsManager::Init(SaveType::LocalSave);
    ChooseServer();
    sink.StartGuide("u1", 3);
    Settle();
    EXPECT_EQ(Engine::HttpClient::Instance().PendingCount(), 0u);
    EXPECT_TRUE(Queries().empty());
}

TEST_F(ServerStatisticsTest, AFailedSendIsLoggedOnceAndNeverRetried)
{
    EventsManager::Init(SaveType::Network);
    GameVersionInfoCallBackArgs answer;
    answer.GameVersionInfos["1"] = GameVersionInfo {};
    // Points at a port where this test runs no server, so the request fails to connect.
    answer.ServerInfos.push_back({ "down", "http://127.0.0.1:1/", "" });
    GameVersionController::ProcessVersionInfo(answer);
    TestSupport::LogCapture log;
    sink.StartGuide("u1", 3);
    Settle();
    EXPECT_EQ(Engine::HttpClient::Instance().PendingCount(), 0u);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "AddStatistics level_guide_start not delivered" }));
    // A lost statistics event counts as a warning, never as an error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
