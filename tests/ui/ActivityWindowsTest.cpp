#include "analytics/AnalyticsTypes.hpp"
#include "backend/ActivityManager.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/NetworkFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/EnforceShowRewardWindow.hpp"
#include "ui/EnforceSignInWindow.hpp"
#include "ui/RewardWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace HotfixModule;

namespace {

std::string ShippedTable(const std::string& name)
{
    std::ifstream file(Engine::ShippedAssetsDir() / "JsonData" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The activity pop-ups against our own service on loopback, with a registered player.
class ActivityWindowsTest : public TestSupport::NetworkFixture {
protected:
    ActivityWindowsTest()
    {
        using GameDataModule::GameDataManager;
        AtlasManager::Init();
        for (const char* table :
            { "LevelDataSet", "NormalConstantDataSet", "ConstantDataSet", "ActivityDataSet",
                "SignInGiftDataSet", "PackageDataSet", "ItemDataSet", "BuffDataSet", "AdsDataSet" })
            if (!GameDataManager::GetJsonFormatDataSet(table))
                GameDataManager::CacheDataSet(table, ShippedTable(table));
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
        Listen({ "LoginOrRegisterAck", "GetActivityDataAck", "GetUserBaseInfoAck", "ActivitySignInEventAck",
            Native::GameEvent::OnCloseShowRewardWindow, Native::GameEvent::OnCloseSignInWindow });
        LoginOrRegisterEvent::Send({ "activity-windows" });
        ASSERT_TRUE(PumpUntil([&] { return Heard("LoginOrRegisterAck") == 1; }));
        ActivityManager::Instance().SendGetActivityDataEvent();
        GetUserBaseInfoEvent::SendReq();
        ASSERT_TRUE(
            PumpUntil([&] { return Heard("GetActivityDataAck") == 1 && Heard("GetUserBaseInfoAck") == 1; }));
    }

    static Engine::Transform* Part(UIWindow* window, std::string_view name)
    {
        return window && window->transform() ? TransformExt::FindTransform(*window->transform(), name)
                                             : nullptr;
    }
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
        std::string looks;
        for (int day = 1; day <= EnforceSignInWindow::MAX_DAYS; ++day) {
            Engine::Transform* node = Part(SignIn(), "SignInNode" + std::to_string(day));
            char look = '?';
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
    ActivityManager::Instance().SigninGiftTimes = 9;
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    EXPECT_EQ(Looks(), "PPNFFFF") << "the second week, day 3";
}

TEST_F(ActivityWindowsTest, DaySevenShowsOneSlotPerIconAndAZeroAmountShowsNoNumber)
{
    GameDataModule::GameDataManager::CacheDataSet("SignInGiftDataSet", R"({"SignInGiftDataList": [
        {"id": 1, "packageId": 11, "iconList": ["icn_05"], "numList": ["0"]},
        {"id": 2, "packageId": 12, "iconList": ["Hammer", "icn_05"], "numList": ["2", "9"]}]})");
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Engine::Transform* day7 = Part(SignIn(), "Day7ItemGroup");
    ASSERT_NE(day7, nullptr);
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
    ASSERT_TRUE(ActivityManager::Instance().CanSignin);
    const int coins = PersistantData::coin();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Press(SignIn(), "_SignInBtn");
    ASSERT_TRUE(PumpUntil([&] { return Heard("ActivitySignInEventAck") == 1; }));
    EXPECT_EQ(PersistantData::coin(), coins + 50) << "day 1's package, as the server granted it";
    EXPECT_EQ(ActivityManager::Instance().SigninGiftTimes, 1);
    EXPECT_FALSE(ActivityManager::Instance().CanSignIn());
    EXPECT_EQ(Looks(), "PNFFFFF") << "the claimed day is past";
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_EQ(static_cast<EnforceShowRewardWindow*>(Reward())->PackageID(), 11);

    StepSeconds(0.6);
    Press(Reward(), "_EnterBtn");
    StepSeconds(1.0);
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseShowRewardWindow), 1);
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseSignInWindow), 1);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
}

TEST_F(ActivityWindowsTest, ARefusedSignInGrantsNothingAndClosesWithAMessage)
{
    LogIn();
    const int coins = PersistantData::coin();
    server.SetFault("activity/signin", { Service::Fault::Kind::ServerError });
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
    Press(SignIn(), "_SignInBtn");
    ASSERT_TRUE(PumpUntil([&] { return Heard("ActivitySignInEventAck") == 1; }));
    StepSeconds(1.0);
    EXPECT_EQ(PersistantData::coin(), coins);
    EXPECT_EQ(ActivityManager::Instance().SigninGiftTimes, 0);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceShowRewardWindow));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSignInWindow));
    EXPECT_EQ(Heard(Native::GameEvent::OnCloseSignInWindow), 1);
    EXPECT_FALSE(ActivityManager::Instance().CanSignIn()) << "the next check goes on to the guides";
    ASSERT_FALSE(UIManager::ToastQueue().empty());
    EXPECT_TRUE(UIManager::ToastQueue().back()->IsVisible());
}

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
    server.Release("activity/signin");
}

TEST_F(ActivityWindowsTest, TheRewardPopUpFillsTwoRowsAndReusesItsCells)
{
    GameDataModule::GameDataManager::CacheDataSet("PackageDataSet", R"({"PackageDataList": [
        {"id": 1, "coin": 10, "buffIdList": [1], "buffCountList": [1], "itemIdList": [101, 201], "itemNumList": [1, 2]},
        {"id": 2, "diamond": 1, "coin": 2, "life": 3, "star": 4, "itemIdList": [101, 201], "itemNumList": [5, 6]},
        {"id": 3, "coin": 7}]})");
    const auto rowOf = [](const std::shared_ptr<RewardWidget>& cell) {
        return cell->sceneObject()->transform().parent()->gameObject().name();
    };
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, 1);
    auto* window = static_cast<EnforceShowRewardWindow*>(Reward());
    ASSERT_EQ(window->RewardWidgets().size(), 4u);
    for (const auto& cell : window->RewardWidgets())
        EXPECT_EQ(rowOf(cell), "RewardUI1");

    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, 2);
    const auto& cells = window->RewardWidgets();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(rowOf(cells[3]), "RewardUI1");
    EXPECT_EQ(rowOf(cells[4]), "RewardUI2");
    EXPECT_EQ(rowOf(cells[5]), "RewardUI2");

    const auto* first = cells[0].get();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, 3);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0].get(), first);
    EXPECT_TRUE(cells[0]->IsVisible());
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_FALSE(cells[i]->IsVisible()) << i;
    EXPECT_EQ(TextOf(cells[0]->transform(), "RewardText"), "7");
}

} // namespace
