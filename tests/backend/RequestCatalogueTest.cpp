/*
 * Sends each request family through the real HTTP client to a loopback recorder and checks what
 * arrived there and which acknowledgement came back. The recorder gives the same successful reply
 * to GET and POST on any path and notes each request in a list that its handlers and the test
 * share under a mutex. A test first chooses the recorder as the game server, then sends, then
 * pumps frames until the request and its acknowledgement have shown up. The version request needs
 * no chosen server: it goes to the address set in the constructor.
 */
#include "NetworkFixture.hpp"
#include "backend/AccountBindingEvents.hpp"
#include "backend/ActivityEvents.hpp"
#include "backend/AddStatisticsEvent.hpp"
#include "backend/ChangeLevelStarEvent.hpp"
#include "backend/CostBaseResourceEvent.hpp"
#include "backend/FinishLevelEvent.hpp"
#include "backend/GetActivityDataEvent.hpp"
#include "backend/GetUserAdsInfoEvent.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/GetUserBuffInfoEvent.hpp"
#include "backend/GetUserGuideInfoEvent.hpp"
#include "backend/GetUserInfoEvent.hpp"
#include "backend/GetUserItemInfoEvent.hpp"
#include "backend/GetUserLevelInfoEvent.hpp"
#include "backend/GetUserRewardsInfoEvent.hpp"
#include "backend/GetVersionInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/ResourceEvents.hpp"
#include "backend/StartLevelEvent.hpp"
#include "backend/StopBuffEvent.hpp"
#include "engine/net/QueryString.hpp"
#include "frame/startup/GameManager.hpp"
#include "support/LogCapture.hpp"
#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <mutex>

namespace {

// What a loopback server saw of one request.
struct Seen {
    std::string method;
    std::string target; // path and query as sent
    std::string contentType;
    std::string requestId;
};

class RequestCatalogueTest : public TestSupport::NetworkFixture {
protected:
    RequestCatalogueTest()
        : recorder([this](httplib::Server& s) {
            // One body has to satisfy all the families, so it carries fields that particular
            // handlers read, such as the level block from which ChangeLevelStarAck takes its
            // stars.
            auto record = [this](const httplib::Request& req, httplib::Response& res) {
                // Handlers run on the server's own threads while the test reads the list, so each
                // access takes the lock.
                std::lock_guard lock(mutex);
                // The target is the raw request line's path and query, so percent escapes and
                // double slashes stay visible. A header that was not sent is recorded as empty
                // text.
                seen.push_back({ req.method, req.target, req.get_header_value("Content-Type"),
                    req.get_header_value(HttpManager::kRequestIdHeader) });
                res.set_content(
                    R"({"code": 200, "message": "", "data": {"userId": "u1", "level": {"levelId": 1, "levelStar": 3}}})",
                    "application/json");
            };
            // The pattern matches any path, so a wrong one is recorded and shows up in the
            // comparison instead of ending as a 404.
            s.Get(".*", record);
            s.Post(".*", record);
        })
    {
        // Replaces the address set by the base fixture, so version requests reach the recorder
        // too.
        GameServerSettings::UseNetwork(recorder.Url("/brightnest/admin/getGameVersion"));
        PersistantData::userId() = "u1";
    }

    // Returns a copy taken under the lock, so callers can look through it while further requests
    // come in.
    std::vector<Seen> Seen_()
    {
        std::lock_guard lock(mutex);
        return seen;
    }

    // The mutex and the list are declared before the recorder, so they exist before its handlers
    // can run and are destroyed after it.
    std::mutex mutex;
    std::vector<Seen> seen;
    TestSupport::LoopbackServer recorder;
};

TEST_F(RequestCatalogueTest, EveryFamilySendsItsMethodPathQueryAndHeadersAndHearsItsAcknowledgement)
{
    // The root ends in a slash. A family whose path begins with its own slash therefore sends two,
    // as in "//base/levels", while "base/user" gives one; the rows pin down each form exactly.
    ChooseServer(recorder.Url("/"));
    // The region depends on the machine running the test, so the expected text is computed and
    // encoded here rather than written out.
    const std::string region = Engine::QueryString::PercentEncode(GameManager::DeviceRegionName());
    struct Row {
        std::function<void()> send;
        const char* method;
        std::string target;
        const char* ack;
    };
    // The SendReq rows pass no user id; the u1 in their targets comes from PersistantData, set in
    // the constructor.
    const std::vector<Row> rows = {
        { [] { LoginOrRegisterEvent::Send({ "m1" }); }, "GET", "/auth/loginOrRegister?machineCode=m1",
            "LoginOrRegisterAck" },
        { [] { DeleteMachineCodeEvent::Send({ "m1" }); }, "GET", "/auth/deleteMachineCode?machineCode=m1",
            "DeleteMachineCodeAck" },
        { [] {
             ChangeUserIdEvent::Send({ "m1", "u2", "s1", "t1" });
         },
            "GET", "/auth/changeUserId?machineCode=m1&newUserId=u2&sdkId=s1&accessToken=t1",
            "ChangeUserIdAck" },
        { [] { GetSdkByUserIdEvent::SendReq(); }, "GET", "/auth/getSdkByUserId?userId=u1",
            "GetSdkByUserIdAck" },
        { [] { GetUserIdBySdkIdEvent::Send({ "s1" }); }, "GET", "/auth/getUserIdBySdkId?sdkId=s1",
            "GetUserIdBySdkIdAck" },
        { [] {
             SetSDKIDEvent::Send({ "s1", "u1", "fb", "t1" });
         },
            "GET", "/auth/setSdkId?sdkId=s1&userId=u1&platform=fb&accessToken=t1", "SetSDKIDAck" },
        { [] { GetUserInfoEvent::Send({ "u1" }); }, "GET", "//auth/getUserInfo?userId=u1", "GetUserInfoAck" },
        { [] { GetUserBaseInfoEvent::SendReq(); }, "GET", "/base/user?userId=u1", "GetUserBaseInfoAck" },
        { [] { GetUserLevelInfoEvent::SendReq(); }, "GET", "//base/levels?userId=u1", "GetUserLevelInfoAck" },
        { [] { GetUserItemInfoEvent::SendReq(); }, "GET", "//base/items?userId=u1", "GetUserItemInfoAck" },
        { [] { GetUserGuideInfoEvent::SendReq(); }, "GET", "//base/guides?userId=u1", "GetUserGuideInfoAck" },
        { [] { GetUserBuffInfoEvent::SendReq(); }, "GET", "//base/buffs?userId=u1", "GetUserBuffInfoAck" },
        { [] { GetUserAdsInfoEvent::SendReq(); }, "GET", "//base/ads?userId=u1", "GetUserAdsInfoAck" },
        { [] { GetUserRewardsInfoEvent::SendReq(); }, "GET", "/base/rewards?userId=u1",
            "GetUserRewardsInfoAck" },
        { [] { GetActivityDataEvent::SendReq(); }, "GET", "//activity/getActivityData?userId=u1",
            "GetActivityDataAck" },
        { [] {
             // Eight parameters are always expected in the query: the two given fill param1 and
             // param2, and param3 to param8 go out empty.
             AddStatisticsEvent::Send("e", { "a", "b" });
         },
            "GET",
            "/admin/addStatistics?ops=e&userId=u1&region=" + region
                + "&param1=a&param2=b&param3=&param4=&param5=&param6=&param7=&param8=",
            "AddStatisticsAck" },
        { [] { GetVersionInfoEvent::Send({}); }, "GET", "/brightnest/admin/getGameVersion?",
            "GetVersionInfoEventAck" },
        { [] { StartLevelEvent::SendEvent(7); }, "POST", "/base/startLevel?userId=u1&levelId=7",
            "StartLevelAck" },
        { [] { FinishLevelEvent::SendEvent(5, 10, 1200, true, 3); }, "POST",
            "//base/finishLevel?levelId=5&userId=u1&bonusCoin=10&score=1200&isWin=True&levelStar=3",
            "FinishLevelAck" },
        { [] {
             ChangeLevelStarEvent::Send({ "u1", 1, 3 });
         },
            "POST", "/base/levelStar?userId=u1&levelId=1&levelStar=3", "ChangeLevelStarAck" },
        { [] {
             // The numbers go out here as coin 1, diamond 2, life 3, star 4. The add row that
             // follows takes its arguments in another order: Send(1, 2, 3, 4) means coin 1, star
             // 2, diamond 3, life 4.
             CostBaseResourceEvent::Send({ "u1", 1, 2, 3, 4 });
         },
            "POST", "/base/costBaseResource?userId=u1&coin=1&diamond=2&life=3&star=4",
            "CostBaseResourceAck" },
        { [] { AddBaseResourceEvent::Send(1, 2, 3, 4); }, "POST",
            "/base/addBaseResource?userId=u1&life=4&star=2&diamond=3&coin=1", "AddBaseResource" },
        { [] {
             AddPackageEvent::Send({ "u1", 61 });
         },
            "POST", "/base/addPackage?userId=u1&packageId=61", "AddPackageAck" },
        { [] {
             AddRewardsEvent::Send({ "u1", 2 });
         },
            "POST", "/base/addRewards?userId=u1&rewardsId=2", "AddRewardsAck" },
        { [] {
             // Ids and counts travel as two comma-joined lists matched by position: one of item 3
             // and two of item 9. Using a single item, in the next row, sends lists of one.
             ItemAddEvent::Send({ "u1", { 3, 9 }, { 1, 2 } });
         },
            "POST", "/base/addItem?userId=u1&itemList=3,9&itemNumList=1,2", "ItemAddEventAck" },
        { [] { ItemUseEvent::Send(101, 2); }, "POST", "/base/costItem?userId=u1&itemList=101&itemNumList=2",
            "ItemUseEventAck" },
        { [] { StopBuffEvent::SendEvent(7); }, "POST", "/base/stopBuff?userId=u1&buffId=7", "StopBuffAck" },
        { [] {
             WatchAdsEvent::Send({ "u1", 1000 });
         },
            "POST", "/base/showAd?userId=u1&adsId=1000", "WatchAdsAck" },
        { [] {
             FinishGuideEvent::Send({ "u1", 3 });
         },
            "POST", "/base/finishGuide?userId=u1&guideId=3", "FinishGuideAck" },
        { [] {
             ActivitySignInEvent::Send({ "u1", 11 });
         },
            "POST", "/activity/signin?userId=u1&packageId=11", "ActivitySignInEventAck" },
        { [] {
             // A bool is written as "True" with a capital letter, as in the finishLevel row.
             ActivityPrizeWheelEventEvent::Send({ "u1", 12, true });
         },
            "POST", "//activity/prizeWheel?userId=u1&packageId=12&isWatchAds=True", "PrizeWheelEventAck" },
        { [] {
             ActivityStarGiftEvent::Send({ "u1", 13 });
         },
            "POST", "//activity/starGift?userId=u1&packageId=13", "StarGiftEventACK" },
        { [] {
             ActivityFreeGiftEvent::Send({ "u1", 14 });
         },
            "POST", "/activity/freeGift?userId=u1&packageId=14", "ActivityFreeGiftAck" },
    };
    // Guards against a row being dropped unnoticed; adding a family means adding its row and
    // raising this number.
    ASSERT_EQ(rows.size(), 33u);
    for (const Row& row : rows) {
        heard.clear();
        // Listeners from earlier rows stay registered. As the acknowledgement names are all
        // different, a late or extra one from another family would also land in heard and fail the
        // exact comparison below.
        Engine::MessageBus::Instance().AddListener(
            row.ack, [this, ack = row.ack](const std::any&) { heard.push_back(ack); });
        // The list of seen requests is not cleared between rows, so a new arrival is recognised by
        // the growth of its size.
        const std::size_t before = Seen_().size();
        row.send();
        // Waits for both the request and the acknowledgement, since they happen at different
        // moments. A timeout ends the test here, before back() could read an empty or outdated
        // list.
        ASSERT_TRUE(PumpUntil([&] { return Seen_().size() > before && !heard.empty(); })) << row.target;
        const Seen request = Seen_().back();
        EXPECT_EQ(request.method, row.method) << row.target;
        EXPECT_EQ(request.target, row.target);
        // Only a POST names a content type; for a GET the header must be absent, which reads as
        // empty text.
        EXPECT_EQ(
            request.contentType, std::string(row.method) == "POST" ? "application/json;charset=utf-8" : "")
            << row.target;
        EXPECT_EQ(request.requestId.size(), 32u) << row.target;
        EXPECT_EQ(heard, std::vector<std::string> { row.ack }) << row.target;
    }
}

TEST_F(RequestCatalogueTest, QueryValuesAreEncodedSoTheyCannotChangeWhatTheServerSees)
{
    ChooseServer(recorder.Url("/"));
    // Sent as it is, the & would start a second levelId and the # would cut off the rest of the
    // query. Encoded, they become %26 and %23, with %3D for =, %2B for + and %20 for the space, so
    // levelId=3 stays the only level.
    PersistantData::userId() = "a&levelId=9#x+y z";
    StartLevelEvent::SendEvent(3);
    ASSERT_TRUE(PumpUntil([&] { return !Seen_().empty(); }));
    EXPECT_EQ(Seen_().back().target, "/base/startLevel?userId=a%26levelId%3D9%23x%2By%20z&levelId=3");
}

TEST_F(RequestCatalogueTest, BeforeAServerIsChosenTheBindingFamiliesAndStatisticsSendNothing)
{
    TestSupport::LogCapture log;
    // No server has been chosen in this test, so the first two sends must queue nothing.
    ChangeUserIdEvent::Send({ "m1", "u2", "s1", "t1" });
    AddStatisticsEvent::Send("e", {});
    GetUserBaseInfoEvent::SendReq();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "ChangeUserIdEvent: no server is chosen" }));
    // One pending request after three sends shows that only the last was queued. Its address has
    // "None" where the server root would be, directly followed by "base/user".
    ASSERT_EQ(HttpManager::Instance().PendingRequests().size(), 1u);
    EXPECT_EQ(HttpManager::Instance().PendingRequests().front()->URL, "Nonebase/user");
}

} // namespace
