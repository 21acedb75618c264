/*
 * Drives the sign-in, reward, lives, free-coins and wheel pop-ups by pressing their buttons and
 * checks the visible nodes, the player's profile and the events heard. The base fixture prepares
 * the tables and the UI. A test that needs the service then calls LogIn, which registers a player
 * and waits for the first replies, so balances are read after it. From there a press sends a
 * request, PumpUntil waits for the reply's event, and StepSeconds moves the windows' own time
 * forward. The fixtures for lives and coins and for the wheel inherit all of this, and the
 * weighted draw is tested on its own without a window.
 */
#include "analytics/AdsManager.hpp"
#include "analytics/AnalyticsTypes.hpp"
#include "backend/ActivityManager.hpp"
#include "backend/CostBaseResourceEvent.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/NetworkFixture.hpp"
#include "backend/ResourceEvents.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedTables.hpp"
#include "ui/EnforceBuyCoinByWatchAdsWindow.hpp"
#include "ui/EnforceBuyEnergyWindow.hpp"
#include "ui/EnforceShowRewardWindow.hpp"
#include "ui/EnforceSignInWindow.hpp"
#include "ui/EnforceWheelWindow.hpp"
#include "ui/RewardWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace HotfixModule;

namespace {

using TestSupport::ShippedTable;

// The activity pop-ups against our own service on loopback, with a registered player.
class ActivityWindowsTest : public TestSupport::NetworkFixture {
protected:
    ActivityWindowsTest()
    {
        using GameDataModule::GameDataManager;
        AtlasManager::Init();
        // Tables that are already in the cache are kept; the shipped text is read just for the
        // missing ones.
        for (const char* table : { "LevelDataSet", "NormalConstantDataSet", "ConstantDataSet",
                 "ActivityDataSet", "SignInGiftDataSet", "FreeGiftDataSet", "PrizeWheelDataSet",
                 "PrizeWheelGroupDataSet", "PackageDataSet", "ItemDataSet", "BuffDataSet", "AdsDataSet" })
            if (!GameDataManager::GetJsonFormatDataSet(table))
                GameDataManager::CacheDataSet(table, ShippedTable(table));
        // Comes after the loop, once all twelve tables named there are in the cache.
        GameDataManager::CacheBaseSets();
        AnalyticsTypes::Register();
        UITypes::Register();
        UIManager::Init();
        HotfixLaunch::Start();
        HotfixRuntimeLauncher::Instance();
    }

    // Registers a player and reads the activity counters from the service.
    void LogIn()
    {
        ChooseServer(server.Root());
        // Listening starts before the first request goes out, so no reply can slip by uncounted.
        // Later counts build on this: each of these replies has been heard once, or not at all,
        // when LogIn returns.
        Listen({ "LoginOrRegisterAck", "GetActivityDataAck", "GetUserBaseInfoAck", "ActivitySignInEventAck",
            Native::GameEvent::OnCloseShowRewardWindow, Native::GameEvent::OnCloseSignInWindow });
        LoginOrRegisterEvent::Send({ "activity-windows" });
        ASSERT_TRUE(PumpUntil([&] { return Heard("LoginOrRegisterAck") == 1; }));
        ActivityManager::Instance().SendGetActivityDataEvent();
        GetUserBaseInfoEvent::SendReq();
        // Both requests are under way together and one wait covers both replies, so it does not
        // matter which comes first.
        ASSERT_TRUE(
            PumpUntil([&] { return Heard("GetActivityDataAck") == 1 && Heard("GetUserBaseInfoAck") == 1; }));
    }

    // Gives null for a missing window, a window without a transform or an unknown name, which lets
    // the helpers below work on a window that was never opened.
    static Engine::Transform* Part(UIWindow* window, std::string_view name)
    {
        return window && window->transform() ? TransformExt::FindTransform(*window->transform(), name)
                                             : nullptr;
    }
    // A missing window or node counts as not shown. An expectation of false therefore also holds
    // for a name that does not exist, so check a new name with an expectation of true somewhere as
    // well.
    static bool Shown(UIWindow* window, std::string_view name)
    {
        Engine::Transform* part = Part(window, name);
        return part && part->gameObject().activeSelf();
    }
    static std::string TextOf(Engine::Transform* root, std::string_view name)
    {
        Engine::Transform* part = root ? TransformExt::FindTransform(*root, name) : nullptr;
        const auto* text = part ? part->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The named node must carry a UIButton. A failed ASSERT leaves just this helper: the test is
    // marked as failed but goes on with its next line.
    static void Press(UIWindow* window, std::string_view name)
    {
        Engine::Transform* part = Part(window, name);
        ASSERT_NE(part, nullptr) << name;
        part->gameObject().GetComponent<UIButton>()->Press();
    }
    static UIWindow* SignIn() { return UIManager::GetEnforceWindow(EnforceWindows::EnforceSignInWindow); }
    static UIWindow* Reward() { return UIManager::GetEnforceWindow(EnforceWindows::EnforceShowRewardWindow); }

    // Which look each day node shows: 'P'ast, 'N'ow or 'F'uture.
    static std::string Looks()
    {
        // Builds one letter per day, so a whole week compares as one string: "PPNFFFF" means two
        // days claimed, the third open and four to come. A '?' marks a day whose node is missing
        // or has no active background.
        std::string looks;
        for (int day = 1; day <= EnforceSignInWindow::MAX_DAYS; ++day) {
            Engine::Transform* node = Part(SignIn(), "SignInNode" + std::to_string(day));
            char look = '?';
            // There is no early exit, so if two backgrounds were active at once the later one in
            // this list would win.
            for (auto [name, letter] :
                { std::pair { "PastBG", 'P' }, { "NowBG", 'N' }, { "FutureBG", 'F' } }) {
                Engine::Transform* part = node ? TransformExt::FindTransform(*node, name) : nullptr;
                if (part && part->gameObject().activeSelf())
                    look = letter;
            }
            looks += look;
        }
        return looks;
    }
};

// The claimed count picks the day within a week of seven. With 0 claimed, day 1 is open; with 9
// claimed, 9 - 7 = 2 days of the second week are past and day 3 is open.
TEST_F(ActivityWindowsTest, TheDayNodesShowClaimedDaysTodayAndTheDaysToCome)
{
    ActivityManager::Instance().SigninGiftTimes = 0;
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    EXPECT_EQ(Looks(), "NFFFFFF");
    EXPECT_EQ(TextOf(Part(SignIn(), "SignInNode1"), "DateText"), "Day 1");
    EXPECT_FALSE(Shown(SignIn(), "_CloseButton")) << "only a claim leaves the pop-up";

    UIManager::HideEnforceWindow(EnforceWindows::EnforceSignInWindow);
    StepSeconds(0.5);
    // The count changes while the window is hidden, so the second show has to draw the nodes
    // afresh.
    ActivityManager::Instance().SigninGiftTimes = 9;
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    EXPECT_EQ(Looks(), "PPNFFFF") << "the second week, day 3";
}

TEST_F(ActivityWindowsTest, DaySevenShowsOneSlotPerIconAndAZeroAmountShowsNoNumber)
{
    // Two rows are enough here: the first shows on day 1's node, with an amount of "0", and the
    // second fills the day 7 group with two icons.
    GameDataModule::GameDataManager::CacheDataSet("SignInGiftDataSet", R"({"SignInGiftDataList": [
        {"id": 1, "packageId": 11, "iconList": ["icn_05"], "numList": ["0"]},
        {"id": 2, "packageId": 12, "iconList": ["Hammer", "icn_05"], "numList": ["2", "9"]}]})");
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Engine::Transform* day7 = Part(SignIn(), "Day7ItemGroup");
    ASSERT_NE(day7, nullptr);
    // One digit per slot, '1' for active. Two icons on four slots give "1100", so the unused slots
    // must be switched off and not just left blank.
    std::string shown;
    for (int slot = 1; slot <= EnforceSignInWindow::kDay7Slots; ++slot)
        shown += TransformExt::FindTransform(*day7, "Day7Item" + std::to_string(slot))
                     ->gameObject()
                     .activeSelf()
            ? '1'
            : '0';
    EXPECT_EQ(shown, "1100");
    EXPECT_EQ(TextOf(TransformExt::FindTransform(*day7, "Day7Item2"), "NumText1"), "9");
    EXPECT_EQ(TextOf(Part(SignIn(), "SignInNode1"), "NumText"), "");
}

TEST_F(ActivityWindowsTest, AGrantedSignInShowsItsRewardAndClosesIntoTheMainScreensNextCheck)
{
    LogIn();
    // CanSignin is a field and CanSignIn() a method; they differ in the case of one letter, and
    // this test reads both.
    ASSERT_TRUE(ActivityManager::Instance().CanSignin);
    // Read after LogIn, because the replies to it bring the player's balance. The later check is
    // on the difference, so the starting amount does not matter.
    const int coins = PersistantData::coin();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Press(SignIn(), "_SignInBtn");
    ASSERT_TRUE(PumpUntil([&] { return Heard("ActivitySignInEventAck") == 1; }));
    EXPECT_EQ(PersistantData::coin(), coins + 50) << "day 1's package, as the server granted it";
    EXPECT_EQ(ActivityManager::Instance().SigninGiftTimes, 1);
    EXPECT_FALSE(ActivityManager::Instance().CanSignIn());
    // The sign-in window is still open under the reward and has redrawn itself: the count went
    // from 0 to 1, so day 1 is past and day 2 is next.
    EXPECT_EQ(Looks(), "PNFFFFF") << "the claimed day is past";
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_EQ(static_cast<EnforceShowRewardWindow*>(Reward())->PackageID(), 11);

    StepSeconds(0.6);
    Press(Reward(), "_EnterBtn");
    // One press on the reward pop-up ends both windows: closing it also closes the sign-in window
    // beneath. Each close event must be heard exactly once, since a second one would make its
    // listeners act twice.
    StepSeconds(1.0);
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseShowRewardWindow), 1);
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseSignInWindow), 1);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
}

TEST_F(ActivityWindowsTest, TheDoubledGiftIsClaimedOnlyAfterTheAdPaid)
{
    LogIn();
    // Needed by the tests that press an ad button; LogIn does not do it.
    AdsManager::Instance().Init();
    const int coins = PersistantData::coin();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Press(SignIn(), "_WatchAdBtn");
    EXPECT_EQ(server.RequestCount("activity/signin"), 0) << "nothing is claimed while the ad plays";
    // Lets the ad run to its end. The claim goes out after that, so the reply is waited for here
    // and not straight after the press.
    StepSeconds(5.0);
    ASSERT_TRUE(PumpUntil([&] { return Heard("ActivitySignInEventAck") == 1; }));
    EXPECT_EQ(PersistantData::coin(), coins + 100) << "day 1's doubled package";
    // Package 21 is day 1's doubled gift, where a plain claim shows package 11: 100 coins in place
    // of 50.
    EXPECT_EQ(static_cast<EnforceShowRewardWindow*>(Reward())->PackageID(), 21);
}

TEST_F(ActivityWindowsTest, ARefusedSignInGrantsNothingAndClosesWithAMessage)
{
    LogIn();
    const int coins = PersistantData::coin();
    server.SetFault("activity/signin", { Service::Fault::Kind::ServerError });
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Press(SignIn(), "_SignInBtn");
    // The event is raised for a refused claim too, so the wait ends on the failure as it does on a
    // success.
    ASSERT_TRUE(PumpUntil([&] { return Heard("ActivitySignInEventAck") == 1; }));
    StepSeconds(1.0);
    EXPECT_EQ(PersistantData::coin(), coins);
    EXPECT_EQ(ActivityManager::Instance().SigninGiftTimes, 0);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseSignInWindow), 1);
    // Nothing was claimed and the count is still 0, yet the player may not sign in again now.
    // Otherwise the main screen's check would bring the same pop-up back after every refusal.
    EXPECT_FALSE(ActivityManager::Instance().CanSignIn()) << "the next check goes on to the guides";
    // An ASSERT, because back() on an empty queue is undefined.
    ASSERT_FALSE(UIManager::ToastQueue().empty());
    EXPECT_TRUE(UIManager::ToastQueue().back()->IsVisible());
}

// The window gives up on its own once kClaimReplyWait has passed. The two steps look one second
// before that limit, when it must still be open, and one second after it, when it must be gone.
TEST_F(ActivityWindowsTest, ASignInWhoseReplyNeverComesStillLetsThePlayerGo)
{
    LogIn();
    server.SetFault("activity/signin", { Service::Fault::Kind::Hold });
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Press(SignIn(), "_SignInBtn");
    StepSeconds(EnforceSignInWindow::kClaimReplyWait - 1.0);
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    StepSeconds(2.0);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseSignInWindow), 1);
    // Lets the held request finish, so that it is not left waiting when the test ends.
    server.Release("activity/signin");
}

TEST_F(ActivityWindowsTest, TheRewardPopUpFillsTwoRowsAndReusesItsCells)
{
    // The cells per package are counted from the filled fields. Package 1 has coins, a buff and
    // two items, which makes 4; package 2 has four resources and two items, which makes 6; package
    // 3 has coins alone, which makes 1.
    GameDataModule::GameDataManager::CacheDataSet("PackageDataSet", R"({"PackageDataList": [
        {"id": 1, "coin": 10, "buffIdList": [1], "buffCountList": [1], "itemIdList": [101, 201], "itemNumList": [1, 2]},
        {"id": 2, "diamond": 1, "coin": 2, "life": 3, "star": 4, "itemIdList": [101, 201], "itemNumList": [5, 6]},
        {"id": 3, "coin": 7}]})");
    // A cell's scene object hangs directly under its row, so the parent's name tells which row it
    // was put in.
    const auto rowOf = [](const std::shared_ptr<RewardWidget>& cell) {
        return cell->sceneObject()->transform().parent()->gameObject().name();
    };
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, 1);
    auto* window = static_cast<EnforceShowRewardWindow*>(Reward());
    ASSERT_EQ(window->RewardWidgets().size(), 4u);
    for (const auto& cell : window->RewardWidgets())
        EXPECT_EQ(rowOf(cell), "RewardUI1");

    // Shown again without hiding it first: the open window has to take over the new package. A row
    // holds four cells, so index 3 is the last in the first row and indexes 4 and 5 start the
    // second.
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, 2);
    const auto& cells = window->RewardWidgets();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(rowOf(cells[3]), "RewardUI1");
    EXPECT_EQ(rowOf(cells[4]), "RewardUI2");
    EXPECT_EQ(rowOf(cells[5]), "RewardUI2");

    // The address is kept to tell a reused cell from a new one with the same content.
    const auto* first = cells[0].get();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, 3);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0].get(), first);
    EXPECT_TRUE(cells[0]->IsVisible());
    // Cells that package 3 does not need stay in the list but are hidden; without that the player
    // would still see rewards of package 2.
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_FALSE(cells[i]->IsVisible()) << i;
    EXPECT_EQ(TextOf(cells[0]->transform(), "RewardText"), "7");
}

} // namespace

namespace {

// Adds access to the lives and free-coins pop-ups. Both getters look the window up on each call,
// so no pointer is kept from one opening to the next.
class LivesAndCoinsWindowsTest : public ActivityWindowsTest {
protected:
    static UIWindow* Lives() { return UIManager::GetEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow); }
    static UIWindow* Coins()
    {
        return UIManager::GetEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow);
    }
    // Which of the lives pop-up's parts show, in a fixed order.
    static std::string LivesParts()
    {
        // Joins the names with single spaces and none at the ends, in the order of the list below.
        // Expected strings must use that order and not the order on screen.
        std::string shown;
        for (const char* part : { "_StartGameButton", "_ObtainButton", "_WatchAdsButton", "_CurLifeCountText",
                 "_HearUnlimitedImgtIcn", "_TipText1", "_TipText2", "_RemainTimeText" })
            if (Shown(Lives(), part))
                shown += std::string(shown.empty() ? "" : " ") + part;
        return shown;
    }
    // Shows the window afresh, so that it reads the lives, the level and the buffs the test has
    // just changed. The window should have been shown once before, as there is otherwise nothing
    // to hide.
    void Reopen(EnforceWindows key)
    {
        UIManager::HideEnforceWindow(key);
        StepSeconds(0.5);
        UIManager::ShowEnforceWindow(key, {});
    }
};

TEST_F(LivesAndCoinsWindowsTest, TheLivesPopUpOffersWhatTheLivesAndTheBuffAllow)
{
    // A single ad row that unlocks at level 3, so the same two lives give no ad button at level 1
    // and one at level 3.
    GameDataModule::GameDataManager::CacheDataSet("AdsDataSet",
        R"({"AdsDataList": [{"ID": 1002, "Type": 1, "UnlockLevelId": 3, "isOpen": true, "Position": "AddLife"}]})");
    struct Case {
        int life;
        int level;
        bool unlimited;
        const char* parts;
        const char* tip;
    };
    // Lives, level, unlimited buff, then the parts and the tip expected. The last row shows that
    // the buff outranks the lives: with 2 lives left the player may still start, and the heart
    // icon takes the place of the count.
    const Case cases[] = {
        { 5, 1, false, "_StartGameButton _CurLifeCountText _TipText1", "Your lives are full!" },
        { 2, 1, false, "_ObtainButton _CurLifeCountText _TipText2 _RemainTimeText", "Next life in:" },
        { 2, 3, false, "_ObtainButton _WatchAdsButton _CurLifeCountText _TipText2 _RemainTimeText",
            "Next life in:" },
        { 2, 3, true, "_StartGameButton _HearUnlimitedImgtIcn _TipText2 _RemainTimeText",
            "Unlimited lives for:" },
    };
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
    for (const Case& c : cases) {
        PersistantData::life(c.life);
        PersistantData::levelDataDict().clear();
        // The level follows from the finished ones: level 3 needs entries 1 and 2, and level 1 an
        // empty table, which is why the table is cleared first.
        for (int id = 1; id < c.level; ++id)
            PersistantData::levelDataDict()[id] = { id, 100, 0, 1, 1 };
        PersistantData::buffDict().clear();
        // The end of the buff in milliseconds, far enough ahead that it cannot run out during the
        // test.
        if (c.unlimited)
            PersistantData::buffDict()[1] = { 1, std::int64_t(4'000'000'000'000) };
        Reopen(EnforceWindows::EnforceBuyEnergyWindow);
        EXPECT_EQ(LivesParts(), c.parts) << c.life << " lives at level " << c.level;
        const char* tip = Shown(Lives(), "_TipText1") ? "_TipText1" : "_TipText2";
        EXPECT_EQ(TextOf(Lives()->transform(), tip), c.tip);
    }
    // 93909 seconds. The hours go on past 24 and do not roll over into days.
    EXPECT_EQ(EnforceBuyEnergyWindow::CountdownText((26 * 3600 + 5 * 60 + 9) * 1000LL), "26:05:09");
}

// Filling up takes two requests in a row: the coins are spent first, and the lives are added once
// that spend has been accepted. The counts of both acknowledgements include the set-up requests at
// the top of the test.
TEST_F(LivesAndCoinsWindowsTest, LivesAreFilledOnlyAfterTheServerTookTheCoins)
{
    LogIn();
    Listen({ "AddBaseResource", "CostBaseResourceAck" });
    // One after the other: each reply's user replaces the profile, so the later answer must be
    // the later state.
    AddBaseResourceEvent::Send({ PersistantData::userId(), 0, 1000, 0, 0 });
    ASSERT_TRUE(PumpUntil([&] { return Heard("AddBaseResource") == 1; }));
    CostBaseResourceEvent::Send({ PersistantData::userId(), 0, 0, 3, 0 });
    ASSERT_TRUE(PumpUntil([&] { return Heard("CostBaseResourceAck") == 1; }));
    // Three lives fewer than the cap of 5, so there is something to fill.
    ASSERT_EQ(PersistantData::life(), 2);
    const int coins = PersistantData::coin();
    // 900 is the price of a fill. With less than that the button would lead to the free-coins
    // pop-up and not to a spend.
    ASSERT_GE(coins, 900);

    UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
    // The trailing 1 limits the fault to one request, so the second press below gets through
    // without clearing anything.
    server.SetFault("base/costBaseResource", { Service::Fault::Kind::ServerError, {}, 1 });
    Press(Lives(), "_ObtainButton");
    ASSERT_TRUE(PumpUntil([&] { return Heard("CostBaseResourceAck") == 2; }));
    // The condition never comes true, so this simply pumps until its short limit. It gives a
    // wrongly sent refill time to arrive before the lives are checked.
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(PersistantData::life(), 2) << "a refused spend fills nothing";
    EXPECT_EQ(PersistantData::coin(), coins);

    StepSeconds(0.6);
    Press(Lives(), "_ObtainButton");
    // Waits for the second request's reply and not for the spend's, as the lives arrive with the
    // later one.
    ASSERT_TRUE(PumpUntil([&] { return Heard("AddBaseResource") == 2; }));
    EXPECT_EQ(PersistantData::coin(), coins - 900);
    EXPECT_EQ(PersistantData::life(), 5) << "filled up to the cap";
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceBuyEnergyWindow));

    // Too few coins: the free-coins pop-up, and nothing is sent.
    CostBaseResourceEvent::Send({ PersistantData::userId(), PersistantData::coin(), 0, 1, 0 });
    // The fourth spend: set-up, refused, accepted, and this one. It also takes a life, so the
    // pop-up again has one to fill. The request count below is still 4, which shows that the last
    // press sent nothing.
    ASSERT_TRUE(PumpUntil([&] { return Heard("CostBaseResourceAck") == 4; }));
    StepSeconds(0.6);
    Press(Lives(), "_ObtainButton");
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceBuyCoinByWatchAdsWindow));
    EXPECT_EQ(server.RequestCount("base/costBaseResource"), 4);
}

TEST_F(LivesAndCoinsWindowsTest, AnAdForCoinsIsGrantedByTheServerUpToTheDailyLimit)
{
    LogIn();
    AdsManager::Instance().Init();
    const int coins = PersistantData::coin();
    Listen({ "ActivityFreeGiftAck" });
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {});
    auto* window = static_cast<EnforceBuyCoinByWatchAdsWindow*>(Coins());
    EXPECT_EQ(window->CurrentPackageID(), 31);
    EXPECT_EQ(TextOf(Coins()->transform(), "_TipText4"), "Gifts left today: 10/10");
    Press(Coins(), "_WatchAdsButton");
    // The larger limit is there because the ad plays inside this wait, before the gift is even
    // asked for.
    ASSERT_TRUE(PumpUntil([&] { return Heard("ActivityFreeGiftAck") == 1; }, 600));
    EXPECT_EQ(PersistantData::coin(), coins + 40);
    EXPECT_EQ(ActivityManager::Instance().FreeGiftRemainingTimes, 9);
    EXPECT_TRUE(Shown(Coins(), "_ReceiveButton"));
    // The second gift, package 32, is offered with the receive button in place of the ad button.
    EXPECT_FALSE(Shown(Coins(), "_WatchAdsButton"));
    EXPECT_EQ(window->CurrentPackageID(), 32) << "the next gift";

    // Closing asks for the counters again: let that answer land before the limit is set.
    UIManager::HideEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow);
    ASSERT_TRUE(PumpUntil([&] { return Heard("GetActivityDataAck") == 2; }, 600));
    EXPECT_EQ(ActivityManager::Instance().FreeGiftRemainingTimes, 9);
    // Set by hand in place of watching nine more ads. With no gift left, neither button may show.
    ActivityManager::Instance().FreeGiftRemainingTimes = 0;
    StepSeconds(0.5);
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {});
    EXPECT_FALSE(Shown(Coins(), "_WatchAdsButton"));
    EXPECT_FALSE(Shown(Coins(), "_ReceiveButton"));
}

} // namespace

namespace {

using Element = EnforceWheelWindow::PrizeWheelElement;

// Turns plain weights into the running sums DrawSector works on: { 10, 15, 20 } becomes 10, 25,
// 45. The last element thus holds the total, and a sector of weight 0 repeats the sum before it,
// as { 0, 3, 0, 1 } becomes 0, 3, 3, 4.
std::vector<Element> Cumulative(const std::vector<int>& weights)
{
    std::vector<Element> elements;
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        elements.push_back({ static_cast<int>(i), sum += weights[i], 100 + static_cast<int>(i) });
    return elements;
}

TEST(WheelDraw, EachSectorComesUpInProportionToItsWeight)
{
    // A fixed seed, so that a run can be repeated with the same draws.
    std::mt19937 random(7);
    for (const std::vector<int>& weights : { std::vector { 1, 1 }, std::vector { 5, 5 },
             std::vector { 10, 15, 20, 10, 15, 10, 15, 5 }, std::vector { 0, 3, 0, 1 } }) {
        const auto elements = Cumulative(weights);
        std::vector<int> counts(weights.size());
        // With this many draws the standard deviation of a share is at most 0.0025, so the
        // tolerance of 0.01 is four times that. A weight of 15 in 100 should come up about 6000
        // times, give or take 400.
        constexpr int kDraws = 40000;
        for (int i = 0; i < kDraws; ++i)
            ++counts[static_cast<std::size_t>(EnforceWheelWindow::DrawSector(elements, random))];
        const double total = elements.back().Weight;
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(counts[i] / double(kDraws), weights[i] / total, 0.01) << "sector " << i;
    }
    // Starts after the valid draws, so the two errors counted are those of the two calls below.
    TestSupport::LogCapture log;
    // Neither a total of 0 nor an empty list leaves a sector to pick; both give -1 and log one
    // error.
    EXPECT_EQ(EnforceWheelWindow::DrawSector(Cumulative({ 0, 0 }), random), -1);
    EXPECT_EQ(EnforceWheelWindow::DrawSector({}, random), -1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

class WheelWindowTest : public ActivityWindowsTest {
protected:
    // The seed is set after the window is shown and before a spin is pressed, so the sectors drawn
    // are the same in each run.
    EnforceWheelWindow* OpenWheel()
    {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceWheelWindow, 1);
        auto* wheel = static_cast<EnforceWheelWindow*>(
            UIManager::GetEnforceWindow(EnforceWindows::EnforceWheelWindow));
        wheel->SetRandomSeed(11);
        return wheel;
    }
    // UTC in milliseconds, the unit of PrizewheelTimestamp.
    static std::int64_t Now() { return DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow()); }
};

TEST_F(WheelWindowTest, AGrantedSpinShowsItsSectorsRewardAndStartsTheCooldown)
{
    LogIn();
    Listen({ "PrizeWheelEventAck" });
    EnforceWheelWindow* wheel = OpenWheel();
    ASSERT_FALSE(wheel->InCooldown());
    ASSERT_EQ(wheel->Elements().size(), 8u);

    // The server refuses the first spin: no reward and no cooldown.
    server.SetFault("activity/prizeWheel", { Service::Fault::Kind::ServerError, {}, 1 });
    Press(wheel, "_SpinButton");
    ASSERT_TRUE(wheel->IsSpinning());
    // The wheel has to refuse this while it turns, since the reward is shown after the spin has
    // ended.
    wheel->CloseSelfWindow();
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceWheelWindow))
        << "no closing mid-spin";
    StepSeconds(EnforceWheelWindow::kSpinSeconds);
    ASSERT_TRUE(PumpUntil([&] { return Heard("PrizeWheelEventAck") == 1; }));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_FALSE(wheel->InCooldown());
    EXPECT_EQ(ActivityManager::Instance().PrizewheelTimes, 0);
    EXPECT_TRUE(Shown(wheel, "_SpinButton"));

    const float previous = wheel->FinalAngle();
    // The next spin starts where the last one stopped, less the full turns, so the wheel does not
    // jump. fmod keeps the sign: -1665 becomes -225.
    EXPECT_FLOAT_EQ(wheel->StartAngle(), std::fmod(previous, 360.f));
    const int coins = PersistantData::coin();
    StepSeconds(0.6);
    Press(wheel, "_SpinButton");
    StepSeconds(EnforceWheelWindow::kSpinSeconds);
    ASSERT_TRUE(PumpUntil([&] { return Heard("PrizeWheelEventAck") == 2; }));
    const int package = wheel->ResultPackageID();
    // Finds the sector by its package, because the window reports the package and not the index.
    // The loop has no end check: it relies on the package being one of the eight elements.
    int sector = 0;
    while (wheel->Elements()[static_cast<std::size_t>(sector)].PackageID != package)
        ++sector;
    // Eight sectors of 45 degrees, after five full turns backwards (5 * 360 = 1800). Sector 3 ends
    // at 135 - 1800 = -1665. The angle is absolute and does not depend on where the first spin
    // stopped.
    EXPECT_FLOAT_EQ(wheel->FinalAngle(), 45.f * sector - 1800.f);
    EXPECT_FLOAT_EQ(Part(wheel, "_wheelReward")->localRotation(), wheel->FinalAngle());
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_EQ(static_cast<EnforceShowRewardWindow*>(Reward())->PackageID(), package);
    // Not every prize needs to hold coins, so the balance may stay the same but must not drop.
    EXPECT_GE(PersistantData::coin(), coins);
    EXPECT_EQ(ActivityManager::Instance().PrizewheelTimes, 1);
    EXPECT_TRUE(wheel->InCooldown());
    EXPECT_FALSE(Shown(wheel, "_SpinButton")) << "two ads are allowed in this cooldown";
    EXPECT_TRUE(Shown(wheel, "_WatchAdsButton"));
}

TEST_F(WheelWindowTest, TheCooldownCountsDownFromTheServersStampInHoursMinutesAndSeconds)
{
    // Four free spins used: the fourth cooldown is 14400 s; 3725.4 s of it are left.
    auto& activities = ActivityManager::Instance();
    activities.PrizewheelTimes = 4;
    // Puts the spin 10674.6 s into the past. The extra 0.4 s gives the clock room to move on while
    // the window opens: anything from 3725.0 up to 3725.4 s left still reads 01:02:05.
    activities.PrizewheelTimestamp = Now() - std::int64_t((14400 - 3725.4) * 1000);
    // Three ads already watched use up the allowance, so the spin button comes back as a place for
    // the countdown, and pressing it does nothing.
    Engine::PlayerPrefs::Instance().SetInt(EnforceWheelWindow::kWatchAdNumKey, 3);
    EnforceWheelWindow* wheel = OpenWheel();
    EXPECT_TRUE(wheel->InCooldown());
    StepFrames(1);
    EXPECT_EQ(TextOf(wheel->transform(), "_Text"), "01:02:05");
    EXPECT_TRUE(Shown(wheel, "_SpinButton")) << "no ad left: the countdown shows";
    Press(wheel, "_SpinButton");
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(EnforceWheelWindow::CooldownText(26 * 3600 + 61), "26:01:01");
}

TEST_F(WheelWindowTest, AnExtraSpinEarnedByAnAdSurvivesReopeningTheWheel)
{
    auto& activities = ActivityManager::Instance();
    activities.PrizewheelTimes = 1;
    // A spin 100 seconds ago leaves the wheel in its cooldown, so the spin at the end can come
    // from the ad alone.
    activities.PrizewheelTimestamp = Now() - 100 * 1000;
    AdsManager::Instance().Init();
    EnforceWheelWindow* wheel = OpenWheel();
    ASSERT_TRUE(Shown(wheel, "_WatchAdsButton"));
    Press(wheel, "_WatchAdsButton");
    StepSeconds(5.0);
    EXPECT_TRUE(Shown(wheel, "_SpinButton"));
    // The earned spin is stored in the preferences and not just in the window, which is how the
    // second opening still knows of it.
    EXPECT_EQ(Engine::PlayerPrefs::Instance().GetInt(EnforceWheelWindow::kExtraTimeKey), 1);
    UIManager::HideEnforceWindow(EnforceWindows::EnforceWheelWindow);
    StepSeconds(0.5);
    wheel = OpenWheel();
    EXPECT_TRUE(Shown(wheel, "_SpinButton"));
    EXPECT_FALSE(Shown(wheel, "_WatchAdsButton"));
    Press(wheel, "_SpinButton");
    EXPECT_TRUE(wheel->IsSpinning());
}

} // namespace
