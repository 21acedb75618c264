/*
 * Checks how the splash-ad step holds up the start chain and lets it go on. Each test puts a
 * counting step behind ShowSplashAd, runs the splash step and watches the counter while simulated
 * time passes. The counter must end at one: zero means that the start is stuck, and more means
 * that the chain was continued twice.
 */
#include "frame/startup/ShowSplashAd.hpp"
#include "analytics/AdsManager.hpp"
#include "analytics/AnalyticsTypes.hpp"
#include "backend/GameVersionController.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts how often the chain goes on after the splash step.
class AfterSplash final : public StartStep {
public:
    // Counts and does not continue the chain, so it marks the chain's end.
    void Execute() override { ++runs; }
    const char* Name() const override { return "AfterSplash"; }
    int runs = 0;
};

class ShowSplashAdTest : public TestSupport::EngineFixture {
protected:
    ShowSplashAdTest()
    {
        AnalyticsTypes::Register();
        AdsManager::Instance().Init();
    }

    // Runs the step with a step after it; returns that one.
    std::shared_ptr<AfterSplash> RunStep()
    {
        auto splash = StartStep::Chain<ShowSplashAd>(nullptr);
        auto after = StartStep::Chain<AfterSplash>(splash);
        splash->Run();
        return after;
    }
    void ChooseServerType(int serverType)
    {
        GameVersionInfoCallBackArgs answer;
        GameVersionInfo version;
        version.serverType = serverType;
        answer.GameVersionInfos["1"] = version;
        // Three blank entries, so that index 2 exists when the server type is 2.
        answer.ServerInfos.resize(3);
        GameVersionController::ProcessVersionInfo(answer);
    }
};

TEST_F(ShowSplashAdTest, ASplashThatNeverAnswersHoldsTheStartAtMostItsLongestWaitAndGoesOnOnce)
{
    TestSupport::LogCapture log;
    const auto after = RunStep();
    // Stops half a second short of the limit. The next step goes half a second past it, and the
    // ten seconds after that would reveal a late second continuation.
    StepSeconds(ShowSplashAd::kLongestWaitSeconds - 0.5);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(1.0);
    EXPECT_EQ(after->runs, 1);
    StepSeconds(10.0);
    EXPECT_EQ(after->runs, 1);
    // No privacy acceptance yet: the splash was asked for a second time.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "首次登陸的trick做法2: ShowSplashAds" }));
}

TEST_F(ShowSplashAdTest, AServerOfTypeTwoWantsNoSplash)
{
    // Stores the privacy acceptance that the test above goes without.
    Engine::PlayerPrefs::Instance().SetInt("CheckPrivacy", 1);
    ChooseServerType(2);
    const auto after = RunStep();
    // No frames are stepped, so the chain must have gone on within Run itself.
    EXPECT_EQ(after->runs, 1);
}

} // namespace
