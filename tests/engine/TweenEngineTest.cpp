/*
 * Drives the tween engine frame by frame and checks the values it writes and the frame and order
 * of its callbacks. A tween reads its start through a getter, writes through a setter and takes
 * its first step in the pass after it was made; tweens run in the order they were made. Later
 * tests change the set of tweens from inside a callback, where the pass must cope with tweens that
 * end, start or throw. Linear easing is set where a value should be a simple share of the time.
 */
#include "engine/tween/TweenEngine.hpp"

#include "FacilityTestFixture.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class TweenTest : public FacilityTest {
protected:
    TweenEngine& tweens = TweenEngine::Instance();
    float value = 0.f;
    std::vector<std::string> log;

    // The getter and setter work on the fixture's value through this. No start value is passed:
    // the tween reads it when it starts.
    std::shared_ptr<Tweener<float>> ToValue(float end, float duration)
    {
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The frame number goes into the text, so an entry such as step6 pins both the order and the
    // frame of a callback.
    void Mark(const std::string& what) { log.push_back(what + std::to_string(FrameCount())); }
    void Watch(Tween& tween)
    {
        tween.OnStart([this] { Mark("start"); })
            .OnStepComplete([this] { Mark("step"); })
            .OnComplete([this] { Mark("complete"); })
            .OnKill([this] { Mark("kill"); });
    }
};

} // namespace

TEST_F(TweenTest, ValueTweenRunsFromTheFrameAfterItWasMadeAndEndsExactly)
{
    Frame(); // frame 1
    auto tween = ToValue(10.f, 0.1f);
    tween->SetEase(Ease::Linear);
    Watch(*tween);
    std::vector<float> seen;
    tween->OnUpdate([&] { seen.push_back(value); });
    Frame();
    EXPECT_FLOAT_EQ(value, 2.f);
    EXPECT_NEAR(tween->ElapsedPercentage(), 0.2f, 1e-5f);
    Frames(4); // frame 6: 0.1 s after it was made
    EXPECT_EQ(value, 10.f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tween->ElapsedPercentage(), 1.f);
    ASSERT_EQ(seen.size(), 5u);
    // The third update falls on frame 4, 0.06 s in. On the last frame the callbacks come as step,
    // complete, kill.
    EXPECT_NEAR(seen[2], 6.f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string> { "start2", "step6", "complete6", "kill6" }));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenTheDelayEnds)
{
    auto tween = ToValue(5.f, 0.04f);
    tween->SetDelay(0.04f).SetEase(Ease::Linear);
    Watch(*tween);
    Frame();
    value = 3.f; // moved by someone else during the delay
    Frame();
    EXPECT_EQ(value, 3.f);
    // The delay uses up the second frame, so the tween starts there at 0 progress and reads 3. A
    // frame later it is at 3 + (5 - 3) / 2 = 4; with the start read at creation it would be at
    // 2.5.
    EXPECT_EQ(tween->ElapsedPercentage(), 0.f);
    Frame();
    EXPECT_FLOAT_EQ(value, 4.f);
    Frame();
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(log, (std::vector<std::string> { "start2", "step4", "complete4", "kill4" }));
}

TEST_F(TweenTest, LoopTypes)
{
    // 0.04 s loops, 3 of them, seen after each 0.02 s frame. On the frame a loop ends, the next
    // loop's start shows.
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    const Case cases[] = {
        { LoopType::Restart, { 0.5f, 0.f, 0.5f, 0.f, 0.5f, 1.f } },
        { LoopType::Yoyo, { 0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f } },
        { LoopType::Incremental, { 0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f } },
    };
    for (const Case& c : cases) {
        // Reset for each case, since the tween reads its start from here. The callback holds
        // steps, a local of this loop body, by reference; the tween ends within the six frames,
        // before steps goes away.
        value = 0.f;
        int steps = 0;
        auto tween = ToValue(1.f, 0.04f);
        tween->SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 6; ++i) {
            Frame();
            seen.push_back(value);
        }
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.values[i], 1e-4f)
                << "loop type " << static_cast<int>(c.type) << " frame " << i;
        // The last loop counts as a step too. No loop follows it, so Restart ends on 1 and not
        // back on 0.
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, YoyoMirrorsTheEaseAndEndlessLoopsCompleteAtTheEndOfTheLoop)
{
    auto tween = ToValue(1.f, 0.1f);
    tween->SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
    Frames(8); // 0.16 s: 0.06 s into the backwards loop, so InQuad of the 0.04 s left
    // (0.04 / 0.1) squared is 0.16. A backwards loop that eased anew would be at 1 - 0.36 = 0.64.
    EXPECT_NEAR(value, 0.16f, 1e-4f);
    EXPECT_EQ(tween->Duration(), std::numeric_limits<float>::infinity());
    // With no end to measure against, the percentage is that of the loop in progress: 0.06 / 0.1.
    EXPECT_NEAR(tween->ElapsedPercentage(), 0.6f, 1e-4f);
    tween->Complete();
    EXPECT_EQ(value, 0.f); // the end of the backwards loop
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale)
{
    float other = 0.f;
    auto real = ToValue(1.f, 0.1f);
    real->SetEase(Ease::Linear).SetUpdate(true);
    auto game = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.1f);
    Time::Instance().SetTimeScale(0.f);
    // 0.12 s of unscaled time, enough for a 0.1 s tween. The scaled one gets no time at all, so it
    // stays active at 0.
    Frames(6);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(other, 0.f);
    EXPECT_TRUE(game->IsActive());
}

TEST_F(TweenTest, PauseKillAndComplete)
{
    auto paused = ToValue(1.f, 0.1f);
    paused->SetEase(Ease::Linear);
    Frames(2);
    paused->Pause();
    // Paused frames add no time: 0.04 s before and 0.02 s after give 0.6.
    Frames(3);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_FALSE(paused->IsPlaying());
    paused->Play();
    Frame();
    EXPECT_NEAR(value, 0.6f, 1e-5f);

    paused->Kill(); // stays where it is
    Watch(*paused); // callbacks set on a dead tween never run
    Frame();
    EXPECT_NEAR(value, 0.6f, 1e-5f);
    EXPECT_FALSE(paused->IsActive());

    auto completed = ToValue(9.f, 1.f);
    Watch(*completed);
    // The tween has not had a frame yet, so the jump to its end also fires the start callback.
    completed->Kill(true);
    EXPECT_EQ(value, 9.f);
    auto quiet = ToValue(2.f, 1.f);
    Watch(*quiet);
    // False silences all four watched callbacks, kill included.
    quiet->Complete(false);
    EXPECT_EQ(value, 2.f);
    EXPECT_FALSE(quiet->IsActive());
    auto killed = ToValue(7.f, 1.f);
    Watch(*killed);
    // A plain kill before the first frame leaves the value alone and reports a kill without a
    // start, hence the lone kill7 at the end of the log.
    killed->Kill();
    EXPECT_EQ(value, 2.f);
    EXPECT_EQ(log, (std::vector<std::string> { "start7", "step7", "complete7", "kill7", "kill7" }));
}

TEST_F(TweenTest, KillByTargetAndKillAll)
{
    float a = 0.f, b = 0.f;
    auto first = tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f);
    auto second = tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f);
    first->SetTarget(42);
    second->SetTarget(7);
    EXPECT_EQ(tweens.Kill(42), 1);
    EXPECT_EQ(tweens.Kill(42), 0);
    EXPECT_EQ(tweens.Complete(7, false), 1);
    EXPECT_EQ(b, 1.f);

    auto third = ToValue(1.f, 1.f);
    Watch(*third);
    tweens.KillAll(true);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(log, (std::vector<std::string> { "start0", "step0", "complete0", "kill0" }));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksThatKillOrStartTweensDuringThePass)
{
    float b = 0.f, c = 0.f;
    std::shared_ptr<Tween> victim, started;
    // Made first, so it runs first in the pass: kills the victim before the victim's turn.
    auto killer = tweens.Float(0.f, 1.f, 0.02f, [&](float) { victim->Kill(); });
    killer->OnComplete([&] {
        started = tweens.To<float>([&] { return c; }, [&](float v) { c = v; }, 1.f, 0.02f);
        started->SetEase(Ease::Linear);
    });
    // The killer's setter holds this pointer by reference and would use it while empty; it first
    // runs in the next pass, after this line has filled it.
    victim = tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f);
    auto self = ToValue(1.f, 1.f);
    // The callback runs after the value is written: 0.02 passes, and 0.04 on the second frame
    // exceeds 0.03, so that is the last value.
    self->SetEase(Ease::Linear).OnUpdate([&] {
        if (value > 0.03f)
            self->Kill();
    });
    Frame();
    EXPECT_EQ(b, 0.f);
    EXPECT_FALSE(victim->IsActive());
    ASSERT_TRUE(started);
    EXPECT_EQ(c, 0.f); // made during the pass: waits for the next frame
    Frame();
    EXPECT_EQ(c, 1.f);
    EXPECT_FALSE(self->IsActive()); // killed itself from its own update
    EXPECT_NEAR(value, 0.04f, 1e-5f);
    Frame();
    EXPECT_NEAR(value, 0.04f, 1e-5f);
}

TEST_F(TweenTest, CompleteFromOwnCallbackAndKillAllFromACallback)
{
    int updates = 0;
    auto tween = ToValue(1.f, 1.f);
    Watch(*tween);
    // The jump to the end causes an update that calls Complete again; the log shows that the tween
    // still ends once.
    tween->OnUpdate([&] {
        ++updates;
        tween->Complete(); // takes effect when this callback returns
    });
    Frame();
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(updates, 2); // the update in progress, then the jump to the end
    EXPECT_EQ(log, (std::vector<std::string> { "start1", "step1", "complete1", "kill1" }));

    float other = 0.f;
    auto rest = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f);
    // Made last, so rest has had its step by then. The setter ends both tweens, the one it is
    // running for included.
    auto boss = tweens.Float(0.f, 1.f, 1.f, [&](float) { tweens.KillAll(); });
    Frame();
    EXPECT_FALSE(rest->IsActive());
    EXPECT_FALSE(boss->IsActive());
    EXPECT_GT(other, 0.f); // it ran before the boss did
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndKillsOnlyItsTween)
{
    auto bad = ToValue(1.f, 1.f);
    Watch(*bad);
    bad->OnUpdate([] { throw std::runtime_error("update failed"); });
    float other = 0.f;
    auto good = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f);
    // Two frames, to show that the failed tween is not run again: there is one error, and neither
    // step, complete nor kill reaches the log.
    Frames(2);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_TRUE(good->IsActive());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("update failed"), std::string::npos);
    EXPECT_EQ(log, (std::vector<std::string> { "start1" }));
}

TEST_F(TweenTest, VirtualFloatAndVectorAndColourValues)
{
    std::vector<float> seen;
    bool done = false;
    auto virt = tweens.Float(5.f, 1.f, 0.04f, [&](float v) { seen.push_back(v); });
    virt->SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Vector2 v2;
    tweens.To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2.f, -2.f), 0.04f)
        ->SetEase(Ease::Linear);
    Color colour = Color::White();
    tweens.To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 0.04f)
        ->SetEase(Ease::Linear);
    Frame();
    // Alpha is blended like the other channels, from 1 to 0.
    EXPECT_EQ(colour, (Color { 0.5f, 0.5f, 0.5f, 0.5f }));
    EXPECT_EQ(v2, Vector2(1.f, -1.f));
    Frame();
    EXPECT_EQ(seen, (std::vector<float> { 3.f, 1.f }));
    EXPECT_TRUE(done);
    EXPECT_EQ(colour, Color::Clear());
}

TEST_F(TweenTest, PathTweenMovesAtEvenSpeedAndReportsWaypoints)
{
    Vector3 pos { 0.f, 0.f, 0.f };
    std::vector<int> reached;
    std::vector<Vector3> seen;
    auto path = tweens.Path([&] { return pos; }, [&](Vector3 p) { pos = p; },
        { Vector3(1.f, 0.f, 0.f), Vector3(1.f, 3.f, 0.f) }, 0.08f);
    path->SetEase(Ease::Linear);
    path->OnWaypointChange([&](int i) { reached.push_back(i); });
    path->OnUpdate([&] { seen.push_back(pos); });
    // The legs are 1 and 3 long, so at one unit a frame the corner is reached after the first.
    // Equal time per leg would give x = 0.5 there.
    Frames(4); // 4 units of path in 4 frames
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0].x, 1.f, 1e-5f);
    EXPECT_NEAR(seen[0].y, 0.f, 1e-5f);
    EXPECT_NEAR(seen[1].y, 1.f, 1e-5f);
    EXPECT_EQ(pos, Vector3(1.f, 3.f, 0.f));
    // Index 0 is the start, which is not in the given list; the two given points are 1 and 2.
    EXPECT_EQ(reached, (std::vector<int> { 0, 1, 2 }));

    // A curve passes through its way points and ends on the last one.
    pos = Vector3 {};
    std::vector<Vector3> curve;
    int points = 0;
    auto smooth = tweens.Path([&] { return pos; }, [&](Vector3 p) { pos = p; },
        { Vector3(2.f, 2.f, 0.f), Vector3(4.f, 0.f, 0.f) }, 1.f, PathType::CatmullRom, 20);
    smooth->SetEase(Ease::Linear);
    smooth->OnWaypointChange([&](int) { ++points; });
    smooth->OnUpdate([&] { curve.push_back(pos); });
    Frames(50);
    EXPECT_EQ(points, 3);
    float nearest = 1e9f, step = 0.f;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        nearest = std::min(nearest, Vector3::Distance(curve[i], Vector3(2.f, 2.f, 0.f)));
        if (i > 0)
            step = std::max(step, Vector3::Distance(curve[i], curve[i - 1]));
    }
    // A frame need not land on the way point itself. At even speed the closest one is at most half
    // a step away along the curve, so the bound is half the longest step plus rounding.
    EXPECT_LT(nearest, step * 0.5f + 1e-3f);
    EXPECT_EQ(pos, Vector3(4.f, 0.f, 0.f));
}
