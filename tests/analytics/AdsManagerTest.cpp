/*
 * Drives AdsManager against an ad network whose answers the tests choose, with time stepped by
 * hand. The results are read from four places: the reward and close callbacks, the loading mask
 * messages, the recorded analytics events and the network's log file. The AdsManagerTest fixture
 * starts with ads switched on and a player at level 10, and tests change constants, level or
 * network behaviour from there. AdCardTest adds a presenter whose card stays until it is tapped,
 * whereas ads in the base fixture close by themselves.
 */
#include "JsonLines.hpp"
#include "RecordingSink.hpp"

#include "analytics/AdCardPresenter.hpp"
#include "analytics/AdNetworkManager.hpp"
#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/services/AdNetwork.hpp"
#include "frame/data/GameDataManager.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Services::AdBehaviour;
using Engine::Services::AdFormat;
using Engine::Services::AdNetwork;
using MatchCore::Statistics::SinkKind;
using MatchCore::Statistics::StatisticsManager;

// The rows differ in what the tests need: 1002 opens at level 10 and has a test unit, 1003 is
// switched off although its level is only 1, 2000 is an interstitial open from level 1, and 5000
// is a banner from level 5. IDs 4242 to 4244 have to stay absent, because the tests for missing
// rows ask for them.
constexpr const char* kAdsTable = R"({"AdsDataList": [
  {"ID": 1002, "Type": 1, "UnlockLevelId": 10, "isOpen": true, "AndroidCodeID": "rewarded-1002",
   "AndroidTestCodeID": "test-rewarded", "Position": "AddLife"},
  {"ID": 1003, "Type": 1, "UnlockLevelId": 1, "isOpen": false, "AndroidCodeID": "rewarded-1003", "Position": "AddCoin"},
  {"ID": 2000, "Type": 2, "UnlockLevelId": 1, "isOpen": true, "AndroidCodeID": "interstitial-2000",
   "AndroidTestCodeID": "test-interstitial", "Position": "FailGiveUp"},
  {"ID": 5000, "Type": 5, "UnlockLevelId": 5, "isOpen": true, "AndroidCodeID": "banner-5000", "Position": "LevelBanner"}
]})";

class AdsManagerTest : public TestSupport::EngineFixture {
protected:
    // Constants, ad table and level are in place before Init runs. Level 10 is just enough for row
    // 1002, which the rewarded tests use.
    AdsManagerTest()
    {
        SetConstants(R"({"key": "isOpenAds", "valuesList": ["1"]})");
        GameDataModule::GameDataManager::CacheDataSet("AdsDataSet", kAdsTable);
        PlayerAtLevel(10);
        StatisticsManager::Instance().AnalyseManagers.push_back(
            std::make_shared<TestSupport::RecordingSink>(SinkKind::ServerStatistics, events));
        auto& bus = Engine::MessageBus::Instance();
        bus.AddListener("ShowLoadingMask", [this](const std::any&) { ++masksShown; });
        bus.AddListener("HideLoadingMask", [this](const std::any&) { ++masksHidden; });
        Ads().Init();
        StepFrames(2);
    }

    static AdsManager& Ads() { return AdsManager::Instance(); }
    // The rows replace the whole constant set, so a test that passes only "IsUseTestAds" also
    // removes "isOpenAds". The base data is then cleared and cached again to pick up the new rows.
    static void SetConstants(const std::string& rows)
    {
        GameDataModule::GameDataManager::CacheDataSet(
            "NormalConstantDataSet", R"({"NormalConstantDataList": [)" + rows + "]}");
        GameDataModule::GameDataManager::ClearBaseDatas();
        GameDataModule::GameDataManager::CacheBaseSets();
    }
    static void PlayerAtLevel(int level)
    {
        // Without the clear, going from level 10 to 9 would leave the entry for 10 on record
        // beside the new one.
        PersistantData::levelDataDict().clear();
        PersistantData::levelDataDict()[level] = { level, 0, 0, 0, 0 };
    }
    // The names of the ad analytics events sent so far, and forgets them.
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> names;
        // The name runs to the first space, so "ad_error ad_type=..." gives "ad_error". A line
        // without a space is kept whole, because find then returns npos.
        for (const std::string& line : events)
            names.push_back(line.substr(0, line.find(' ')));
        events.clear();
        return names;
    }
    void ShowRewarded()
    {
        Ads().ShowRewardedAd(
            AdsManager::GetAdsData(AdsManager::ADD_LIFE_ADS_ID), [this] { ++rewards; }, [this] { ++closes; });
    }
    void ShowInterstitial()
    {
        Ads().ShowInterstitialAd(
            AdsManager::GetAdsData(AdsManager::LEVEL_FAIL_GIVE_UP_ADS), [this] { ++closes; });
    }
    // Gives the log's records of one format as "op unit", for example "load rewarded-1002". The
    // file is read from its start each time, so the list keeps growing through a test, unlike
    // TakeEvents, which empties its own.
    std::vector<std::string> NetworkOps(const char* format) const
    {
        std::vector<std::string> ops;
        for (const auto& record : TestSupport::ReadJsonLines(dataDir() / "ad_network.jsonl"))
            if (record.value("format", "") == format)
                ops.push_back(record.value("op", "") + " " + record.value("unitId", ""));
        return ops;
    }

    std::vector<std::string> events;
    int rewards = 0;
    int closes = 0;
    int masksShown = 0;
    int masksHidden = 0;
};

TEST_F(AdsManagerTest, APlacementOpensWithItsSwitchTheGlobalSwitchAndThePlayersLevel)
{
    // Level 9 is one short of the row's UnlockLevelId and 10 meets it exactly, so the pair pins
    // the limit as inclusive.
    PlayerAtLevel(9);
    EXPECT_FALSE(Ads().CheckAdsIsUnlock(1002));
    PlayerAtLevel(10);
    EXPECT_TRUE(Ads().CheckAdsIsUnlock(1002));
    EXPECT_FALSE(Ads().CheckAdsIsUnlock(1003)); // switched off
    TestSupport::LogCapture log;
    EXPECT_FALSE(Ads().CheckAdsIsUnlock(4242));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "no row 4242" }));
    SetConstants(R"({"key": "IsUseTestAds", "valuesList": ["1"]})"); // "isOpenAds" missing
    // The player is still at level 10 and the row is still open, so only the missing global switch
    // can close the placement: no entry counts as off.
    EXPECT_FALSE(Ads().CheckAdsIsUnlock(1002));
}

TEST_F(AdsManagerTest, ARewardedAdThatFillsPaysOnceAndClosesAfterItsFullTime)
{
    ShowRewarded();
    EXPECT_EQ(masksShown, 1);
    StepSeconds(1.0);
    EXPECT_EQ(masksHidden, 1); // on screen
    EXPECT_EQ(rewards, 0);
    // Four seconds in all cover the load and the ad's full time, so the reward and the close are
    // both due by now.
    StepSeconds(3.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    StepSeconds(5.0); // past the time-out, which the answer cancelled
    EXPECT_EQ(
        TakeEvents(), (std::vector<std::string> { "ad_query", "ad_impression", "ad_impression_finish" }));
    EXPECT_EQ(NetworkOps("rewarded"),
        (std::vector<std::string> { "load rewarded-1002", "loaded rewarded-1002", "opening rewarded-1002",
            "rewardEarned rewarded-1002", "closed rewarded-1002" }));
}

TEST_F(AdsManagerTest, FullScreenAdsThatFailOrTimeOutReleaseTheirCallerWithoutAReward)
{
    struct Case {
        AdFormat format;
        AdBehaviour::Mode mode;
        const char* error;
    };
    // Each format is tried with a network that refuses and one that stays silent. The error text
    // names the case in the trace and is also looked for in the event.
    for (const Case& c : { Case { AdFormat::Rewarded, AdBehaviour::Mode::Fail, "No fill" },
             Case { AdFormat::Rewarded, AdBehaviour::Mode::NoAnswer, "RewardAdsTimeOut" },
             Case { AdFormat::Interstitial, AdBehaviour::Mode::Fail, "No fill" },
             Case { AdFormat::Interstitial, AdBehaviour::Mode::NoAnswer, "InterstitialAdsTimeOut" } }) {
        SCOPED_TRACE(c.error);
        AdNetwork::Instance().Behaviour(c.format).mode = c.mode;
        // The cases share one fixture, so counters and events start afresh for each.
        rewards = closes = masksShown = masksHidden = 0;
        events.clear();
        if (c.format == AdFormat::Rewarded)
            ShowRewarded();
        else
            ShowInterstitial();
        // Six seconds outlast both time-outs, so one wait serves the quick refusals and the silent
        // network alike.
        StepSeconds(6.0);
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(closes, 1);
        // Comparing the two counts shows that no mask is left up, however many were shown.
        EXPECT_EQ(masksHidden, masksShown);
        // Asserted rather than expected, because events[1] is read next and would be out of range
        // in a shorter list.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_NE(events[1].find("ad_error ad_type="
                      + std::string(c.format == AdFormat::Rewarded ? "RewardVideoAds" : "InterstitialAds")),
            std::string::npos);
        EXPECT_NE(events[1].find(std::string("ad_error_code=") + c.error), std::string::npos) << events[1];
        AdNetwork::Instance().Behaviour(c.format).mode = AdBehaviour::Mode::Fill;
        Ads().GetRewardAdsReward(); // a late report pays nothing
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(AdsManagerTest, AnInterstitialThatFillsRunsItsCloseActionOnceWhenClosed)
{
    ShowInterstitial();
    StepSeconds(10.0);
    EXPECT_EQ(closes, 1);
    // The ad has already closed and used up its action, so closing it again must not run the
    // action a second time.
    Ads().CloseOneAds(AdsType::InterstitialAds);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(
        TakeEvents(), (std::vector<std::string> { "ad_query", "ad_impression", "ad_impression_finish" }));
}

TEST_F(AdsManagerTest, ARewardedAdLoadedAfterItsTimeOutIsShownByTheNextRequestFromTheCache)
{
    // Seven seconds is longer than a request waits. The 8 seconds stepped below therefore pass the
    // time-out first and then the late load, which fills the cache.
    AdNetwork::Instance().Behaviour(AdFormat::Rewarded).loadSeconds = 7.f;
    ShowRewarded();
    StepSeconds(8.0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string> { "ad_query", "ad_error" }));
    ShowRewarded();
    StepSeconds(4.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 2);
    // There is no "ad_query" here, in contrast to the first request: the cached ad is shown
    // without asking the network again.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string> { "ad_impression", "ad_impression_finish" }));
}

TEST_F(AdsManagerTest, WithAdsOffOnlyTheCloseActionRuns)
{
    SetConstants(R"({"key": "isOpenAds", "valuesList": ["0"]})");
    // No frame is stepped in this test, so both close actions have to run inside the show calls
    // themselves.
    ShowRewarded();
    ShowInterstitial();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(masksShown, 0);
    EXPECT_TRUE(NetworkOps("rewarded").empty());
}

TEST_F(AdsManagerTest, AShowForAPlacementWithoutARowIsLoggedAndReleasesItsCaller)
{
    TestSupport::LogCapture log;
    Ads().ShowRewardedAd(
        AdsManager::GetAdsData(4242), [this] { ++rewards; }, [this] { ++closes; });
    Ads().ShowInterstitialAd(AdsManager::GetAdsData(4243), [this] { ++closes; });
    Ads().ShowBannerAd(AdsManager::GetAdsData(4244));
    // The rewarded and the interstitial request account for one close each; the banner call takes
    // no close action.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "no row 4242" }));
    EXPECT_TRUE(NetworkOps("banner").empty());
}

TEST_F(AdsManagerTest, TestAdsUseTheTestUnitIds)
{
    // Both keys are given because SetConstants replaces the set, and without "isOpenAds" no ad
    // would be requested.
    SetConstants(
        R"({"key": "isOpenAds", "valuesList": ["1"]}, {"key": "IsUseTestAds", "valuesList": ["1"]})");
    ShowRewarded();
    StepSeconds(1.0);
    EXPECT_EQ(NetworkOps("rewarded").front(), "load test-rewarded");
}

TEST_F(AdsManagerTest, TheBannerShowsOnlyOnceUnlockedAndAFailingOneIsRetriedWithABound)
{
    // Level 3 is below the banner's unlock level of 5, so nothing may reach the network.
    PlayerAtLevel(3);
    Ads().ShowBannerAd(AdsManager::GetAdsData(AdsManager::BANNER_ADS_ID));
    StepSeconds(1.0);
    EXPECT_TRUE(NetworkOps("banner").empty());

    PlayerAtLevel(5);
    AdNetwork::Instance().Behaviour(AdFormat::Banner).mode = AdBehaviour::Mode::Fail;
    Ads().ShowBannerAd(AdsManager::GetAdsData(AdsManager::BANNER_ADS_ID));
    StepSeconds(1.0);
    EXPECT_EQ(NetworkOps("banner").size(), 2u); // load, failedToLoad
    // The bracket adds up to 31, so this steps 62 + 40 = 102 seconds. That leaves room for five
    // waits doubling from 2 to 32 seconds, and the last 40 would expose a retry beyond the bound.
    StepSeconds(2.0 * (1 + 2 + 4 + 8 + 16) + 40.0);
    std::size_t loads = 0;
    // The space after "load" matters: it keeps "loaded" records out of the count.
    for (const std::string& op : NetworkOps("banner"))
        loads += op.starts_with("load ");
    // The first attempt plus the allowed retries.
    EXPECT_EQ(loads, 1u + AdNetworkManager::kBannerRetries);

    // With the retries used up, a new request has to start afresh and show the banner once the
    // network fills.
    AdNetwork::Instance().Behaviour(AdFormat::Banner).mode = AdBehaviour::Mode::Fill;
    Ads().ShowBannerAd(AdsManager::GetAdsData(AdsManager::BANNER_ADS_ID));
    StepSeconds(1.0);
    ASSERT_NE(AdNetwork::Instance().ShownBanner(), nullptr);
    EXPECT_EQ(AdNetwork::Instance().ShownBanner()->unitId(), "banner-5000");
}

} // namespace

namespace {

// The card a window shows: closing it before its time forfeits the reward, after it pays.
class AdCardTest : public AdsManagerTest {
protected:
    // The base constructor has already run Init by now; from here on a loaded ad is shown as a
    // card.
    AdCardTest() { AdNetwork::Instance().SetPresenter(std::make_shared<AdCardPresenter>()); }

    // Presses and releases at 91% of the width and 93% of the height of a 1080 by 1920 screen,
    // which is (982.8, 1785.6). The point has to lie on the card's close button, so moving the
    // button means changing it here.
    void TapClose()
    {
        const Engine::Vector2 at { 0.91f * 1080.f, 0.93f * 1920.f };
        Engine::PointerInput::Instance().Inject(
            { Engine::PointerEvent::Kind::Press, at, Engine::PointerInput::kPrimary });
        Engine::PointerInput::Instance().Inject(
            { Engine::PointerEvent::Kind::Release, at, Engine::PointerInput::kPrimary });
        StepFrames(2);
    }
};

TEST_F(AdCardTest, TheCardPaysARewardedAdOnlyWhenClosedAfterItsFullTime)
{
    ShowRewarded();
    // After one second the card is up but its time is not over, so the tap below closes it without
    // a reward. The close action still runs.
    StepSeconds(1.0);
    ASSERT_TRUE(AdCardPresenter::View().IsShowingCard());
    TapClose();
    StepFrames(2);
    EXPECT_FALSE(AdCardPresenter::View().IsShowingCard());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);

    ShowRewarded();
    // Five seconds take the ad past its full time, yet the card stays up; the tap then brings the
    // reward and the second close.
    StepSeconds(5.0);
    EXPECT_TRUE(AdCardPresenter::View().IsShowingCard()); // waits for the player
    TapClose();
    StepFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 2);
}

TEST_F(AdCardTest, TheBannerStripComesWithALoadedBanner)
{
    // The fixture's level 10 is above the banner's unlock level of 5, so the banner may load
    // without further setup.
    Ads().ShowBannerAd(AdsManager::GetAdsData(AdsManager::BANNER_ADS_ID));
    StepSeconds(1.0);
    EXPECT_TRUE(AdCardPresenter::View().IsShowingBanner());
}

} // namespace
