#include "frame/runtime/CoroutineManager.hpp"

#include "engine/routine/RoutineWaits.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

class CoroutineManagerTest : public TestSupport::EngineFixture { };

Engine::Routine CountFrames(int* frames)
{
    for (;;) {
        ++*frames;
        co_await Engine::NextFrame();
    }
}

} // namespace

TEST_F(CoroutineManagerTest, DelayToDoRunsOnceAfterItsDelayAndItsHandleCancelsIt)
{
    int ran = 0, cancelled = 0;
    CoroutineManager::DelayToDo(0.1f, [&] { ++ran; });
    const auto handle = CoroutineManager::DelayToDo(0.1f, [&] { ++cancelled; });
    CoroutineManager::DelayToDo(0.f, nullptr); // no action: nothing runs
    StepFrames(4);
    EXPECT_EQ(ran, 0);
    CoroutineManager::StopCoroutineHandleSafe(handle);
    StepFrames(1);
    EXPECT_EQ(ran, 1);
    StepFrames(10);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(cancelled, 0);
    CoroutineManager::StopCoroutineHandleSafe(handle); // stale: no harm
}

TEST_F(CoroutineManagerTest, TrackedRoutinesStopOneByOne)
{
    int a = 0, b = 0;
    const auto first = CoroutineManager::StartCoroutineSafe(CountFrames(&a));
    CoroutineManager::StartCoroutineSafe(CountFrames(&b));
    EXPECT_EQ(a, 1); // ran up to its first wait at once
    StepFrames(2);
    CoroutineManager::StopCoroutineSafe(first);
    CoroutineManager::StopCoroutineSafe(first);
    StepFrames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
}

TEST_F(CoroutineManagerTest, KillAllStopsTrackedAndEverySchedulerRoutineButNotOtherEngineRoutines)
{
    int tracked = 0, handled = 0, delayed = 0, other = 0;
    CoroutineManager::StartCoroutineSafe(CountFrames(&tracked));
    CoroutineManager::StartCoroutineHandleSafe(CountFrames(&handled));
    CoroutineManager::DelayToDo(0.5f, [&] { ++delayed; }); // scheduled elsewhere, before the level
    Engine::RoutineScheduler::Instance().Start(CountFrames(&other), "Button");
    StepFrames(2);

    CoroutineManager::KillAllDelayToDo();
    StepFrames(40);
    EXPECT_EQ(tracked, 3);
    EXPECT_EQ(handled, 3);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(other, 43);

    // The manager keeps working afterwards.
    CoroutineManager::DelayToDo(0.f, [&] { ++delayed; });
    StepFrames(1);
    EXPECT_EQ(delayed, 1);
}
