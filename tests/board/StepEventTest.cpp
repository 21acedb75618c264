#include "board/entity/StepEvent.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using MatchCore::StepEvent;

TEST(StepEventTest, HandlersRunInJoinOrderAndLeaveByToken)
{
    StepEvent event;
    std::string calls;
    event.Add([&] { calls += 'a'; });
    const StepEvent::Token b = event.Add([&] { calls += 'b'; });
    event.Add([&] { calls += 'c'; });
    event.Invoke();
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b));
    EXPECT_FALSE(event.Remove(0));
    event.Invoke();
    EXPECT_EQ(calls, "abcac");
}

TEST(StepEventTest, ChangesDuringACallFollowOneRule)
{
    StepEvent event;
    std::string calls;
    StepEvent::Token c = 0;
    StepEvent::Token a = 0;
    a = event.Add([&] {
        calls += 'a';
        event.Remove(a); // itself: it finishes this call, then never runs again
        event.Remove(c); // a later one: not called in this pass
        event.Add([&] { calls += 'd'; }); // first runs in the next pass
    });
    event.Add([&] { calls += 'b'; });
    c = event.Add([&] { calls += 'c'; });
    event.Invoke();
    EXPECT_EQ(calls, "ab");
    event.Invoke();
    EXPECT_EQ(calls, "abbd");
}

TEST(StepEventTest, ClearDuringACallStopsThePass)
{
    StepEvent event;
    std::string calls;
    event.Add([&] {
        calls += 'a';
        event.Clear();
    });
    event.Add([&] { calls += 'b'; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(event.Count(), 0u);
}

namespace {
// Steps through a plain pointer and writes its tag; may remove itself or another while it steps.
class Stepper final : public MatchCore::IStepHandler {
public:
    Stepper(std::string& trace, char tag)
        : trace_(trace)
        , tag_(tag)
    {
    }
    void OnStep() override
    {
        trace_ += tag_;
        if (onStep)
            onStep();
    }
    std::function<void()> onStep;

private:
    std::string& trace_;
    char tag_;
};
} // namespace

TEST(StepEventTest, PointerHandlersKeepTheOrderAndRulesOfFunctionHandlers)
{
    StepEvent event;
    std::string trace;
    Stepper a(trace, 'a'), c(trace, 'c');
    const StepEvent::Token tokenA = event.Add(a);
    event.Add([&] { trace += 'b'; });
    const StepEvent::Token tokenC = event.Add(c);
    event.Invoke();
    EXPECT_EQ(trace, "abc");

    // a takes c out and itself, and adds one more pointer handler: that one waits a pass.
    Stepper d(trace, 'd');
    a.onStep = [&] {
        event.Remove(tokenC);
        event.Remove(tokenA);
        event.Add(d);
    };
    trace.clear();
    event.Invoke();
    EXPECT_EQ(trace, "ab");
    trace.clear();
    event.Invoke();
    EXPECT_EQ(trace, "bd");
    EXPECT_FALSE(event.Remove(tokenC));
    EXPECT_EQ(event.Count(), 2u);
}
