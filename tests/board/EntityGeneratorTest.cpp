/*
 * Checks how a spawn table chooses the next kind of piece, by minimum, timed queue or weighted
 * draw, and when a square's own table passes the choice to the board's. Most boards are a single
 * generator square without a first fill, so no pieces are counted before the test adds them. Where
 * the exact draw matters, a second random sequence with the same seed is kept in step with the
 * board's. Counts of pieces on the board and counts of spawned pieces are separate, and several
 * tests raise them by hand to reach a limit.
 */
#include "board/generator/EntityGenerator.hpp"

#include "board/data/RandomSeed.hpp"
#include "board/data/SubtractiveRandom.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/generator/EntityGeneratorObject.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace MatchCore;

namespace {

// Sets type and weight only; minimum, cap, total and timing stay at their defaults until a test
// fills them in.
Data::FallWeightElemtnData Kind(FairyType kind, int weight)
{
    Data::FallWeightElemtnData record;
    record.EntityType = static_cast<int>(EntityType::Fairy);
    record.Type = static_cast<int>(kind);
    record.Weight = weight;
    return record;
}

// `failedCount` is the number of failed tries from which the table may be chosen; 0 makes it
// available at once.
Data::FallWeightData Table(std::vector<Data::FallWeightElemtnData> weights, int failedCount = 0)
{
    return { failedCount, std::move(weights) };
}

// Maps a missing element to 0, so an empty draw fails the comparison instead of being
// dereferenced.
int TypeOf(const EntityGenerator::Element& element)
{
    return element ? element->Type : 0;
}

class EntityGeneratorTest : public BoardTest::FieldFixture {
protected:
    // A one-square board without a fill whose board table is `tables` (and whose square, a
    // generator, has `own` as its own table).
    Field& Board(std::vector<Data::FallWeightData> tables, Data::FallWeightData own = {}, int seed = 7,
        int failedCount = 0)
    {
        // Without a first fill the build places no pieces, so the counts and the random sequence
        // aren't shifted by them.
        Data::FieldData data = TestSupport::AsciiBoard({ ".^" }, FillType::NoFill);
        data.FallWeights = std::move(tables);
        TestSupport::Cell(data, 0, 0).GeneratorData.Weight = std::move(own);
        return Build(std::move(data), seed, failedCount);
    }

    // Dereferences the square's generator, so (0, 0) has to be a generator square, as Board()
    // makes it.
    static EntityGenerator& Own(Field& field) { return *field.GetSquare(0, 0)->Generator().generator(); }
};

TEST_F(EntityGeneratorTest, CumulativeWeightsDecideTheDraw)
{
    Field& field = Board(
        { Table({ Kind(FairyType::Red, 5), Kind(FairyType::Blue, 3), Kind(FairyType::Green, 2) }) }, {}, 42);
    EntityGenerator& table = *field.GlobalGenerator();
    // The table holds running sums, not the weights it was given: 5, 3 and 2 become 5, 8 and 10.
    // The draw's upper bound is exclusive, which is why the sum is 11 and not 10.
    ASSERT_EQ(table.elements().size(), 3u);
    EXPECT_EQ(table.elements()[0]->Weight, 5);
    EXPECT_EQ(table.elements()[1]->Weight, 8);
    EXPECT_EQ(table.elements()[2]->Weight, 10);
    EXPECT_EQ(table.sumWeight(), 11);

    // r = 0..5 picks the first kind, 6..8 the second, 9..10 the third.
    SubtractiveRandom reference(42);
    reference.Next(0, 0); // the board's choice of its spawn table
    for (int i = 0; i < 200; ++i) {
        const int r = reference.Next(0, 11);
        const FairyType expected = r <= 5 ? FairyType::Red : r <= 8 ? FairyType::Blue : FairyType::Green;
        ASSERT_EQ(TypeOf(table.GetGeneratorElement()), static_cast<int>(expected))
            << "draw " << i << " r " << r;
    }
}

TEST_F(EntityGeneratorTest, ManyDrawsFollowTheWeights)
{
    Field& field
        = Board({ Table({ Kind(FairyType::Red, 5), Kind(FairyType::Blue, 3), Kind(FairyType::Green, 2) }) });
    std::map<int, int> drawn;
    // 2000 draws for each of the 11 values of r, so about 12000, 6000 and 4000 are expected. The
    // tolerance of 0.015 is 330 draws.
    constexpr int kDraws = 22000;
    for (int i = 0; i < kDraws; ++i)
        ++drawn[TypeOf(field.GlobalGenerator()->GetGeneratorElement())];
    // Shares 6 : 3 : 2 of 11 (r = 0 goes to the first kind).
    EXPECT_NEAR(drawn[1] / double(kDraws), 6.0 / 11, 0.015);
    EXPECT_NEAR(drawn[2] / double(kDraws), 3.0 / 11, 0.015);
    EXPECT_NEAR(drawn[5] / double(kDraws), 2.0 / 11, 0.015);
}

TEST_F(EntityGeneratorTest, AMinimumComesBeforeAnyDraw)
{
    // With a weight of 0 yellow can't win a weighted draw, so it can only come from its minimum of
    // 4.
    Data::FallWeightElemtnData bread = Kind(FairyType::Yellow, 0);
    bread.Min = 4;
    Field& field = Board({ Table({ Kind(FairyType::Red, 5), bread }) });
    // Three on the board leave the minimum one short.
    for (int i = 0; i < 3; ++i)
        field.AddEntityCount(EntityType::Fairy, static_cast<int>(FairyType::Yellow));
    const int draws = RandomSeed::CallTimes();
    EXPECT_EQ(TypeOf(field.GlobalGenerator()->GetGeneratorElement()), static_cast<int>(FairyType::Yellow));
    // The minimum is served without touching the random sequence, which keeps later draws of the
    // same seed in place.
    EXPECT_EQ(RandomSeed::CallTimes(), draws);
    // The fourth yellow meets the minimum, and the choice goes back to the weights.
    field.AddEntityCount(EntityType::Fairy, static_cast<int>(FairyType::Yellow));
    EXPECT_EQ(TypeOf(field.GlobalGenerator()->GetGeneratorElement()), static_cast<int>(FairyType::Red));
}

TEST_F(EntityGeneratorTest, AMinimumAtItsCapIsPassedOverInsteadOfTriedForEver)
{
    // The minimum of 5 lies above the cap of 3. With three on the board yellow is still short of
    // the one but already at the other, and the cap has to win.
    Data::FallWeightElemtnData capped = Kind(FairyType::Yellow, 0);
    capped.Min = 5;
    capped.Max = 3;
    Field& field = Board({ Table({ capped, Kind(FairyType::Red, 5) }) });
    for (int i = 0; i < 3; ++i)
        field.AddEntityCount(EntityType::Fairy, static_cast<int>(FairyType::Yellow));
    EXPECT_EQ(TypeOf(field.GlobalGenerator()->GetGeneratorElement()), static_cast<int>(FairyType::Red));
}

TEST_F(EntityGeneratorTest, AKindPastItsTotalLeavesEveryTableAndTheWeightsAfterItDrop)
{
    Data::FallWeightElemtnData red = Kind(FairyType::Red, 5);
    red.Total = 10;
    const Data::FallWeightData table = Table({ red, Kind(FairyType::Blue, 3), Kind(FairyType::Green, 2) });
    // The square and the board get the same table, so the limit can be followed in both.
    Field& field = Board({ table }, table);
    int reds = 0;
    for (int i = 0; i < 300; ++i) {
        const EntityGenerator::Element chosen = Own(field).GetGeneratorElement();
        ASSERT_NE(chosen, nullptr);
        // Choosing an element doesn't count it as spawned, so the test does. Without this call red
        // would never reach its total of 10.
        field.AddSpwanCount(chosen->EntityType, chosen->Type);
        reds += chosen->Type == static_cast<int>(FairyType::Red);
    }
    EXPECT_EQ(reds, 10);
    ASSERT_EQ(Own(field).elements().size(), 2u);
    // Red's 5 comes off each running sum behind it: 8 becomes 3, 10 becomes 5 and the total 11
    // becomes 6.
    EXPECT_EQ(Own(field).elements()[0]->Weight, 3);
    EXPECT_EQ(Own(field).elements()[1]->Weight, 5);
    EXPECT_EQ(Own(field).sumWeight(), 6);
    // The board's own table drops the kind the next time it offers it.
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(TypeOf(field.GlobalGenerator()->GetGeneratorElement()), static_cast<int>(FairyType::Red));
    EXPECT_EQ(field.GlobalGenerator()->elements().size(), 2u);
}

TEST_F(EntityGeneratorTest, TheBoardTableCapsKindsThatSetNoCapOfTheirOwn)
{
    Data::FallWeightElemtnData capped = Kind(FairyType::Red, 5);
    capped.Max = 2;
    // The square's red sets no cap, but the board's cap of 2 for the same kind applies to it. The
    // two reds counted below reach it.
    Field& field
        = Board({ Table({ capped, Kind(FairyType::Blue, 1) }) }, Table({ Kind(FairyType::Red, 100) }));
    field.AddEntityCount(EntityType::Fairy, static_cast<int>(FairyType::Red));
    field.AddEntityCount(EntityType::Fairy, static_cast<int>(FairyType::Red));
    // The square's table has nothing but red, which is at the board's cap: the board decides.
    EXPECT_EQ(TypeOf(Own(field).GetGeneratorElement()), static_cast<int>(FairyType::Blue));
}

TEST_F(EntityGeneratorTest, TimedSpawnsQueueEveryIntervalFromTheirStart)
{
    // A weight of 0 keeps purple out of the weighted draw, so it appears only through its
    // schedule.
    Data::FallWeightElemtnData timed = Kind(FairyType::Purple, 0);
    timed.Interval = 3;
    timed.Count = 2;
    timed.Start = 5;
    Field& field = Board({ Table({ Kind(FairyType::Red, 1) }) }, Table({ Kind(FairyType::Red, 1), timed }));
    std::vector<std::size_t> queued;
    for (int move = 1; move <= 12; ++move) {
        // Each call counts as one move. After the 5 moves of Start the queue grows by 2 on moves
        // 6, 9 and 12, and because nothing is taken out meanwhile it reads 2, 4 and 6.
        field.GeneratorPrepareSpwan();
        queued.push_back(Own(field).AwaitSpwanCount());
    }
    EXPECT_EQ(queued, (std::vector<std::size_t> { 0, 0, 0, 0, 0, 2, 2, 2, 4, 4, 4, 6 }));
    // A queued spawn goes before the weighted draw, which could only have given red.
    EXPECT_EQ(TypeOf(Own(field).GetGeneratorElement()), static_cast<int>(FairyType::Purple));
    EXPECT_TRUE(Own(field).IsAirplaneTarget());
    EXPECT_EQ(field.GlobalGenerator()->AwaitSpwanCount(), 0u); // the board table is never scheduled
}

TEST_F(EntityGeneratorTest, EmptyAndWeightlessTablesGiveNothingAndSaySoOnce)
{
    // Two ways to have nothing to offer: no table at all, and a table whose weights are all 0.
    for (const std::vector<Data::FallWeightData>& tables : { std::vector<Data::FallWeightData> {},
             { Table({ Kind(FairyType::Red, 0), Kind(FairyType::Blue, 0) }) } }) {
        TestSupport::LogCapture log;
        Field& field = Board(tables);
        EXPECT_EQ(Own(field).GetGeneratorElement(), nullptr); // handed to the board table
        EXPECT_EQ(field.GlobalGenerator()->GetGeneratorElement(), nullptr);
        EXPECT_EQ(field.GetSquare(0, 0)->GenFairyByLocal(), nullptr);
        // Three requests came up empty, but the warning is logged once. The capture starts before
        // the board is built, so a warning during the build would count too.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    }
}

TEST_F(EntityGeneratorTest, ALevelWithAnEmptySpawnTableBuildsAnEmptyBoard)
{
    TestSupport::LogCapture log;
    Data::FieldData data = TestSupport::AsciiBoard({ ".^ .^ .^", ". . .", ". . ." }, FillType::FillEmpty);
    // Emptied after the board is made, while the first fill stays on, so the build really asks for
    // pieces it can't get.
    data.FallWeights.clear();
    Field& field = Build(std::move(data));
    EXPECT_TRUE(field.GetAllFairy().empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "nothing spawns" }));
    EXPECT_FALSE(field.IsMotionless()); // the generators stay due, and the board does not hang
}

TEST_F(EntityGeneratorTest, TheFailedCountChoosesTheSpawnTable)
{
    const std::vector<Data::FallWeightData> tables = { Table({ Kind(FairyType::Red, 1) }, 0),
        Table({ Kind(FairyType::Blue, 1) }, 2), Table({ Kind(FairyType::Green, 1) }, 5) };
    // With 4 failures the table that needs 5 is out of reach. r runs from 0 to 3: 0 and 1 give the
    // table for 0 failures, 2 and 3 the one for 2. The reference repeats the board's first draw,
    // which makes this choice.
    for (int seed : { 1, 2, 3, 4, 5, 6 }) {
        SubtractiveRandom reference(seed);
        const int r = reference.Next(0, 4);
        Field& field = Board(tables, {}, seed, 4);
        EXPECT_EQ(TypeOf(field.GlobalGenerator()->GetGeneratorElement()),
            static_cast<int>(r < 2 ? FairyType::Red : FairyType::Blue));
    }
    // Without failures only the table with a threshold of 0 can be chosen.
    Field& never = Board(tables, {}, 1, 0);
    EXPECT_EQ(TypeOf(never.GlobalGenerator()->GetGeneratorElement()), static_cast<int>(FairyType::Red));
    // The only table needs 3 failures, so none fits. The board still has a generator, but an empty
    // one.
    Field& none = Board({ Table({ Kind(FairyType::Red, 1) }, 3) }, {}, 1, 0);
    EXPECT_TRUE(none.GlobalGenerator()->elements().empty());
}

TEST_F(EntityGeneratorTest, ASquareWithoutItsOwnWeightsSpawnsFromTheBoard)
{
    Field& field = Board({ Table({ Kind(FairyType::Green, 1) }) });
    EXPECT_TRUE(Own(field).elements().empty());
    const std::shared_ptr<CoreEntity> spawned = field.GetSquare(0, 0)->GenFairyByLocal();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(field.GetSquare(0, 0)->Fairy()->FairyType(), FairyType::Green);
    // Spawning through the square counts the piece by itself, unlike a bare GetGeneratorElement.
    EXPECT_EQ(field.GetSpwanCount(EntityType::Fairy, static_cast<int>(FairyType::Green)), 1);
}

} // namespace
