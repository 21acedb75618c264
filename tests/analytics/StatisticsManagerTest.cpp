/*
 * Tests the StatisticsManager facade, which turns one game call into an event for each sink in its
 * AnalyseManagers list. Most tests add four RecordingSinks, make a call on the facade or on a
 * service interface in front of it, and compare the text lines each sink collected. The same index
 * stands for the same sink kind in kKinds, in `lines` and in the expected rows. The facade adds
 * what the caller leaves out, such as the user id, the currencies left, the stars and the current
 * level, so tests set up PersistantData first. Two tests call InitStatistics to put the real sinks
 * in place.
 */
#include "analytics/StatisticsManager.hpp"
#include "RecordingSink.hpp"

#include "analytics/AnalyticsIdentity.hpp"
#include "analytics/AnalyticsTypes.hpp"
#include "analytics/CatalogueSink.hpp"
#include "backend/PersistantData.hpp"
#include "backend/SDKManager.hpp"
#include "engine/io/Files.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/localui/ILoginStepAnalytics.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace MatchCore::Statistics;
using TestSupport::RecordingSink;

// This order is what gives an index its meaning: 0 event analytics, 1 attribution, 2 general
// analytics, 3 server. A change here must be matched in each catalogue row and in each lines[n]
// below.
constexpr std::array kKinds { SinkKind::EventAnalytics, SinkKind::Attribution, SinkKind::GeneralAnalytics,
    SinkKind::ServerStatistics };

// Registers the analytics types and sets the user id "u1" that nearly every expected line ends
// with or contains. Tests that want other player data set it before they call the facade.
class StatisticsManagerTest : public TestSupport::EngineFixture {
protected:
    StatisticsManagerTest()
    {
        AnalyticsTypes::Register();
        PersistantData::userId() = "u1";
    }

    StatisticsManager& Facade() { return StatisticsManager::Instance(); }
    // One recording sink per kind, in the fan-out's order; `throwing` marks one that fails.
    void AddSinks(int throwing = -1)
    {
        for (std::size_t i = 0; i < kKinds.size(); ++i)
            Facade().AnalyseManagers.push_back(
                std::make_shared<RecordingSink>(kKinds[i], lines[i], static_cast<int>(i) == throwing));
    }

    // What each sink has sent so far, oldest first. The entries belong to the fixture, so they can
    // still be read after the sinks themselves have been replaced.
    std::array<std::vector<std::string>, 4> lines;
};

// One facade call with the exact line expected from each sink. The lines differ between sinks in
// event name, key names, key order and number types, so each is spelled out in full and none is
// derived from another.
struct CatalogueRow {
    const char* operation;
    std::function<void(StatisticsManager&)> call;
    // What the event-analytics, attribution, general analytics and server sinks send; none: nothing.
    std::array<const char*, 4> sent;
};

TEST_F(StatisticsManagerTest, EveryOperationReachesEachSinkAsItsCatalogueEvent)
{
    // The login row reports these as coin_left=100 and life_left=5; diamonds and stars are left
    // alone and expected as 0.
    PersistantData::coin(100);
    PersistantData::life(5);
    // The saved row for level 12 is behind lev=12 and level_max=12 in the login and ad rows, and
    // its last number is the level_star=2 of the won level.
    PersistantData::levelDataDict()[12] = { 12, 0, 0, 1, 2 };
    const std::vector<CatalogueRow> rows {
        { "login step", [](auto& f) { f.GameStep_login_request_version("250"); },
            { "login_request_version duration=250", "login_request_version duration=250", nullptr,
                "login_request_version duration=250" } },
        { "register", [](auto& f) { f.Register(LoginType::MachineCode, "80"); },
            { "register registerType=MachineCode duration=80 userid=u1",
                "register registerType=MachineCode duration=80 userid=u1", nullptr,
                "register registerType=MachineCode duration=80 userid=u1" } },
        { "login", [](auto& f) { f.Login(LoginType::MachineCode, "90"); },
            { "login lev=12 coin_left=100 diamond_left=0 star_left=0 life_left=5 duration=90 userid=u1",
                "Login lev=12 coin_left=100 diamond_left=0 star_left=0 life_left=5 duration=90 userid=u1",
                nullptr,
                "Login lev=12 coin_left=100 diamond_left=0 star_left=0 life_left=5 duration=90 userid=u1" } },
        { "level 12 (asset 1012) with a booster in slot 2",
            [](auto& f) {
                // The key is the slot number, counted from 1, so 2 fills booster_name_2 and the
                // other slots are sent as "null". The asset id 1012 goes out as level_name and the
                // level 12 as level_number.
                f.EnterLevel(12, 1012, { { 2, "MultipleStrip" } });
            },
            { "level_start level_name=1012 level_number=12 userid=u1 booster_name_1=null "
              "booster_name_2=MultipleStrip booster_name_3=null booster_name_4=null booster_ad_item=null",
                "level_start level_name=1012 level_number=12 userid=u1 booster_name_1=null "
                "booster_name_2=MultipleStrip booster_name_3=null booster_name_4=null booster_ad_item=null",
                "level_start level_name=1012 level_number=12 booster_name_1=null "
                "booster_name_2=MultipleStrip "
                "booster_name_3=null booster_name_4=null booster_ad_item=null userid=u1",
                "level_start level_name=1012 level_number=12 userid=u1 booster_name_1=null "
                "booster_name_2=MultipleStrip booster_name_3=null booster_name_4=null "
                "booster_ad_item=null" } },
        { "a won level with three goals",
            [](auto& f) {
                // Goals are numbered from 1 in the order given, each as a target_type and
                // target_left pair. The general analytics sink sends left_step, duration and
                // level_score as integers, marked "#=", and leaves out level_star. The duration
                // reads "D" because RecordingSink writes that for 0 or 1 seconds, so the test does
                // not depend on the clock.
                f.ExitLevel(12, 1012, LevelEndType::Success, 4,
                    { { "Red", 0 }, { "Grass", 2 }, { "Cookie", 5 } }, 5200);
            },
            { "level_end level_name=1012 level_number=12 result=Success left_step=4 duration=D "
              "level_score=5200 "
              "level_star=2 userid=u1 target_type1=Red target_left1=0 target_type2=Grass target_left2=2 "
              "target_type3=Cookie target_left3=5",
                "level_end level_name=1012 level_number=12 result=Success left_step=4 duration=D "
                "level_score=5200 "
                "level_star=2 userid=u1 target_type1=Red target_left1=0 target_type2=Grass target_left2=2 "
                "target_type3=Cookie target_left3=5",
                "level_end level_name=1012 level_number=12 result=Success left_step#=4 duration#=D "
                "level_score#=5200 userid=u1 target_type1=Red target_left1=0 target_type2=Grass "
                "target_left2=2 "
                "target_type3=Cookie target_left3=5",
                "level_end level_name=1012 level_number=12 result=Success left_step=4 duration=D "
                "level_score=5200 "
                "level_star=2 userid=u1 target_type1=Red target_left1=0 target_type2=Grass target_left2=2 "
                "target_type3=Cookie target_left3=5" } },
        { "booster use",
            [](auto& f) {
                // Three sinks append the goal after the five fixed values; the general analytics
                // sink sends the fixed values alone.
                f.UseItemInLevel("MultipleBomb", 12, 1012, 3, { { "Red", 1 } });
            },
            { "use_booster booster_name=MultipleBomb level_name=1012 level_number=12 step_left=3 userid=u1 "
              "target_type1=Red target_left1=1",
                "use_booster booster_name=MultipleBomb level_name=1012 level_number=12 step_left=3 userid=u1 "
                "target_type1=Red target_left1=1",
                "use_booster booster_name=MultipleBomb level_name=1012 level_number=12 step_left=3 userid=u1",
                "use_booster booster_name=MultipleBomb level_name=1012 level_number=12 step_left=3 userid=u1 "
                "target_type1=Red target_left1=1" } },
        { "level-finish reward", [](auto& f) { f.GetLevelFinishReward("u1", 12, 1012, 7, true); },
            { "success_level_ad_reward level_name=1012 level_number=12 userid=u1 package_Id=7 "
              "is_full_star=True",
                "success_level_ad_reward level_name=1012 level_number=12 userid=u1 package_Id=7 "
                "is_full_star=True",
                "success_level_ad_reward level_number=12 level_name=1012 package_Id=7 is_full_star=True "
                "user_id=u1",
                "success_level_ad_reward level_number=12 level_name=1012 package_Id=7 is_full_star=True "
                "user_id=u1" } },
        { "cost",
            [](auto& f) {
                // The currency is an enum but is sent by its name, here "coin", while the method
                // is free text chosen by the caller.
                f.CostCurrency({ CurrencyType::coin, 300, "full_life" });
            },
            { "cost_currency currency_type=coin currency_num=300 method=full_life userid=u1",
                "cost_currency currency_type=coin currency_num=300 method=full_life userid=u1",
                "cost_currency currency_type=coin currency_num=300 method=full_life userid=u1",
                "cost_currency currency_type=coin currency_num=300 method=full_life userid=u1" } },
        { "earn",
            [](auto& f) {
                // Here the method is an enum too, and it is also sent by name. The event is called
                // get_currency, although the operation is EarnCurrency.
                f.EarnCurrency({ CurrencyType::diamond, 5, EarnCurrencyType::get_diamond_by_ad });
            },
            { "get_currency currency_type=diamond currency_num=5 method=get_diamond_by_ad userid=u1",
                "get_currency currency_type=diamond currency_num=5 method=get_diamond_by_ad userid=u1",
                "get_currency currency_type=diamond currency_num=5 method=get_diamond_by_ad userid=u1",
                "get_currency currency_type=diamond currency_num=5 method=get_diamond_by_ad userid=u1" } },
        { "guide start", [](auto& f) { f.StartGuide(5); },
            { "level_guide_start guide_ID=5 userid=u1", "level_guide_start guide_ID=5 userid=u1",
                "level_guide_start guide_ID=5 userid=u1", "level_guide_start guide_ID=5 userid=u1" } },
        { "guide end", [](auto& f) { f.FinishGuide(5, GuideEndType::skip); },
            { "level_guide_end guide_ID=5 guide_end_type=skip userid=u1",
                "guide_end_type guide_ID=5 guide_end_type=skip userid=u1",
                "level_guide_end guide_ID=5 guide_end_type=skip userid=u1",
                "guide_end_type guide_ID=5 guide_end_type=skip userid=u1" } },
        { "ad query on the map", [](auto& f) { f.AdQuery("Net3", "RewardVideoAds", "AddLife"); },
            { "ad_query ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife userid=u1 level_name=-1 "
              "level_max=12",
                "ad_query ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife userid=u1 level_name=-1 "
                "level_max=12",
                "ad_query ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife userid=u1 level_name=-1 "
                "level_max=12",
                "ad_query ad_type=RewardVideoAds ad_position=AddLife ad_origin=Net3 userid=u1 level_name=-1 "
                "level_max=12" } },
        { "ad impression", [](auto& f) { f.AdImpression("Net3", "RewardVideoAds", "AddLife"); },
            { "ad_impression ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife userid=u1 "
              "level_name=-1 "
              "level_max=12",
                "ad_impression ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife userid=u1 "
                "level_name=-1 "
                "level_max=12",
                "ad_impression ad_origin=Net3 ad_type=RewardVideoAds ad_impression=AddLife userid=u1 "
                "level_name=-1 level_max=12",
                "ad_impression ad_type=RewardVideoAds ad_position=AddLife ad_origin=Net3 level_name=-1 "
                "level_max=12" } },
        { "ad finish",
            [](auto& f) { f.AdImpressionFinish("Net3", "RewardVideoAds", "AddLife", "Completed"); },
            { "ad_impression_Finish ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife "
              "result=Completed "
              "userid=u1 level_name=-1 level_max=12",
                "ad_impression_finish ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife "
                "result=Completed "
                "userid=u1 level_name=-1 level_max=12",
                "ad_impression_finish ad_origin=Net3 ad_type=RewardVideoAds ad_impression=AddLife "
                "result=Completed userid=u1 level_name=-1 level_max=12",
                "ad_impression_finish ad_type=RewardVideoAds ad_position=AddLife ad_origin=Net3 "
                "result=Completed "
                "level_name=-1 level_max=12" } },
        { "ad click", [](auto& f) { f.AdClick("Net3", "InterstitialAds", "LeaveLevel"); },
            { "ad_click ad_origin=Net3 ad_type=InterstitialAds ad_position=LeaveLevel userid=u1 "
              "level_name=-1 "
              "level_max=12",
                "ad_click ad_origin=Net3 ad_type=InterstitialAds ad_position=LeaveLevel userid=u1 "
                "level_name=-1 "
                "level_max=12",
                "ad_click ad_origin=Net3 ad_type=InterstitialAds ad_impression=LeaveLevel userid=u1 "
                "level_name=-1 level_max=12",
                "ad_click ad_type=InterstitialAds ad_position=LeaveLevel ad_origin=Net3 level_name=-1 "
                "level_max=12" } },
        { "ad error", [](auto& f) { f.AdError("Net3", "RewardVideoAds", "AddLife", "RewardAdsTimeOut"); },
            { "ad_error ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife "
              "ad_error_code=RewardAdsTimeOut "
              "userid=u1 level_name=-1 level_max=12",
                "ad_error ad_origin=Net3 ad_type=RewardVideoAds ad_position=AddLife "
                "ad_error_code=RewardAdsTimeOut userid=u1 level_name=-1 level_max=12",
                "ad_error ad_origin=Net3 ad_type=RewardVideoAds ad_impression=AddLife "
                "ad_error_code=RewardAdsTimeOut userid=u1 level_name=-1 level_max=12",
                "ad_error ad_type=RewardVideoAds ad_position=AddLife ad_error_code=RewardAdsTimeOut "
                "ad_origin=Net3 level_name=-1 level_max=12" } },
        { "wheel", [](auto& f) { f.PrizeWheelActivity(3, true); },
            { "active_roulette userid=u1 reward_id=3 is_ad=True",
                "active_roulette userid=u1 reward_id=3 is_ad=True",
                "active_roulette userid=u1 reward_id=3 is_ad=True",
                "active_roulette reward_id=3 is_ad=True" } },
        { "sign-in", [](auto& f) { f.SignInActivity(2, false); },
            { "active_sign_in userid=u1 reward_id=2 double_ad=False",
                "active_sign_in userid=u1 reward_id=2 double_ad=False",
                "active_sign_in userid=u1 reward_id=2 double_ad=False",
                "active_sign_in reward_id=2 double_ad=False" } },
        { "free gift", [](auto& f) { f.FreeGiftActivity(50, 2); },
            { "active_everyday_package userid=u1 get_coin=50 number=2",
                "active_everyday_package userid=u1 get_coin=50 number=2",
                "active_everyday_package userid=u1 get_coin=50 number=2",
                "active_everyday_package get_coin=50 number=2" } },
        { "star gift", [](auto& f) { f.StarGiftActivity(9); },
            { "active_collect_star userid=u1 reward_id=9", "active_collect_star userid=u1 reward_id=9",
                "active_collect_star userid=u1 reward_id=9", "active_collect_star reward_id=9" } },
        { "game step", [](auto& f) { f.GameStep("s", "7"); },
            { "GameStep step=s timeStamp=7", "GameStep step=s timeStamp=7", nullptr,
                "GameStep timeStamp=7" } },
        { "decoration bought", [](auto& f) { f.BuyDecoration(4, 100, 1, 2); },
            { "buy_decoration userid=u1 decoration_id=4 currency_type=2 currency_value=100 currency_type2=1",
                "buy_decoration userid=u1 decoration_id=4 currency_type=2 currency_value=100 "
                "currency_type2=1",
                "buy_decoration userid=u1 decoration_id#=4 currency_type=2 currency_value#=100 "
                "currency_type2=1",
                "buy_decoration decoration_id=4 currency_type=2 currency_value=100 currency_type2=1" } },
        { "ornament set", [](auto& f) { f.SetDecoration(6, 80, 0, 1); },
            { "change_ornament userid=u1 ornament_id=6 currency_type=1 currency_value=80 currency_type2=0",
                "change_ornament userid=u1 ornament_id=6 currency_type=1 currency_value=80 currency_type2=0",
                "change_ornament userid=u1 ornament_id#=6 currency_type=1 currency_value#=80 "
                "currency_type2=0",
                "change_ornament ornament_id=6 currency_type=1 currency_value=80 currency_type2=0" } },
        { "room", [](auto& f) { f.EnterRoom(3); },
            { "enter_room userid=u1 room_id=3", "enter_room userid=u1 room_id=3",
                "enter_room userid=u1 room_id#=3", "enter_room room_id=3" } },
        { "room list", [](auto& f) { f.OpenRoomList(); },
            { "open_roomlist userid=u1 index=1", "open_roomlist userid=u1 index=1",
                "open_roomlist userid=u1 index#=1", "open_roomlist index=1" } },
        { "random booster in a level",
            [](auto& f) { f.GetRandomItemInLevel(1012, 12, "MultipleBomb", "u1"); },
            { nullptr, nullptr, nullptr, nullptr } },
    };
    AddSinks();
    for (const CatalogueRow& row : rows) {
        // Emptied before each row, because the check below compares a sink's whole list with a
        // single line.
        for (auto& sink : lines)
            sink.clear();
        row.call(Facade());
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            // Names the row and the sink in a failure message, counting sinks from 1 while the
            // arrays count from 0.
            SCOPED_TRACE(std::string(row.operation) + ", sink " + std::to_string(i + 1));
            // Comparing the whole vector also catches an event that was sent twice. A null entry
            // asks for silence, as in the random-booster row, where no sink sends anything.
            if (row.sent[i])
                EXPECT_EQ(lines[i], std::vector<std::string> { row.sent[i] });
            else
                EXPECT_TRUE(lines[i].empty());
        }
    }
}

// The key of a pre-level booster decides its slot: 1 to 4 fill the slots of the same number, 5 and
// -1 both mean the ad slot, and other keys are ignored.
TEST_F(StatisticsManagerTest, PreLevelBoostersFillTheirSlots)
{
    struct Case {
        std::map<int, std::string> boosters;
        // Only the end of the expected line; the level and user part in front of it is the same
        // for each case.
        const char* slots;
    };
    // In the first case -1 and 5 compete for the ad slot and MultipleRainbow, the booster under 5,
    // is expected. A std::map is walked in ascending key order, so -1 comes before 5 whatever
    // order they are written in here. The third case tries 0 and 6, the keys just outside the
    // slots, and expects five times "null".
    const std::vector<Case> cases {
        { { { -1, "MultipleBomb" }, { 5, "MultipleRainbow" }, { 2, "MultipleStrip" } },
            "booster_name_1=null booster_name_2=MultipleStrip booster_name_3=null booster_name_4=null "
            "booster_ad_item=MultipleRainbow" },
        { { { -1, "MultipleBomb" } },
            "booster_name_1=null booster_name_2=null booster_name_3=null booster_name_4=null "
            "booster_ad_item=MultipleBomb" },
        { { { 0, "MultipleBomb" }, { 6, "MultipleStrip" } },
            "booster_name_1=null booster_name_2=null booster_name_3=null booster_name_4=null "
            "booster_ad_item=null" },
        { { { 1, "MultipleBomb" }, { 3, "MultipleAirPlane" }, { 4, "MultipleRainbow" } },
            "booster_name_1=MultipleBomb booster_name_2=null booster_name_3=MultipleAirPlane "
            "booster_name_4=MultipleRainbow booster_ad_item=null" },
    };
    AddSinks();
    for (const Case& c : cases) {
        // Only the first sink is compared, so only its list is emptied; the other three keep
        // growing.
        lines[0].clear();
        Facade().EnterLevel(3, 103, c.boosters);
        EXPECT_EQ(lines[0],
            std::vector<std::string> {
                std::string("level_start level_name=103 level_number=3 userid=u1 ") + c.slots });
    }
}

TEST_F(StatisticsManagerTest, AThrowingSinkIsLoggedAndTheOthersAreStillServed)
{
    TestSupport::LogCapture log;
    // The failing sink is the first in the list, so an exception that escaped would keep the other
    // three from being served.
    AddSinks(0);
    EXPECT_NO_THROW(Facade().UseItemInLevel("FreeMove", 1, 1, 3, {}));
    // RecordingSink throws before it writes, so its list stays empty.
    EXPECT_TRUE(lines[0].empty());
    EXPECT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[2].size(), 1u);
    EXPECT_EQ(lines[3].size(), 1u);
    // The log entry must name both the facade operation and the exception's own text, so that a
    // failure can be traced to its call.
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "StatisticsManager.UseItemInLevel", "sink down" }));
}

TEST_F(StatisticsManagerTest, AnExitWithoutAnEnterReportsNoDuration)
{
    AddSinks();
    // No EnterLevel comes first, so there is no start time to measure from. "D" accepts only 0 or
    // 1, so a duration counted from some unset time would show as a large number and fail. The
    // empty goal list adds no target values, and a level without a saved row reports level_star=0.
    Facade().ExitLevel(4, 104, LevelEndType::Fail, 0, {}, 0);
    EXPECT_EQ(lines[0],
        std::vector<std::string> {
            "level_end level_name=104 level_number=4 result=Fail left_step=0 duration=D "
            "level_score=0 level_star=0 userid=u1" });
}

TEST_F(StatisticsManagerTest, EventsBeforeInitReachNoSinkAndInitStartsTheFourSinksWithTheGameIdentity)
{
    AddSinks();
    // Goes through the service interface that the rest of the game uses, not through the facade
    // directly.
    ServiceSlot<IAnalyticsServices>::Get()->InitStatistics();
    const auto& sinks = Facade().AnalyseManagers;
    // Four and not eight: the start replaces the recording sinks and does not add to them. The
    // check also guards the indexing below, which would be out of range on a shorter list.
    ASSERT_EQ(sinks.size(), 4u);
    // The cast is to a reference, so a sink that is not a CatalogueSink throws and fails the test.
    EXPECT_EQ(dynamic_cast<CatalogueSink&>(*sinks[0]).kind(), SinkKind::EventAnalytics);
    EXPECT_EQ(dynamic_cast<CatalogueSink&>(*sinks[1]).kind(), SinkKind::Attribution);
    EXPECT_EQ(dynamic_cast<CatalogueSink&>(*sinks[2]).kind(), SinkKind::GeneralAnalytics);
    EXPECT_EQ(dynamic_cast<CatalogueSink&>(*sinks[3]).kind(), SinkKind::ServerStatistics);
    for (const auto& sink : lines)
        EXPECT_TRUE(sink.empty()); // the recording sinks were replaced before any event

    Facade().AnalyseManagers.clear();
    Facade().StartGuide(1); // no sink: dropped without a trace
}

TEST_F(StatisticsManagerTest, TheLoadingStagesLoginStepsReachTheSinks)
{
    AddSinks();
    // The loading stages see only this small interface. The event name is the method's name
    // without "GameStep_", and the text passed in becomes the duration.
    ServiceSlot<ILoginStepAnalytics>::Get()->GameStep_login_finish_map("1200");
    EXPECT_EQ(lines[3], std::vector<std::string> { "login_finish_map duration=1200" });
}

} // namespace

namespace {

using namespace MatchCore::Statistics;

// A win is reported before the saved row has its new stars, so they must be worked out from the
// score.
TEST_F(StatisticsManagerTest, AWinReportsTheStarsItsScoreEarnsBeforeTheReplySavesThem)
{
    auto& levels = GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelDataSet>();
    GameDataModule::LevelData row;
    row.id = 7;
    // A score of 5200 reaches 1000 and 3000 but not 6000, which makes two stars.
    row.starNeedScoreList = { 1000, 3000, 6000 };
    levels.LevelDataList.push_back(row);
    // Called after the row has been added, as at the end of a normal load, so that the data set
    // can take the new row into account.
    levels.OnLoadFinished();
    // The saved row still holds one star, its last number, so the stars earned now and the stars
    // saved can be told apart.
    PersistantData::levelDataDict()[7] = { 7, 0, 0, 1, 1 };
    AddSinks();
    Facade().EnterLevel(7, 107, {});
    Facade().ExitLevel(7, 107, LevelEndType::Success, 2, {}, 5200);
    // The same score, but the level is lost: the score earns nothing and the saved single star is
    // reported.
    Facade().ExitLevel(7, 107, LevelEndType::Fail, 0, {}, 5200);
    // One start and two exits, so index 1 is the win and index 2 the loss. The count is asserted
    // first because the checks below index into the list.
    ASSERT_EQ(lines[0].size(), 3u);
    // The space after the digit keeps a longer number that begins with 2 from matching.
    EXPECT_NE(lines[0][1].find("level_star=2 "), std::string::npos) << lines[0][1];
    EXPECT_NE(lines[0][2].find("level_star=1 "), std::string::npos) << lines[0][2];
}

} // namespace

namespace {

TEST_F(StatisticsManagerTest, TheLoginHandlersRegisterAndLoginReachTheSinksThroughTheFrame)
{
    AddSinks();
    IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get();
    // The interface takes the login type as a plain number, hence the casts; the sinks must still
    // receive the name "MachineCode".
    analytics->Register(static_cast<int>(LoginType::MachineCode), "80");
    analytics->Login(static_cast<int>(LoginType::MachineCode), "90");
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0], "register registerType=MachineCode duration=80 userid=u1");
    // Without saved levels the login reports level 1. Only the start of the line is compared,
    // since the currencies that follow are not set up in this test.
    EXPECT_TRUE(lines[0][1].starts_with("login lev=1 ")) << lines[0][1];
}

} // namespace

namespace {

// Starts the real sinks and searches all that they wrote for the player's identity. The device's
// machine code must appear nowhere, and the pseudonym derived from it must be the id that was set.
TEST_F(StatisticsManagerTest, TheOutsideServicesKnowThePlayerByAPseudonymNeverByTheLoginKey)
{
    ServiceSlot<IAnalyticsServices>::Get()->InitStatistics();
    // The services write some of their records only after a few frames, so the files are read
    // after that.
    StepFrames(3);
    const std::string machineCode = SDKManager::DeviceIdentity();
    const std::string pseudonym = AnalyticsIdentity::Of(machineCode);
    EXPECT_EQ(pseudonym.size(), 32u);
    EXPECT_NE(pseudonym, machineCode);
    std::string records;
    // Joins the .jsonl files found directly in the data directory, so a service that writes such a
    // file there is covered without being named. Other files, such as configuration, are not
    // searched.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        if (entry.path().extension() == ".jsonl")
            records += Engine::Files::ReadText(entry.path()).value_or("");
    // A plain text match, so it relies on userId following the operation directly in the written
    // record, with no space between them.
    EXPECT_NE(records.find("\"setUserId\",\"userId\":\"" + pseudonym + "\""), std::string::npos) << records;
    // Searches the joined text of the files, not just the user-id field, so the code would also be
    // noticed inside an event's values.
    EXPECT_EQ(records.find(machineCode), std::string::npos);
}

} // namespace

namespace {

// A level scene that does nothing.
class QuietLevelScene final : public BaseSceneController {
public:
    QuietLevelScene()
        : BaseSceneController("GameScene")
    {
    }
    // The scene kind is what marks the player as being inside a level.
    SceneEnum GetSceneEnum() const override { return SceneEnum::GameScene; }
};

// Ad events ask the current scene whether a level is running; having called EnterLevel is not
// enough. Outside a level they carry -1.
TEST_F(StatisticsManagerTest, AdEventsInALevelCarryTheLevelAndItsAssetAndOnTheMapMinusOne)
{
    AddSinks();
    // Makes the first recorded line, level_start, so the two ad clicks are at indexes 1 and 2.
    Facade().EnterLevel(12, 1012, {});
    Facade().AdClick("Net3", "InterstitialAds", "LeaveLevel"); // no level scene yet
    // No frame is stepped after this, so the new scene must count as current as soon as Load
    // returns.
    MacroSceneManager::Instance().Load(std::make_shared<QuietLevelScene>());
    Facade().AdClick("Net3", "InterstitialAds", "LeaveLevel");
    // The asset id is kept beside the level number and can be asked for separately.
    EXPECT_EQ(Facade()._curAssetIdForStatistics(), 1012);
    ASSERT_EQ(lines[3].size(), 3u);
    EXPECT_NE(lines[3][1].find("level_name=-1 "), std::string::npos) << lines[3][1];
    // In an ad event level_name holds the level number, 12, whereas level_start and level_end put
    // the asset id, 1012, under the same key.
    EXPECT_NE(lines[3][2].find("level_name=12 "), std::string::npos) << lines[3][2];
}

} // namespace
