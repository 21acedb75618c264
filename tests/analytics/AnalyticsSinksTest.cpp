/*
 * Drives the analytics sinks directly and checks the JSON-lines files that the services write into
 * the fixture's data directory. A test calls a sink, then reads back attribution.jsonl,
 * event_analytics.jsonl or general_analytics.jsonl to see what went out and in which order. The
 * remote-configuration tests first write remote_config.json, start a GeneralAnalyticsManager, and
 * step frames so that the fetched values arrive before they are checked. Those values are reached
 * through static calls, so they do not belong to one sink object. The last test carries them on
 * into the asset-loading step.
 */
#include "JsonLines.hpp"

#include "analytics/AnalyticsSettings.hpp"
#include "analytics/AnalyticsTypes.hpp"
#include "analytics/AttributionManager.hpp"
#include "analytics/EventAnalyticsManager.hpp"
#include "analytics/GeneralAnalyticsManager.hpp"
#include "analytics/ServerStatisticsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/GameVersionInfo.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/services/AttributionService.hpp"
#include "engine/services/EventAnalyticsService.hpp"
#include "engine/services/GeneralAnalyticsService.hpp"
#include "frame/startup/LoadGameAssets.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

namespace {

using namespace MatchCore::Statistics;
using TestSupport::EventNames;
using TestSupport::ReadJsonLines;

// Gives each test the registered analytics types, a known user id and helpers for the files in
// dataDir(). The files are the only link between a test and the services, so a test must write its
// configuration before it starts a sink.
class AnalyticsSinksTest : public TestSupport::EngineFixture {
protected:
    AnalyticsSinksTest()
    {
        AnalyticsTypes::Register();
        PersistantData::userId() = "u1";
    }

    // Reads the file anew on each call, so a result is a snapshot that later events do not change.
    // A file that was never written gives an empty list, which lets a test check that nothing was
    // sent.
    std::vector<nlohmann::json> Records(const char* file) const { return ReadJsonLines(dataDir() / file); }
    // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end
    // of the statement and a sink started next reads complete text.
    void WriteRemoteConfig(const std::string& json) const
    {
        std::ofstream(dataDir() / "remote_config.json") << json;
    }
    // Starts the general analytics sink and lets its answers arrive.
    void StartGeneralAnalytics(GeneralAnalyticsManager& sink)
    {
        sink.Init("machine-1");
        // The answers come over later frames, so remote values must not be checked straight after
        // Init.
        StepFrames(3);
    }
};

TEST_F(AnalyticsSinksTest, TheAttributionSinkFollowsLevelAndBoosterEventsWithTheirNamedEvents)
{
    // Unlike the other sinks here, this one is reached through a shared instance.
    AttributionManager& sink = AttributionManager::Instance();
    sink.Init("ignored");
    // Slot names and booster names are parallel lists: the booster at index 1 belongs to
    // "booster_name_2".
    const TextArray slots { "booster_name_1", "booster_name_2", "booster_name_3", "booster_name_4",
        "booster_ad_item" };
    // An empty slot is the text "null", not an empty string. One filled slot is enough for a third
    // event, level_start_1012_booster; the next call has none and sends only two.
    sink.EnterLevel("u1", "12", "1012", slots, { "null", "MultipleBomb", "null", "null", "null" });
    sink.EnterLevel("u1", "12", "1012", slots, { "null", "null", "null", "null", "null" });
    // The result goes into the event name in lower case after the asset id, so "UnCompleted"
    // becomes level_end_1012_uncompleted.
    sink.ExitLevel("u1", "12", "1012", "Success", 3, 40, {}, {}, 900, 2);
    sink.ExitLevel("u1", "12", "1012", "Fail", 0, 40, {}, {}, 900, 2);
    sink.ExitLevel("u1", "12", "1012", "UnCompleted", 0, 40, {}, {}, 900, 2);
    sink.UseItem("u1", "FreeMove", 12, 1012, 3, {}, {});
    const auto records = Records("attribution.jsonl");
    EXPECT_EQ(EventNames(records),
        (std::vector<std::string> { "level_start", "level_start_1012", "level_start_1012_booster",
            "level_start", "level_start_1012", "level_end", "level_end_1012_success", "level_end",
            "level_end_1012_fail", "level_end", "level_end_1012_uncompleted", "use_booster",
            "use_booster_FreeMove" }));
    // The named events go without a map; a booster use in a level without goals has five values.
    EXPECT_FALSE(records[1].contains("values"));
    // Index 11 is use_booster: the two starts send 3 + 2 events and the three exits 2 each, which
    // fills indexes 0 to 10. This works only while the file holds nothing but these events.
    EXPECT_EQ(records[11]["values"].size(), 5u);
}

TEST_F(AnalyticsSinksTest, TheEventAnalyticsSinkKeepsALevelRecordAndCountsBoosterUses)
{
    EventAnalyticsManager sink;
    sink.Init("ignored");
    const TextArray slots { "booster_name_1", "booster_name_2", "booster_name_3", "booster_name_4",
        "booster_ad_item" };
    // Five "null" entries, one for each slot name, stand for a level entered without boosters.
    sink.EnterLevel("u1", "12", "1012", slots, TextArray(5, "null"));
    sink.UseItem("u1", "MultipleBomb", 12, 1012, 3, { "Red" }, { 4 });
    sink.ExitLevel("u1", "12", "1012", "Success", 3, 40, { "Red" }, { 0 }, 900, 2);
    std::vector<std::string> ops;
    bool serviceLogging = false;
    for (const nlohmann::json& record : Records("event_analytics.jsonl")) {
        // The logging switch depends on the build type, so it is kept out of the ordered list and
        // checked separately below. The other records are labelled by the first field found among
        // event, level and item; the start record has none of them, which is why "start " ends in
        // a space.
        if (record["op"] == "setLogEnabled")
            serviceLogging = true;
        else
            ops.push_back(record["op"].get<std::string>() + " "
                + record.value("event", record.value("level", record.value("item", ""))));
    }
    EXPECT_EQ(ops,
        (std::vector<std::string> { "start ", "event level_start", "startLevel 12", "event use_booster",
            "use MultipleBomb", "event level_end", "finishLevel 12" }));
#ifdef NDEBUG
    EXPECT_FALSE(serviceLogging); // the service's own logging is for debug builds
#else
    EXPECT_TRUE(serviceLogging);
#endif
    // Started with the configured key, which the record leaves out.
    const nlohmann::json start = Records("event_analytics.jsonl").front();
    EXPECT_TRUE(start["hasAppKey"].get<bool>());
    // Searches the whole dumped record, so the key would be noticed under whatever field it
    // appeared.
    EXPECT_EQ(start.dump().find(AnalyticsSettings::Get().eventAnalyticsAppKey), std::string::npos);
}

TEST_F(AnalyticsSinksTest, TheGeneralAnalyticsSinkSendsTypedValuesAndDropsAServiceFailure)
{
    GeneralAnalyticsManager sink;
    sink.ExitLevel("u1", "12", "1012", "Success", 3, 40, { "Red" }, { 0 }, 900, 2);
    // Set only after the level exit has been sent, so that event is recorded and the guide event
    // is the one that fails.
    Engine::Services::GeneralAnalyticsService::Instance().eventsFail = true;
    TestSupport::LogCapture log;
    EXPECT_NO_THROW(sink.StartGuide("u1", 4));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "GeneralAnalyticsManager level_guide_start" }));
    const auto records = Records("general_analytics.jsonl");
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& parameters = records[0]["parameters"];
    // A JSON number does not equal a JSON string, so these comparisons also prove the type:
    // left_step, duration and level_score are numbers while level_number stays text.
    EXPECT_EQ(parameters["left_step"], 3);
    EXPECT_EQ(parameters["duration"], 40);
    EXPECT_EQ(parameters["level_score"], 900);
    EXPECT_EQ(parameters["level_number"], "12");
    EXPECT_FALSE(parameters.contains("level_star"));
}

TEST_F(
    AnalyticsSinksTest, TheGeneralAnalyticsServiceStartsWithTheGivenIdentityOnlyWhenItsDependenciesAreThere)
{
    // A value is on offer from the start, so the empty result below comes from the missing
    // dependency and not from an empty configuration.
    WriteRemoteConfig(R"({"LevelType": "1"})");
    Engine::Services::GeneralAnalyticsService::Instance().dependencyStatus
        = Engine::Services::DependencyStatus::UnavailableMissing;
    GeneralAnalyticsManager down;
    TestSupport::LogCapture log;
    StartGeneralAnalytics(down);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "UnavailableMissing" }));
    EXPECT_TRUE(Records("general_analytics.jsonl").empty());
    EXPECT_TRUE(GeneralAnalyticsManager::RemoteConfigs().empty());

    Engine::Services::GeneralAnalyticsService::Instance().dependencyStatus
        = Engine::Services::DependencyStatus::Available;
    // The first sink left no records, so the whole sequence below belongs to this one. The
    // identity is set before the fetch, and activate comes last.
    GeneralAnalyticsManager up;
    StartGeneralAnalytics(up);
    const auto records = Records("general_analytics.jsonl");
    std::vector<std::string> ops;
    for (const nlohmann::json& record : records)
        ops.push_back(record["op"]);
    EXPECT_EQ(ops,
        (std::vector<std::string> { "setCollectionEnabled", "setUserProperty", "setUserId",
            "setSessionTimeout", "fetch", "getInstallationToken", "activate" }));
    EXPECT_EQ(records[2]["userId"], "machine-1");
    EXPECT_EQ(GeneralAnalyticsManager::RemoteConfig("LevelType"), "1");
}

TEST_F(AnalyticsSinksTest, ARemoteVersionAnswerReachesTheVersionCheckWithItsServerRootsKeptOutOfTheLog)
{
    // The braces decide the JSON shape: GameVersionInfos is an object keyed by "1", and the extra
    // level around ServerInfos makes it an array holding one object.
    const nlohmann::json versionInfo {
        { "GameVersionInfos", { { "1", { { "serverType", 0 } } } } },
        { "ServerInfos",
            { { { "serverURL", "https://secret.example/" }, { "assetsURL", "https://assets.example/" } } } }
    };
    // Dumped twice on purpose: the remote value is a string that itself contains JSON, so the
    // inner document has to be escaped within the outer one.
    WriteRemoteConfig(nlohmann::json { { "VersionInfo", versionInfo.dump() } }.dump());
    std::optional<GameVersionInfoCallBackArgs> answer;
    Engine::MessageBus::Instance().AddListener("GetVersionInfoEventAck",
        [&](const std::any& payload) { answer = std::any_cast<GameVersionInfoCallBackArgs>(payload); });
    TestSupport::LogCapture log;
    GeneralAnalyticsManager sink;
    StartGeneralAnalytics(sink);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetMethod, "ByRemoteConfig");
    ASSERT_EQ(answer->ServerInfos.size(), 1u);
    EXPECT_EQ(answer->ServerInfos[0].serverURL, "https://secret.example/");
    // Proves that the remote value was logged at all; without this line the search below would
    // also pass on an empty log.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "RemoteValue:" }));
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find("secret.example"), std::string::npos) << line.text;
}

TEST_F(AnalyticsSinksTest, AMalformedRemoteVersionAnswerIsRefused)
{
    // The first value is not JSON at all; the second parses but is an array where an object is
    // needed. Both must end in the same error and no answer.
    for (const char* config : { R"({"VersionInfo": "not json {"})", R"({"VersionInfo": "[1, 2]"})" }) {
        SCOPED_TRACE(config);
        WriteRemoteConfig(config);
        // Without this the second round could be served the first round's value from the cache and
        // never see its own configuration.
        std::filesystem::remove(dataDir() / "remote_config_cache.json");
        bool answered = false;
        const auto id = Engine::MessageBus::Instance().AddListener(
            "GetVersionInfoEventAck", [&](const std::any&) { answered = true; });
        TestSupport::LogCapture log;
        GeneralAnalyticsManager sink;
        StartGeneralAnalytics(sink);
        EXPECT_FALSE(answered);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "VersionInfo is not a version answer" }));
        // The listener refers to this round's `answered`, so it has to go before that variable
        // leaves scope.
        Engine::MessageBus::Instance().RemoveListener("GetVersionInfoEventAck", id);
    }
}

TEST_F(AnalyticsSinksTest, AFetchWithinTheHourIsServedFromTheCache)
{
    WriteRemoteConfig(R"({"LevelType": "1"})");
    GeneralAnalyticsManager first;
    StartGeneralAnalytics(first);
    WriteRemoteConfig(R"({"LevelType": "0"})");
    // Fetches again without a new Init. The file now says "0", so still reading "1" shows that the
    // cached value was used.
    GeneralAnalyticsManager::FetchDataAsync();
    StepFrames(2);
    EXPECT_EQ(GeneralAnalyticsManager::RemoteConfig("LevelType"), "1");
}

} // namespace

namespace {

using namespace MatchCore::Statistics;

// The asset-loading step picks the A/B level table from the remote "LevelType": only the exact
// text "0", or no value, keeps table A.
TEST_F(AnalyticsSinksTest, TheRemoteLevelTypeChoosesTheLevelTable)
{
    struct Case {
        const char* config;
        const char* group;
    };
    for (const Case& c : { Case { R"({"LevelType": "1"})", "ABTest：B包用户" },
             Case { R"({"LevelType": "0"})", "ABTest：A包用户" }, Case { R"({})", "ABTest：A包用户" },
             Case { R"({"LevelType": "00"})", "ABTest：B包用户" },
             Case { R"({"LevelType": ""})", "ABTest：B包用户" } }) {
        SCOPED_TRACE(c.config);
        WriteRemoteConfig(c.config);
        // Each case needs its own fetch; a cache left by the case before would hide the new value.
        std::filesystem::remove(dataDir() / "remote_config_cache.json");
        GeneralAnalyticsManager sink;
        StartGeneralAnalytics(sink);
        // Capturing begins after the sink has started, so the group text must come from the
        // asset-loading step itself.
        TestSupport::LogCapture log;
        StartStep::Chain<LoadGameAssets>(nullptr)->Run();
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, { c.group }));
    }
}

} // namespace
