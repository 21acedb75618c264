/*
 * Checks the grid geometry that path finding relies on, using tables of inputs and expected
 * results with no scene behind them. Directions and sides are turned by the rotation that carries
 * Down onto the fall direction, so a downward fall changes nothing. Further cases derive a
 * direction from a vector and a side from two positions, and the last one passes null squares.
 */
#include "board/field/PathBlockerChecker.hpp"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace MatchCore;

namespace {

// Grid y grows upward, so the ordinary fall is (0, -1).
constexpr Vector2Int kDown { 0, -1 };
constexpr Vector2Int kUp { 0, 1 };
constexpr Vector2Int kLeft { -1, 0 };
constexpr Vector2Int kRight { 1, 0 };

// The order matters: each expected row below is matched to this list by index.
constexpr std::array<Direction, 8> kEight { Direction::Up, Direction::Down, Direction::Left, Direction::Right,
    Direction::UpLeft, Direction::UpRight, Direction::DownLeft, Direction::DownRight };

} // namespace

// Falling up is a half turn, so each direction becomes its opposite. Falling left is a quarter
// turn: Down becomes Left, Up becomes Right, and DownRight becomes DownLeft. Falling right turns
// the other way, so Down becomes Right.
TEST(PathBlockerCheckerTest, DirectionsTurnIntoTheFallFrame)
{
    // Each row: the eight directions above, seen from a square falling that way.
    const std::array<std::pair<Vector2Int, std::array<Direction, 8>>, 3> turned { {
        { kUp,
            { Direction::Down, Direction::Up, Direction::Right, Direction::Left, Direction::DownRight,
                Direction::DownLeft, Direction::UpRight, Direction::UpLeft } },
        { kLeft,
            { Direction::Right, Direction::Left, Direction::Up, Direction::Down, Direction::UpRight,
                Direction::DownRight, Direction::UpLeft, Direction::DownLeft } },
        { kRight,
            { Direction::Left, Direction::Right, Direction::Down, Direction::Up, Direction::DownLeft,
                Direction::UpLeft, Direction::DownRight, Direction::UpRight } },
    } };
    for (const auto& [fall, expected] : turned)
        for (std::size_t i = 0; i < kEight.size(); ++i)
            EXPECT_EQ(PathBlockerChecker::GetEntryRelativeDirectionByDirection(fall, kEight[i]), expected[i])
                << "fall (" << fall.x << ", " << fall.y << "), direction " << static_cast<int>(kEight[i]);

    for (const Direction direction : kEight) {
        EXPECT_EQ(PathBlockerChecker::GetEntryRelativeDirectionByDirection(kDown, direction), direction);
        // A fall that isn't one of the four straight ones, such as (1, 1), is treated like a
        // downward fall and leaves the direction as it is.
        EXPECT_EQ(PathBlockerChecker::GetEntryRelativeDirectionByDirection({ 1, 1 }, direction), direction);
    }
    // Values that name no step are left alone in every frame.
    EXPECT_EQ(PathBlockerChecker::GetEntryRelativeDirectionByDirection(kLeft, Direction::Invalid),
        Direction::Invalid);
    EXPECT_EQ(PathBlockerChecker::GetEntryRelativeDirectionByDirection(kUp, static_cast<Direction>(3)),
        static_cast<Direction>(3));
}

TEST(PathBlockerCheckerTest, SidesNamedInTheFallFrameBecomeGridSides)
{
    using RL = RelativeLocation;
    const std::array<RL, 4> sides { RL::Up, RL::Down, RL::Left, RL::Right };
    // Sides turn exactly as the straight directions do: with a fall to the left, Up becomes Right
    // in both tables. The downward row is the unchanged one.
    const std::array<std::pair<Vector2Int, std::array<RL, 4>>, 4> turned { {
        { kDown, { RL::Up, RL::Down, RL::Left, RL::Right } },
        { kUp, { RL::Down, RL::Up, RL::Right, RL::Left } },
        { kLeft, { RL::Right, RL::Left, RL::Up, RL::Down } },
        { kRight, { RL::Left, RL::Right, RL::Down, RL::Up } },
    } };
    for (const auto& [fall, expected] : turned)
        for (std::size_t i = 0; i < sides.size(); ++i)
            EXPECT_EQ(PathBlockerChecker::GetRelativeRelativeLocationByRelation(fall, sides[i]), expected[i]);
    // A value outside the four sides is returned unchanged.
    EXPECT_EQ(PathBlockerChecker::GetRelativeRelativeLocationByRelation(kLeft, static_cast<RL>(5)),
        static_cast<RL>(5));
}

TEST(PathBlockerCheckerTest, VectorsAndPositionsGiveTheirDirectionAndSide)
{
    // Only the signs of x and y count, not their sizes: (1, 4) is UpRight although it points
    // mostly up, and (0, -0.5) is already Down. A zero vector has no direction and gives Invalid.
    const std::array<std::pair<Engine::Vector2, Direction>, 9> signs { {
        { { 0.f, 0.f }, Direction::Invalid },
        { { 0.f, 2.f }, Direction::Up },
        { { 0.f, -0.5f }, Direction::Down },
        { { 3.f, 0.f }, Direction::Right },
        { { -1.f, 0.f }, Direction::Left },
        { { 1.f, 4.f }, Direction::UpRight },
        { { 2.f, -1.f }, Direction::DownRight },
        { { -1.f, 1.f }, Direction::UpLeft },
        { { -3.f, -3.f }, Direction::DownLeft },
    } };
    for (const auto& [v, expected] : signs)
        EXPECT_EQ(PathBlockerChecker::GetEntryAbsoluteDirectionByPosition(v), expected) << v.x << ", " << v.y;

    // The side of `other` is named from the other square's point of view along x.
    EXPECT_EQ(
        PathBlockerChecker::GetRelativeLocationByPosition({ 0, 0 }, { -1, 0 }), RelativeLocation::Right);
    // Any difference in x decides before y is looked at, so (1, 5) is Left despite being five rows
    // up. The rows matter only within the same column.
    EXPECT_EQ(PathBlockerChecker::GetRelativeLocationByPosition({ 0, 0 }, { 1, 5 }), RelativeLocation::Left);
    EXPECT_EQ(PathBlockerChecker::GetRelativeLocationByPosition({ 0, 0 }, { 0, 1 }), RelativeLocation::Up);
    EXPECT_EQ(PathBlockerChecker::GetRelativeLocationByPosition({ 2, 2 }, { 2, 1 }), RelativeLocation::Down);
    // Two equal positions give Up, so a caller can't tell this result from a square that really
    // lies above.
    EXPECT_EQ(PathBlockerChecker::GetRelativeLocationByPosition({ 2, 2 }, { 2, 2 }), RelativeLocation::Up);
}

TEST(PathBlockerCheckerTest, AMissingSquareIsNullAndBlockedOnEverySide)
{
    EXPECT_TRUE(PathBlockerChecker::CheckNull(nullptr));
    // Null is answered as a closed square and not dereferenced: it reports a blocker, and moving
    // in is refused.
    EXPECT_TRUE(PathBlockerChecker::CheckBlockerByRelativeLocation(nullptr, RelativeLocation::Left));
    EXPECT_FALSE(PathBlockerChecker::CanMoveIn(nullptr, nullptr));
}
