#include "LocalUITestSupport.hpp"

#include "engine/scene/SceneGraph.hpp"
#include "engine/ui/Button.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/localui/LoadingMaskManager.hpp"

#include <gtest/gtest.h>

namespace {

using Native::GameEvent;

class LoadingMaskManagerTest : public LocalUIFixture<> {
protected:
    void SetUp() override { Open(); }

    static Engine::GameObject* ErrorWindow()
    {
        return LocalUIManager::Instance().GetLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow);
    }
    static bool MaskShown()
    {
        Engine::GameObject* mask = Engine::SceneGraph::Instance().Find("UIRoot/UIWindowCanvas/LoadingMask");
        return mask && mask->transform().Find("LoadingMaskObj")->gameObject().activeSelf();
    }
    bool Logged(const char* line) const { return log.Has(Engine::LogType::Error, { line }); }

    static constexpr float kTimeOut = LoadingMaskManager::kTimeOut;
};

TEST_F(LoadingMaskManagerTest, TheTimeOutCountsFromTheLastShowAndOpensTheErrorWindow)
{
    Send(GameEvent::ShowLoadingMask);
    StepSeconds(5.0);
    Send(GameEvent::ShowLoadingMask);
    Send(GameEvent::HideLoadingMask);
    EXPECT_TRUE(Logged("ShowLoadingMask:1") && Logged("ShowLoadingMask:2") && Logged("HideLoadingMask:1"));
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(LoadingMaskManager::IsLoading());

    StepSeconds(kTimeOut - 0.1);
    EXPECT_FALSE(ErrorWindow()) << "the second show restarted the time-out";
    StepSeconds(0.2);
    ASSERT_TRUE(ErrorWindow());
    // The window's Show lowers the mask by the request it reports: the last one.
    EXPECT_TRUE(Logged("HideLoadingMask:0"));
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(LoadingMaskManager::IsLoading());
}

TEST_F(LoadingMaskManagerTest, ASurplusHideKeepsTheCountAtZero)
{
    Send(GameEvent::HideLoadingMask);
    EXPECT_FALSE(MaskShown());
    Send(GameEvent::ShowLoadingMask);
    EXPECT_TRUE(Logged("ShowLoadingMask:1"));
    EXPECT_TRUE(MaskShown());
    Send(GameEvent::HideLoadingMask);
    EXPECT_FALSE(MaskShown());
    StepSeconds(kTimeOut + 1.0);
    EXPECT_FALSE(ErrorWindow()) << "the last hide stopped the time-out";
}

TEST_F(LoadingMaskManagerTest, WithRequestsStillOpenTheMaskStaysBehindTheWindowAndTimesOutAgain)
{
    Send(GameEvent::ShowLoadingMask);
    Send(GameEvent::ShowLoadingMask);
    StepSeconds(kTimeOut + 0.1);
    Engine::GameObject* first = ErrorWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(MaskShown()) << "one request is still open";

    StepSeconds(kTimeOut + 0.1);
    Engine::GameObject* second = ErrorWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second) << "the re-armed time-out opened a new window";
    EXPECT_FALSE(MaskShown());
    StepSeconds(kTimeOut + 1.0);
    EXPECT_EQ(ErrorWindow(), second) << "nothing is left to time out";
}

// The HTTP client waits 10 s for each of a request's three sends, then gives the request up and
// opens the error window with its retry. The mask shown for that request must not open a window of
// its own, without the retry, while a re-send is still pending.
TEST_F(LoadingMaskManagerTest, TheMaskNeverTimesOutBeforeTheHttpClientGivesUp)
{
    static_assert(LoadingMaskManager::kTimeOut > 3 * 10.f);
    Send(GameEvent::ShowLoadingMask); // the caller, just before its request goes out at t0
    StepSeconds(30.0); // re-sent at t0 + 10 s and t0 + 20 s
    EXPECT_FALSE(ErrorWindow());

    int retries = 0;
    StepFrames(1); // the watchdog's step after t0 + 30 s gives the request up
    Native::NetReqErrorArgs httpClient;
    httpClient.ContentTextKey = "NetErrorTryAgain_Content";
    httpClient.ConfirmBtnAction = [&] { ++retries; };
    LocalUIManager::Instance().ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, httpClient);
    Engine::GameObject* window = ErrorWindow();
    EXPECT_FALSE(MaskShown()) << "the window took the request's mask down";

    StepSeconds(kTimeOut);
    ASSERT_EQ(ErrorWindow(), window) << "the mask opened no window over the client's";
    auto* confirm = window->transform().Find("_Canvas/FirstAnimControl/_ConfirmButton");
    ASSERT_TRUE(confirm);
    confirm->gameObject().GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_EQ(retries, 1);
}

} // namespace
