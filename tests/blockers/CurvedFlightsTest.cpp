#include "blockers/CurvedFlights.hpp"
#include "board/data/RandomSeed.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace MatchCore;
using Engine::Vector3;

namespace {

constexpr float kRoot2 = 1.41421356f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A control point is one of `choices`; the same seed always picks the same one.
template <class Rule> void ExpectSeededChoice(Rule rule, const std::vector<Vector3>& choices)
{
    RandomSeed::Init(1234);
    const Vector3 first = rule();
    RandomSeed::Init(1234);
    const Vector3 again = rule();
    ExpectNear(again, first);
    bool matched = false;
    for (const Vector3& choice : choices)
        matched = matched || (std::fabs(first.x - choice.x) < 1e-3f && std::fabs(first.y - choice.y) < 1e-3f);
    EXPECT_TRUE(matched) << first.x << ", " << first.y;
}

class CurvedFlightsTest : public TestSupport::EngineFixture { };

TEST_F(CurvedFlightsTest, TrailControlPointsBendByWhereThePieceLiesFromTheFirework)
{
    const FireWorkTrailAnimData trail; // offsetRate 0.2, controlPointParam 1.5
    const float diagonal = 1.5f * 2.f * kRoot2;
    struct Case {
        Vector3 start;
        std::vector<Vector3> choices;
    };
    const Vector3 end { 0.f, 0.f };
    for (const Case& c : {
             Case { { 0.f, 3.f }, { { 4.5f, 2.4f }, { -4.5f, 2.4f } } }, // above: left or right
             Case { { 0.f, -3.f }, { { 4.5f, -2.4f }, { -4.5f, -2.4f } } }, // below: left or right
             Case { { 3.f, 0.f }, { { 2.4f, -4.5f }, { 2.4f, 4.5f } } }, // level: down or up
             Case { { 2.f, 2.f }, { { 1.6f, 1.6f + diagonal } } }, // above to one side: up
             Case { { -2.f, -2.f }, { { -1.6f, -1.6f - diagonal } } }, // below to one side: down
             Case { { 0.f, 0.f }, { { 0.f, 0.f } } }, // on the firework: straight
         }) {
        SCOPED_TRACE(std::to_string(c.start.x) + ", " + std::to_string(c.start.y));
        ExpectSeededChoice([&] { return TrailControlPoint(c.start, end, trail); }, c.choices);
    }
}

TEST_F(CurvedFlightsTest, HatIconsBendUpwardsSidewaysAndToARandomSideStraightDown)
{
    const MagicHatLineAnimaData hat; // offsetRate 0.2, controlPointDelta 1.5
    const Vector3 start { 0.f, 0.f };
    ExpectSeededChoice([&] { return HatControlPoint(start, { -3.f, 0.f }, hat); }, { { -0.6f, 4.5f } });
    ExpectSeededChoice([&] { return HatControlPoint(start, { 3.f, 0.f }, hat); }, { { 0.6f, 4.5f } });
    ExpectSeededChoice(
        [&] {
            return HatControlPoint(start, { 0.f, -3.f }, hat);
        },
        { { 4.5f, -0.6f }, { -4.5f, -0.6f } });
}

TEST_F(CurvedFlightsTest, BubblesLeanAtMostTheAngleLimitAndRiseAboveTheHigherEnd)
{
    const BubbleLineAnimaData bubble; // angleLimit 45, offsetY 2
    const Vector3 start { 0.f, 0.f };
    // Down and to the right: the lean is held at 45 degrees, and the arc still tops the machine.
    ExpectNear(BubbleControlPoint(start, { 3.f, -3.f }, bubble), { 3.f / kRoot2, 3.f / kRoot2 });
    // Up and a little to the left: offsetY above the target.
    ExpectNear(BubbleControlPoint(start, { -1.f, 4.f }, bubble), { -std::sin(std::atan(0.25f)), 6.f });
    // Straight below: offsetY above the spawn point.
    ExpectNear(BubbleControlPoint(start, { 0.f, -2.f }, bubble), { 0.f, 2.f });
}

TEST_F(CurvedFlightsTest, ABubblePathStartsAtTheSpawnPointAndEndsOnItsSquare)
{
    BubbleChild bubble;
    bool arrived = false;
    bubble.Set(nullptr, { 1.f, 2.f }, { 4.f, -1.f }, [&] { arrived = true; });
    ASSERT_EQ(bubble.path.size(), 16u);
    ExpectNear(bubble.path.front(), { 1.f, 2.f });
    ExpectNear(bubble.path.back(), { 4.f, -1.f });
    EXPECT_TRUE(arrived); // nothing to fly: the arrival runs at once
}

} // namespace
