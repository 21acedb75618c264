/*
 * Checks the small board helpers: entity keys and names, prop priority, directions, angles, curve
 * points, item toggling and the game clock. Most are plain functions of their arguments and are
 * tested against fixed values. Tests that draw random numbers or read the clock create an
 * Engine::Runtime first and, for draws, seed the source, so that results and draw counts can be
 * repeated.
 */
#include "board/data/CoreTool.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/GameTime.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/data/StartLevelData.hpp"
#include "engine/core/Time.hpp"

#include "engine/core/Runtime.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using MatchCore::CoreTool;
using MatchCore::EntityType;
using MatchCore::PropType;
using MatchCore::RelativeLocation;

// A key is the entity type times 1000 plus the kind: Block is 3, so kind 10 gives 3010. Decoding
// splits it again, 1005 into type 1 (Fairy) and kind 5, which holds for kinds below 1000.
TEST(CoreTool, EntityKeysEncodeAndDecode)
{
    EXPECT_EQ(CoreTool::EncodeEntityKey(EntityType::Block, 10), 3010);
    EXPECT_EQ(CoreTool::EncodeEntityKey(2, 1), 2001);
    EXPECT_EQ(CoreTool::DecodeEnityKey(3010), std::make_pair(EntityType::Block, 10));
    EXPECT_EQ(CoreTool::DecodeEnityKey(1005), std::make_pair(EntityType::Fairy, 5));
}

TEST(CoreTool, KindNamesAndNumbers)
{
    EXPECT_EQ(CoreTool::GetEntityTypeName(EntityType::Fairy, 6), "Bread");
    EXPECT_EQ(CoreTool::GetEntityTypeName(EntityType::Prop, 4), "AirPlane");
    EXPECT_EQ(CoreTool::GetEntityTypeName(EntityType::Block, 17), "ChocolateMachine");
    EXPECT_EQ(CoreTool::GetEntityTypeName(EntityType::Part, 2), "CrossRope");
    EXPECT_EQ(CoreTool::GetEntityTypeName(EntityType::None, 1), "");
    // A number without a name comes back as its digits, while the type None gives an empty text.
    EXPECT_EQ(CoreTool::GetEntityTypeName(EntityType::Fairy, 42), "42");

    EXPECT_EQ(CoreTool::GetTypeByEntity(EntityType::None), std::vector<std::string_view> { "None" });
    EXPECT_EQ(CoreTool::GetTypeByEntity(EntityType::Part),
        (std::vector<std::string_view> { "None", "CrossPlank", "CrossRope" }));
    EXPECT_EQ(CoreTool::GetTypeByEntity(EntityType::Block).size(), 20u);
    // A value outside the enum gives an empty list, whereas None still lists its one name.
    EXPECT_TRUE(CoreTool::GetTypeByEntity(static_cast<EntityType>(9)).empty());

    // The reverse of GetEntityTypeName: the result is the number of that name within its type.
    EXPECT_EQ(CoreTool::ParseType(EntityType::Block, "Pizza"), 10);
    EXPECT_EQ(CoreTool::ParseType(EntityType::Prop, "Rainbow"), 5);
    EXPECT_EQ(CoreTool::ParseType(EntityType::None, "Red"), 0);
    TestSupport::LogCapture log;
    // An unknown name gives 0, the same number as "None", so the logged error is the only way to
    // tell them apart.
    EXPECT_EQ(CoreTool::ParseType(EntityType::Fairy, "Orange"), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Orange" }));
}

TEST(CoreTool, PropPriorityLowerWinsAndUnknownKindsCount100)
{
    EXPECT_EQ(CoreTool::GetPropPriority(PropType::Rainbow), 0);
    EXPECT_EQ(CoreTool::GetPropPriority(PropType::Bomb), 1);
    EXPECT_EQ(CoreTool::GetPropPriority(PropType::HorStrip), 2);
    // Both strips share 2, so neither direction wins over the other.
    EXPECT_EQ(CoreTool::GetPropPriority(PropType::VerStrip), 2);
    EXPECT_EQ(CoreTool::GetPropPriority(PropType::AirPlane), 3);
    EXPECT_EQ(CoreTool::GetPropPriority(PropType::None), 100);
}

TEST(CoreTool, RandomStripDrawsOnceFromTheLevelSource)
{
    Engine::Runtime rt;
    MatchCore::RandomSeed::Init(31);
    bool sawHor = false, sawVer = false;
    // 64 draws make it practically certain that both kinds turn up, and the fixed seed gives the
    // same result on each run.
    for (int n = 0; n < 64; ++n) {
        const PropType strip = CoreTool::RandomStrip();
        ASSERT_TRUE(strip == PropType::HorStrip || strip == PropType::VerStrip);
        sawHor |= strip == PropType::HorStrip;
        sawVer |= strip == PropType::VerStrip;
    }
    EXPECT_TRUE(sawHor && sawVer);
    // One draw per strip. More or fewer would shift the numbers that the rest of a level gets from
    // the same source.
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 64);
}

TEST(CoreTool, VectorToRelativeLocation)
{
    // Holds the expected result for the direction as given and for its opposite. A tiny error such
    // as 0.000001 is tolerated, but a diagonal, zero or a length of 2 matches no direction and
    // falls back to Down, which is the same in both columns.
    struct Case {
        Engine::Vector2 direction;
        RelativeLocation plain, reversed;
    };
    const Case cases[] = {
        { { 0.f, 1.f }, RelativeLocation::Up, RelativeLocation::Down },
        { { 0.f, -1.f }, RelativeLocation::Down, RelativeLocation::Up },
        { { -1.f, 0.f }, RelativeLocation::Left, RelativeLocation::Right },
        { { 1.f, 0.f }, RelativeLocation::Right, RelativeLocation::Left },
        { { 1.f, 0.000001f }, RelativeLocation::Right, RelativeLocation::Left },
        { { 0.7f, 0.7f }, RelativeLocation::Down, RelativeLocation::Down },
        { { 0.f, 0.f }, RelativeLocation::Down, RelativeLocation::Down },
        { { 0.f, 2.f }, RelativeLocation::Down, RelativeLocation::Down },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreTool::VectorToRelativeLocation(c.direction, false), c.plain)
            << c.direction.x << "," << c.direction.y;
        EXPECT_EQ(CoreTool::VectorToRelativeLocation(c.direction, true), c.reversed)
            << c.direction.x << "," << c.direction.y;
    }
}

TEST(CoreTool, SignedAngleBetweenRunsCounterClockwiseFrom0To360)
{
    EXPECT_NEAR(CoreTool::SignedAngleBetween({ 1.f, 0.f }, { 0.f, 1.f }), 90.f, 1e-3f);
    // The cross product is -1, so the 90 degrees between the vectors are taken from 360.
    EXPECT_NEAR(CoreTool::SignedAngleBetween({ 1.f, 0.f }, { 0.f, -1.f }), 270.f, 1e-3f);
    EXPECT_NEAR(CoreTool::SignedAngleBetween({ 1.f, 0.f }, { -1.f, 1.f }), 135.f, 1e-3f);
    // Opposite vectors have a cross product of 0 and are also taken from 360: 360 - 180 = 180.
    EXPECT_NEAR(CoreTool::SignedAngleBetween({ 1.f, 0.f }, { -1.f, 0.f }), 180.f, 1e-3f);
    // Parallel vectors have no positive cross product.
    EXPECT_NEAR(CoreTool::SignedAngleBetween({ 2.f, 0.f }, { 1.f, 0.f }), 360.f, 1e-3f);
}

TEST(CoreTool, ControlPointBowsUpwardAndDrawsOnlyForAVerticalFlight)
{
    Engine::Runtime rt;
    MatchCore::RandomSeed::Init(8);
    const MatchCore::MagicHatLineAnimaData curve; // controlPointDelta 1.5
    // The middle of the flight is (1, 0). The point is moved at right angles by the length times
    // controlPointDelta, 2 * 1.5 = 3, which gives (1, 3).
    const Engine::Vector3 right = CoreTool::GetControlPointTemp({ 0.f, 0.f }, { 2.f, 0.f }, curve);
    EXPECT_NEAR(right.x, 1.f, 1e-5f);
    EXPECT_NEAR(right.y, 3.f, 1e-5f);
    // Flown the other way, the same offset would point down. It is turned round so that the curve
    // still bows upward.
    const Engine::Vector3 left = CoreTool::GetControlPointTemp({ 2.f, 0.f }, { 0.f, 0.f }, curve);
    EXPECT_NEAR(left.x, 1.f, 1e-5f);
    EXPECT_NEAR(left.y, 3.f, 1e-5f);
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 0);

    // Straight up: the side comes from one draw, Range(0, 2) != 0 meaning -1 (to the left).
    MatchCore::RandomSeed::Init(8);
    // Draws the side in advance. The source is then seeded again so that the call below gets the
    // same number.
    const bool leftSide = MatchCore::RandomSeed::Range(0, 2) != 0;
    MatchCore::RandomSeed::Init(8);
    // 0.05 sideways still counts as vertical. The middle is about (0.025, 2) and the offset about
    // 4 * 1.5 = 6 to one side. The slight slant moves the point by less than 0.1, hence the
    // tolerance.
    const Engine::Vector3 up = CoreTool::GetControlPointTemp({ 0.f, 0.f }, { 0.05f, 4.f }, curve);
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 1);
    EXPECT_NEAR(up.y, 2.f, 0.1f);
    EXPECT_NEAR(up.x, leftSide ? -6.f : 6.f, 0.1f);
}

TEST(StartLevelData, SetItemToggles)
{
    MatchCore::StartLevelData data;
    data.SetItem(5, MatchCore::ItemEffectType::MultipleBomb);
    // The same call again takes the item out, so calling it twice to be sure removes what was
    // wanted.
    data.SetItem(5, MatchCore::ItemEffectType::MultipleBomb);
    EXPECT_TRUE(data.PreItemDict.empty());
    data.SetItem(5, MatchCore::ItemEffectType::MultipleBomb);
    data.SetItem(6, MatchCore::ItemEffectType::MultipleRainbow);
    EXPECT_EQ(data.PreItemDict.size(), 2u);
    EXPECT_EQ(data.PreItemDict.at(6), MatchCore::ItemEffectType::MultipleRainbow);
}

TEST(GameTime, FollowsTheEngineClock)
{
    Engine::Runtime rt;
    Engine::Time& time = Engine::Time::Instance();
    time.SetTimeScale(1.5f);
    time.BeginFrame(0.1f);
    // 0.1 s of real time at a scale of 1.5 gives 0.15 s of game time.
    EXPECT_NEAR(MatchCore::GameTime::Time(), 0.15, 1e-6);
    EXPECT_FLOAT_EQ(MatchCore::GameTime::deltaTime(), 0.15f);
    // The fixed step is not scaled: it keeps its constant length at 1.5 too.
    EXPECT_FLOAT_EQ(MatchCore::GameTime::fixedDeltaTime(), Engine::Time::kFixedDeltaTime);
    // The value comes back unchanged, whole or fractional, although the time scale is not 1.
    EXPECT_EQ(MatchCore::GameTime::GetValueByGameTime(7), 7);
    EXPECT_FLOAT_EQ(MatchCore::GameTime::GetValueByGameTime(0.25f), 0.25f);
}
