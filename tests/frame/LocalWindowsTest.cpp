#include "LocalUITestSupport.hpp"

#include "engine/input/PointerInput.hpp"
#include "engine/ui/Button.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/localui/LocalEnforceArgs.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <gtest/gtest.h>

namespace {

using Native::GameEvent;

class LocalWindowsTest : public LocalUIFixture<> {
protected:
    void SetUp() override { Open(); }

    static Engine::GameObject* Opened(LocalUIWindows key)
    {
        return LocalUIManager::Instance().GetLocalWindow(key);
    }
    static Engine::GameObject* Part(LocalUIWindows key, std::string_view name)
    {
        Engine::GameObject* window = Opened(key);
        Engine::Transform* part = window ? TransformExt::FindTransform(window->transform(), name) : nullptr;
        return part ? &part->gameObject() : nullptr;
    }
    static std::string TextOf(LocalUIWindows key, std::string_view name)
    {
        Engine::GameObject* part = Part(key, name);
        return part ? part->GetComponent<Engine::UI::Text>()->text() : "(none)";
    }
    static void Click(LocalUIWindows key, std::string_view button)
    {
        Part(key, button)->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    }
    // A press and release on the element, through the pointer and the canvas's raycaster.
    void Tap(LocalUIWindows key, std::string_view button)
    {
        const Engine::Vector2 at = Part(key, button)->transform().position().XY();
        auto& pointer = Engine::PointerInput::Instance();
        pointer.Inject({ Engine::PointerEvent::Kind::Press, at, Engine::PointerInput::kPrimary });
        pointer.Inject({ Engine::PointerEvent::Kind::Release, at, Engine::PointerInput::kPrimary });
        StepFrames(1);
    }

    static void ShowNetError(std::function<void()> confirm, std::function<void()> close = {})
    {
        Native::NetReqErrorArgs args;
        args.ContentTextKey = "NetErrorTryAgain_Content";
        args.ConfirmBtnAction = std::move(confirm);
        args.CloseBtnAction = std::move(close);
        LocalUIManager::Instance().ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, args);
    }

    static constexpr LocalUIWindows kEnforce = LocalUIWindows::LocalEnforceWindow;
    static constexpr LocalUIWindows kNetError = LocalUIWindows::LocalEnforceNetReqErrorWindow;
};

TEST_F(LocalWindowsTest, TheEnforceWindowShowsTheUpdateOrTheBadNetworkCase)
{
    struct Case {
        bool forcedUpdate;
        const char* title;
        const char* content;
    };
    for (const Case& c : { Case { true, "Update", "Find a new version：Please go to Google Play to update" },
             Case { false, "Bad network", "Bad network" } }) {
        SCOPED_TRACE(c.title);
        LocalUIManager::Instance().ShowLocalWindow(kEnforce, LocalEnforceArgs { c.forcedUpdate, {}, {} });
        StepFrames(1); // the window starts
        EXPECT_EQ(TextOf(kEnforce, "UpdateText"), c.title);
        EXPECT_EQ(TextOf(kEnforce, "ContentText"), c.content);
        EXPECT_EQ(Part(kEnforce, "GoShopBtn")->activeSelf(), c.forcedUpdate);
        EXPECT_EQ(Part(kEnforce, "BadNetworkBtn")->activeSelf(), !c.forcedUpdate);
    }
}

TEST_F(LocalWindowsTest, AFailedVersionCheckOffersARetryAndAForcedUpdateTheStore)
{
    int retries = 0;
    int stores = 0;
    LocalUIManager::Instance().ShowLocalWindow(
        kEnforce, LocalEnforceArgs { false, [&] { ++stores; }, [&] { ++retries; } });
    StepFrames(1);
    Click(kEnforce, "BadNetworkBtn");
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "BadNetworkBtn" }));
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Opened(kEnforce)) << "the retry takes the player on";

    LocalUIManager::Instance().ShowLocalWindow(
        kEnforce, LocalEnforceArgs { true, [&] { ++stores; }, [&] { ++retries; } });
    StepFrames(1);
    Click(kEnforce, "GoShopBtn");
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "GoMarket" }));
    EXPECT_EQ(stores, 1);
    EXPECT_TRUE(Opened(kEnforce)) << "a forced update has no way on";
}

TEST_F(LocalWindowsTest, BeforeStartGameTheErrorWindowRetriesAndItsCloseButtonClosesIt)
{
    Send(GameEvent::ShowLoadingMask);
    int retries = 0;
    int closes = 0;
    int popUpsClosed = 0;
    Engine::MessageBus::Instance().AddListener(
        GameEvent::HideAllEnforceWindow, [&](const std::any&) { ++popUpsClosed; });
    ShowNetError([&] { ++retries; }, [&] { ++closes; });
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "HideLoadingMask:0" })) << "showing it lowers the mask";

    Tap(kNetError, "_ConfirmButton");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(popUpsClosed, 1);
    EXPECT_FALSE(Opened(kNetError));
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "call:AutoLogin"), trace.end())
        << "no restart before StartGame";

    ShowNetError([&] { ++retries; }, [&] { ++closes; });
    StepFrames(1);
    Tap(kNetError, "_CloseButton");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Opened(kNetError));
}

TEST_F(LocalWindowsTest, AfterStartGameTheErrorWindowRestartsTheGameWithTheLoadingWindow)
{
    LocalUIManager::Instance().HideLoadingWindow();
    GameManager::Instance().IsAllStepExcuteFinish = true;
    int retries = 0;
    ShowNetError([&] { ++retries; });
    Click(kNetError, "_ConfirmButton");
    EXPECT_EQ(retries, 0) << "the retry is not run";
    EXPECT_TRUE(WindowShown());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "call:AutoLogin"), trace.end())
        << "the restart chain ran";
    EXPECT_FALSE(Opened(kNetError));
}

TEST_F(LocalWindowsTest, ASecondRequestReplacesTheOpenWindowAndKeepsItsActions)
{
    std::vector<int> confirmed;
    ShowNetError([&] { confirmed.push_back(1); });
    Engine::GameObject* first = Opened(kNetError);
    ShowNetError([&] { confirmed.push_back(2); });
    Engine::GameObject* second = Opened(kNetError);
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->isDestroyRequested());
    StepFrames(1);
    Click(kNetError, "_ConfirmButton");
    EXPECT_EQ(confirmed, std::vector<int> { 2 });
}

TEST_F(LocalWindowsTest, HidingAWindowThatIsNotOpenChangesNothing)
{
    ShowNetError({});
    LocalUIManager::Instance().HideLocalWindow(kEnforce);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "Not Exit Window" }));
    EXPECT_TRUE(Opened(kNetError));
}

} // namespace
