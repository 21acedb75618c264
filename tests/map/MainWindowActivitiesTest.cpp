/*
 * Checks the main screen's activity column: the star gift counter, the order and visibility of the
 * buttons, the grant of a gift by the service and the pop-ups the buttons open. A test loads its
 * tables first, then sets the wins and the next gift's id, and opens the window last, since the
 * window draws from that shared state. Tests that change the state later must show the window
 * again. The grant test also logs in, and pumps until each acknowledgement has been counted before
 * it checks the result.
 */
#include "backend/ActivityManager.hpp"
#include "backend/ChangeLevelStarEvent.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/NetworkFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/InterfaceServices.hpp"
#include "map/MainWindow.hpp"
#include "support/ShippedTables.hpp"
#include "support/WindowParts.hpp"
#include "ui/EnforceShowRewardWindow.hpp"
#include "ui/EnforceWheelWindow.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;

namespace {

using TestSupport::Part;
using TestSupport::ShippedTable;
using TestSupport::TextOf;

// The main screen's activity column over the shipped map, against our own service.
class MainWindowActivitiesTest : public TestSupport::NetworkFixture {
protected:
    // The window manager is started through the hotfix adapter, by class and method name, and
    // OpenMain also goes through the adapter. These tests therefore cover that route as well as
    // the direct calls.
    MainWindowActivitiesTest()
    {
        AtlasManager::Init();
        InterfaceServices::Register();
        HotfixAdapter::CallHotfixFunc("HotfixModule.UIManager", "Init");
    }

    // The two constant sets are loaded on every call, while a set named in `names` is skipped if
    // it is cached already, so a test's own version is not overwritten. CacheBaseSets comes last,
    // once all of them are present.
    static void Tables(std::initializer_list<const char*> names)
    {
        for (const char* name : { "NormalConstantDataSet", "ConstantDataSet" })
            GameDataModule::GameDataManager::CacheDataSet(name, ShippedTable(name));
        for (const char* name : names)
            if (!GameDataModule::GameDataManager::GetJsonFormatDataSet(name))
                GameDataModule::GameDataManager::CacheDataSet(name, ShippedTable(name));
        GameDataModule::GameDataManager::CacheBaseSets();
    }
    // Thresholds are running totals: gift 1 needs 10 stars, and gift 2 needs 25, which is 15 more.
    static void StarGifts()
    {
        GameDataModule::GameDataManager::CacheDataSet("StarGiftDataSet", R"({"StarGiftDataList": [
            {"id": 1, "starNum": 10, "packageId": 51, "iconName": "MatchCoreAtlas_Core-ItemIcon_Chest1"},
            {"id": 2, "starNum": 25, "packageId": 52, "iconName": "MatchCoreAtlas_Core-ItemIcon_Chest2"}]})");
    }
    // Levels 1.. with these stars, all won.
    static void Stars(std::initializer_list<int> stars)
    {
        // Cleared first, as a shorter list would otherwise leave wins from an earlier call. Ids
        // run from 1 without gaps, so the current level is the number of stars entries plus one.
        PersistantData::levelDataDict().clear();
        int id = 0;
        for (int star : stars) {
            ++id;
            PersistantData::levelDataDict()[id] = { id, 100, 0, 1, star };
        }
    }
    MainWindow* OpenMain()
    {
        HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::MainWindow), {});
        StepFrames(2);
        return static_cast<MainWindow*>(UIManager::GetUIWindow(UIWindows::MainWindow));
    }
    static float Fill(UIWindow* window)
    {
        return Part(window, "_Bar")->GetComponent<Engine::UI::Image>()->fillAmount();
    }
    // The server is chosen and the listeners are attached before the first request, so no
    // acknowledgement goes uncounted. Login has to complete before the user data is requested. The
    // helper returns void because ASSERT_TRUE needs that.
    void LogIn()
    {
        ChooseServer(server.Root());
        Listen({ "LoginOrRegisterAck", "GetUserBaseInfoAck", "ChangeLevelStarAck", "StarGiftEventACK" });
        LoginOrRegisterEvent::Send({ "main-window-activities" });
        ASSERT_TRUE(PumpUntil([&] { return Heard("LoginOrRegisterAck") == 1; }));
        GetUserBaseInfoEvent::SendReq();
        ASSERT_TRUE(PumpUntil([&] { return Heard("GetUserBaseInfoAck") == 1; }));
    }
};

// The counter shows stars beyond the previous threshold. Six levels with 3 stars make 18, and for
// gift 2 that is 18 - 10 = 8 of 25 - 10 = 15. Eight levels with 3 and one with 1 make exactly 25,
// which already counts as reached. Gift 1 has no predecessor and counts from zero.
TEST_F(MainWindowActivitiesTest, TheStarGiftCountsFromThePreviousGiftsThreshold)
{
    Tables({ "LevelDataSet", "ActivityDataSet" });
    StarGifts();
    struct Case {
        int giftId;
        std::vector<int> stars;
        std::string text;
        float fill;
        bool tip;
    };
    const Case cases[] = {
        { 2, { 3, 3, 3, 3, 3, 3 }, "8/15", 8.f / 15.f, false },
        { 2, { 3, 3, 3, 3, 3, 3, 3, 3, 1 }, "Open!", 1.f, true },
        { 1, {}, "0/10", 0.f, false },
    };
    MainWindow* main = OpenMain();
    ASSERT_NE(main, nullptr);
    for (const Case& c : cases) {
        ActivityManager::Instance().StarGiftTimes = c.giftId;
        PersistantData::levelDataDict().clear();
        int id = 0;
        for (int star : c.stars) {
            ++id;
            PersistantData::levelDataDict()[id] = { id, 100, 0, 1, star };
        }
        // Leaving for LevelWindow and coming back makes the open window take up the changed gift
        // id and stars.
        UIManager::ShowWindow(UIWindows::LevelWindow, {});
        UIManager::ShowWindow(UIWindows::MainWindow, {});
        EXPECT_EQ(TextOf(main, "_Text"), c.text) << c.giftId;
        EXPECT_FLOAT_EQ(Fill(main), c.fill) << c.text;
        EXPECT_EQ(Part(main, "IconNew")->activeSelf(), c.tip) << c.text;
        EXPECT_EQ(Part(main, "guangxian")->activeSelf(), c.tip) << c.text;
    }
}

// A higher priority comes first and gets the lower sibling index. Row 3 is open and unlocked but
// absent from both expected lists, because the sign-in has no place in this column.
TEST_F(MainWindowActivitiesTest, TheColumnFollowsPriorityAndShowsOnlyOpenUnlockedActivities)
{
    Tables({ "LevelDataSet" });
    GameDataModule::GameDataManager::CacheDataSet("ActivityDataSet", R"({"ActivityDataList": [
        {"id": 1, "activityType": 1, "priority": 3, "isOpen": true, "unlockLevel": 1, "activityArg": "1"},
        {"id": 2, "activityType": 2, "priority": 2, "isOpen": true, "unlockLevel": 3},
        {"id": 3, "activityType": 3, "priority": 1, "isOpen": true, "unlockLevel": 1},
        {"id": 4, "activityType": 4, "priority": 0, "isOpen": true, "unlockLevel": 1}]})");
    // One won level makes 2 the current level, short of the free gift's 3. Adding a second win
    // below reaches 3, and the gift slips in between its neighbours by priority.
    Stars({ 3 });
    MainWindow* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(
        main->AllShowActivityTypeList(), (std::vector { ActivityType::StartGift, ActivityType::PrizeWheel }))
        << "the free gift waits for level 3";
    EXPECT_LT(Part(main, "ButtonStarGiftP")->transform().GetSiblingIndex(),
        Part(main, "ButtonWheelP")->transform().GetSiblingIndex());
    EXPECT_FALSE(Part(main, "ButtonFreeGiftP")->activeSelf());

    Stars({ 3, 3 });
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    EXPECT_EQ(main->AllShowActivityTypeList(),
        (std::vector { ActivityType::StartGift, ActivityType::FreeGift, ActivityType::PrizeWheel }));
}

TEST_F(MainWindowActivitiesTest, AStarGiftIsShownOnlyOnceTheServerGrantedIt)
{
    Tables({ "LevelDataSet", "ActivityDataSet", "PackageDataSet", "ItemDataSet", "BuffDataSet" });
    StarGifts();
    LogIn();
    // Stars the server knows of.
    for (int level = 1; level <= 4; ++level)
        ChangeLevelStarEvent::Send({ PersistantData::userId(), level, 3 });
    // The service decides on the gift from its own star count, so all four results must be
    // acknowledged before the press. They add up to 4 * 3 = 12 stars, enough for the 10 of gift 1.
    ASSERT_TRUE(PumpUntil([&] { return Heard("ChangeLevelStarAck") == 4; }));
    ActivityManager::Instance().StarGiftTimes = 1;
    MainWindow* main = OpenMain();
    ASSERT_EQ(TextOf(main, "_Text"), "Open!");
    const int coins = PersistantData::coin();

    // The server refuses first: nothing is granted and the gift stays.
    server.SetFault("activity/starGift", { Service::Fault::Kind::ServerError, {}, 1 });
    // The injected fault is spent on this request, so the later press gets through. An
    // acknowledgement is heard for a refusal too, so its arrival alone does not mean that anything
    // was granted.
    main->StarGiftBtn()->Press();
    ASSERT_TRUE(PumpUntil([&] { return Heard("StarGiftEventACK") == 1; }));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_EQ(ActivityManager::Instance().StarGiftTimes, 1);
    EXPECT_EQ(TextOf(main, "_Text"), "Open!");

    StepSeconds(0.6);
    main->StarGiftBtn()->Press();
    ASSERT_TRUE(PumpUntil([&] { return Heard("StarGiftEventACK") == 2; }));
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_EQ(static_cast<EnforceShowRewardWindow*>(
                  UIManager::GetEnforceWindow(EnforceWindows::EnforceShowRewardWindow))
                  ->PackageID(),
        51);
    // Package 51 brings 100 coins. The gift id advances to 2 along with it, and the counter
    // restarts at 12 - 10 = 2 of 15.
    EXPECT_EQ(PersistantData::coin(), coins + 100);
    EXPECT_EQ(ActivityManager::Instance().StarGiftTimes, 2);
    EXPECT_EQ(TextOf(main, "_Text"), "2/15") << "the next gift, from the first one's 10 stars";
}

// With 1 star of the 10 needed, the same button sends the player to play on instead of asking for
// the gift, so this test needs no login.
TEST_F(MainWindowActivitiesTest, TooFewStarsOpenTheCurrentLevelsPreparePopUp)
{
    Tables({ "LevelDataSet", "ActivityDataSet" });
    StarGifts();
    Stars({ 1 });
    ActivityManager::Instance().StarGiftTimes = 1;
    MainWindow* main = OpenMain();
    main->StarGiftBtn()->Press();
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow));
}

} // namespace

namespace {

TEST_F(MainWindowActivitiesTest, TheColumnsButtonsAndTheSettingsButtonOpenTheirPopUps)
{
    Tables({ "LevelDataSet", "ActivityDataSet", "PrizeWheelDataSet", "PrizeWheelGroupDataSet",
        "FreeGiftDataSet", "PackageDataSet" });
    // Four wins put the player on level 5 before the window opens, because the column decides by
    // level which buttons to offer.
    PersistantData::levelDataDict().clear();
    for (int id = 1; id < 5; ++id)
        PersistantData::levelDataDict()[id] = { id, 100, 0, 1, 1 };
    MainWindow* main = OpenMain();
    ASSERT_NE(main->WheelBtn(), nullptr);
    main->WheelBtn()->Press();
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceWheelWindow));
    EXPECT_EQ(
        static_cast<EnforceWheelWindow*>(UIManager::GetEnforceWindow(EnforceWindows::EnforceWheelWindow))
            ->Elements()
            .size(),
        8u)
        << "the activity row's group 1";
    // The wheel pop-up is still open here. Press acts on the button directly, so the pop-ups can
    // be opened one after another without closing the last.
    main->FreeBtn()->Press();
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceBuyCoinByWatchAdsWindow));
    Part(main, "_ConfigButton")->GetComponent<UIButton>()->Press();
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSettingWindow));
}

} // namespace
