#include "engine/loop/MainLoop.hpp"
#include "engine/core/FrameHooks.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class MainLoopTest : public TestSupport::EngineFixture {
protected:
    Engine::MainLoop& loop = Engine::MainLoop::Instance();
    Engine::FrameHooks& hooks = Engine::FrameHooks::Instance();
    Engine::Time& time = Engine::Time::Instance();

    std::vector<int> StepsPerFrame(int frames, float frameSeconds)
    {
        std::vector<int> steps;
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame(frameSeconds);
            steps.push_back(loop.FixedStepsLastFrame());
        }
        return steps;
    }
};

} // namespace

TEST_F(MainLoopTest, FixedStepsComeFromTheScaledTimeAccumulator)
{
    int fixedHooks = 0;
    hooks.Add(Engine::FramePhase::FixedUpdate, 0, [&] {
        ++fixedHooks;
        EXPECT_TRUE(time.InFixedStep());
        EXPECT_FLOAT_EQ(time.DeltaTime(), Engine::Time::kFixedDeltaTime);
    });
    EXPECT_EQ(StepsPerFrame(4, 0.05f), (std::vector<int> { 2, 3, 2, 3 }));
    EXPECT_EQ(fixedHooks, 10);
    EXPECT_FALSE(time.InFixedStep());

    time.SetTimeScale(2.f);
    EXPECT_EQ(StepsPerFrame(4, 0.05f), (std::vector<int> { 5, 5, 5, 5 }));
    time.SetTimeScale(0.f);
    EXPECT_EQ(StepsPerFrame(2, 0.05f), (std::vector<int> { 0, 0 }));
    time.SetTimeScale(1.f);
    // Many short frames: one step every other frame, and none lost over a long run.
    EXPECT_EQ(StepsPerFrame(4, 0.01f), (std::vector<int> { 0, 1, 0, 1 }));
    const auto longRun = StepsPerFrame(3000, 1.f / 60.f);
    EXPECT_EQ(std::accumulate(longRun.begin(), longRun.end(), 0), 2500);
}

TEST_F(MainLoopTest, PhasesRunInOrderAfterComponents)
{
    std::vector<std::string> order;
    struct Probe : Engine::Component {
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("component FixedUpdate"); }
        void Update() override { order->push_back("component Update"); }
        void LateUpdate() override { order->push_back("component LateUpdate"); }
    };
    Engine::SceneGraph::Instance().CreateGameObject("probe")->AddComponent<Probe>()->order = &order;
    const std::pair<Engine::FramePhase, const char*> phases[] = {
        { Engine::FramePhase::EndOfFrame, "EndOfFrame" },
        { Engine::FramePhase::Render, "Render" },
        { Engine::FramePhase::LateUpdate, "LateUpdate" },
        { Engine::FramePhase::Routines, "Routines" },
        { Engine::FramePhase::Update, "Update" },
        { Engine::FramePhase::FixedUpdate, "FixedUpdate" },
    };
    for (const auto& [phase, name] : phases)
        hooks.Add(phase, 0, [&order, n = std::string(name)] { order.push_back(n); });
    loop.RunFrame(0.02f);
    EXPECT_EQ(order,
        (std::vector<std::string> { "component FixedUpdate", "FixedUpdate", "component Update", "Update",
            "Routines", "component LateUpdate", "LateUpdate", "Render", "EndOfFrame" }));
    EXPECT_EQ(time.FrameCount(), 1);
}

TEST_F(MainLoopTest, ThrowingFrameHookIsLoggedAndTheOtherHooksRun)
{
    TestSupport::LogCapture log;
    int laterInPhase = 0;
    int lateRuns = 0;
    hooks.Add(Engine::FramePhase::Update, 0, [] { throw std::runtime_error("hook failed"); });
    hooks.Add(Engine::FramePhase::Update, 1, [&] { ++laterInPhase; });
    hooks.Add(Engine::FramePhase::LateUpdate, 0, [&] { ++lateRuns; });
    StepFrames(3);
    EXPECT_EQ(laterInPhase, 3);
    EXPECT_EQ(lateRuns, 3);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_EQ(log.lines[0].text, "a Update frame hook threw: hook failed");
}

TEST_F(MainLoopTest, NestedRunFrameIsRefusedAndQuitInsideFrameWaitsForItsEnd)
{
    TestSupport::LogCapture log;
    int endOfFrame = 0;
    hooks.Add(Engine::FramePhase::Update, 0, [&] {
        loop.RunFrame(0.02f);
        loop.Quit();
        EXPECT_FALSE(loop.HasQuit());
    });
    hooks.Add(Engine::FramePhase::EndOfFrame, 0, [&] { ++endOfFrame; });
    StepFrames(5);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "called from inside a frame" }));
    EXPECT_TRUE(loop.HasQuit());
    EXPECT_EQ(endOfFrame, 1);
    EXPECT_EQ(time.FrameCount(), 1);
}

TEST_F(MainLoopTest, FrameHooksAddedDuringAPassWaitForTheNextAndRemovedOnesStopAtOnce)
{
    std::vector<std::string> ran;
    Engine::FrameHooks::HookId self = 0, later = 0;
    self = hooks.Add(Engine::FramePhase::Update, 0, [&, tag = std::string("first")] {
        ran.push_back(tag);
        // Enough additions to move the list while this hook runs; it still reads its own state.
        for (int i = 0; i < 64; ++i)
            hooks.Add(Engine::FramePhase::Update, -1, [&ran, i] {
                if (i == 0)
                    ran.push_back("added");
            });
        hooks.Remove(later);
        hooks.Remove(self);
        ran.push_back(tag + " done");
    });
    later = hooks.Add(Engine::FramePhase::Update, 1, [&] { ran.push_back("later"); });
    hooks.Run(Engine::FramePhase::Update);
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "first done" }));
    ran.clear();
    hooks.Run(Engine::FramePhase::Update);
    EXPECT_EQ(ran, (std::vector<std::string> { "added" }));
}
