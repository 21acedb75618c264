/*
 * Drives tween sequences frame by frame and checks the animated values together with a log of
 * callbacks. The fixture's To makes tweens on the plain floats a and b, and Mark makes callbacks
 * that log a name and the frame they ran in. One log entry such as "mid4" therefore checks both
 * order and timing. The expected numbers rest on a frame of 0.02 seconds.
 */
#include "engine/tween/TweenEngine.hpp"

#include "FacilityTestFixture.hpp"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class SequenceTest : public FacilityTest {
protected:
    TweenEngine& tweens = TweenEngine::Instance();
    float a = 0.f, b = 0.f;
    std::vector<std::string> log;

    // Linear easing keeps values proportional to time, so they can be worked out by hand. The
    // tween holds the raw pointer, so the target must live as long as the tween runs.
    std::shared_ptr<Tween> To(float* target, float end, float duration)
    {
        auto tween = tweens.To<float>(
            [target] { return *target; }, [target](float v) { *target = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // The frame number is added when the callback runs, not when it is made.
    Tween::Callback Mark(const std::string& what)
    {
        return [this, what] { log.push_back(what + std::to_string(FrameCount())); };
    }
};

} // namespace

TEST_F(SequenceTest, TimelineOfAppendJoinIntervalsAndCallbacks)
{
    auto seq = tweens.CreateSequence();
    auto first = To(&a, 1.f, 0.1f);
    auto second = To(&b, 1.f, 0.04f);
    first->OnComplete(Mark("a-done"));
    second->OnComplete(Mark("b-done"));
    // Join starts b together with a, at 0. The interval then runs from a's end at 0.1 to 0.14,
    // where the callback sits.
    seq->Append(first).Join(second).AppendInterval(0.04f).AppendCallback(Mark("end-callback"));
    seq->InsertCallback(0.05f, Mark("mid"));
    seq->PrependInterval(0.02f); // a 0.02-0.12, b 0.02-0.06, mid 0.07, end 0.16
    seq->OnStart(Mark("start")).OnComplete(Mark("seq-done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.16f);

    Frame(); // the sequence's first update: both tweens at their start
    EXPECT_EQ(a, 0.f);
    Frame();
    // The second frame brings the sequence to 0.04, which is 0.02 into both tweens: a fifth of a's
    // 0.1 and half of b's 0.04.
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Frames(6);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(log,
        (std::vector<std::string> { "start1", "b-done3", "mid4", "a-done6", "end-callback8", "seq-done8" }));
}

TEST_F(SequenceTest, AppendedTweensChainFromWhereThePreviousOneLeft)
{
    auto seq = tweens.CreateSequence();
    seq->Append(To(&a, 1.f, 0.04f)).Append(To(&a, 3.f, 0.04f));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.push_back(a);
    }
    // The third value is 2 because the second tween reads its start when its turn comes: halfway
    // from 1 to 3. Read at creation, the start would be 0 and the value 1.5.
    EXPECT_EQ(seen, (std::vector<float> { 0.5f, 1.f, 2.f, 3.f }));
}

TEST_F(SequenceTest, RestartAndYoyoLoops)
{
    struct Case {
        LoopType type;
        std::vector<float> values;
        int childCompletions;
    };
    // With Restart, the frame that ends the first loop already shows the start of the next, hence
    // 0 and not 1. With Yoyo, the second pass runs backwards, so the child completes only once.
    const Case cases[] = {
        { LoopType::Restart, { 0.5f, 0.f, 0.5f, 1.f }, 2 },
        { LoopType::Yoyo, { 0.5f, 1.f, 0.5f, 0.f }, 1 },
    };
    for (const Case& c : cases) {
        // The tween takes its start value from a, so what the previous case left there must be
        // cleared.
        a = 0.f;
        int childDone = 0, steps = 0;
        auto child = To(&a, 1.f, 0.04f);
        child->OnComplete([&] { ++childDone; });
        auto seq = tweens.CreateSequence();
        seq->Append(child).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Frame();
            seen.push_back(a);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        EXPECT_EQ(childDone, c.childCompletions) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence)
{
    auto seq = tweens.CreateSequence();
    auto child = To(&a, 1.f, 0.1f);
    child->OnKill(Mark("child-kill"));
    seq->Append(child);
    child->Kill(); // refused: the sequence drives it
    EXPECT_TRUE(child->IsActive());

    auto other = tweens.CreateSequence();
    other->Append(child); // already nested
    auto running = To(&b, 1.f, 1.f);
    Frame();
    seq->Append(running); // the sequence has started
    EXPECT_EQ(Errors().size(), 2u);

    seq->Kill();
    EXPECT_FALSE(child->IsActive());
    // Its append was refused, so it stayed an independent tween and is not killed along with the
    // sequence.
    EXPECT_TRUE(running->IsActive());
    EXPECT_EQ(log, (std::vector<std::string> { "child-kill1" }));
}

TEST_F(SequenceTest, CompleteRunsEveryItemAndACallbackMayKillTheSequence)
{
    auto seq = tweens.CreateSequence();
    seq->Append(To(&a, 4.f, 1.f)).AppendCallback(Mark("callback")).Append(To(&b, 2.f, 1.f));
    seq->OnComplete(Mark("done"));
    seq->Complete();
    EXPECT_EQ(a, 4.f);
    EXPECT_EQ(b, 2.f);
    // Frame number 0: Complete does all the work at once, before any frame has run.
    EXPECT_EQ(log, (std::vector<std::string> { "callback0", "done0" }));

    log.clear();
    a = b = 0.f;
    auto stopped = tweens.CreateSequence();
    stopped->Append(To(&a, 1.f, 0.02f));
    stopped->AppendCallback([&] { stopped->Kill(); });
    stopped->Append(To(&b, 1.f, 0.02f));
    stopped->OnKill(Mark("killed"));
    // Three frames cover 0.06 seconds, more than both tweens need, so b staying at 0 is due to the
    // kill and not to lack of time.
    Frames(3);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 0.f); // placed after the callback that killed it
    EXPECT_EQ(log, (std::vector<std::string> { "killed1" }));
}
