/*
 * Tests a firework that counts down charges and explodes when none are left. It keeps two counts:
 * the logical one drops as soon as a piece of its colour is eliminated, while the shown one waits
 * for the flying trail to arrive. The tests step time between these moments, and also cover direct
 * strikes, the digits on display and a bad charge count from the level settings.
 */
#include "blockers/FireWorkBlock.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// Builds the settings text a level would carry for the firework; the colour is written as the
// number of its enum value.
std::string Settings(int charges, FairyType colour = FairyType::Red)
{
    return R"({"ChargeCount": )" + std::to_string(charges) + R"(, "ChargeType": )"
        + std::to_string(static_cast<int>(colour)) + "}";
}

class FireWorkTest : public BlockerTest::BlockerBoardFixture {
protected:
    std::shared_ptr<FireWorkBlock> FireWork(int col, int row)
    {
        return std::dynamic_pointer_cast<FireWorkBlock>(Block(col, row, 2));
    }
    static double TrailSeconds()
    {
        return BoardContext::Instance().GameAnimationData().fireWorkTrailAnimData.trailDuration;
    }
    // Locks are looked for on the whole field, because an explosion that left one behind would
    // keep that square out of play.
    bool AnySquareLocked()
    {
        for (Square* square : field().GetAllSquare(false))
            if (square->LockCount() != 0)
                return true;
        return false;
    }
};

TEST_F(FireWorkTest, ThePowerLevelOfThirtyChargesStepsAtTwentyTenAndZero)
{
    struct Case {
        int remaining;
        FireWorkBlock::PowerLevel level;
    };
    // Both ends of each level are tried: 30 to 21 is low, 20 to 11 is middle, 10 to 1 is high, and
    // only 0 is complete.
    for (const Case& c : { Case { 30, FireWorkBlock::PowerLevel::Low },
             Case { 21, FireWorkBlock::PowerLevel::Low }, Case { 20, FireWorkBlock::PowerLevel::Middle },
             Case { 11, FireWorkBlock::PowerLevel::Middle }, Case { 10, FireWorkBlock::PowerLevel::High },
             Case { 1, FireWorkBlock::PowerLevel::High }, Case { 0, FireWorkBlock::PowerLevel::Complete } })
        EXPECT_EQ(FireWorkBlock::GetPowerLevel(c.remaining, 30), c.level) << c.remaining;
}

TEST_F(FireWorkTest, EliminatedPiecesOfItsColourChargeItOnceTheirTrailsArrive)
{
    BlockerTest::Board board({ "RRBY", "BYR." });
    board.Put(3, 0, BlockType::FireWork, 1, Settings(30));
    Build(board);
    const std::shared_ptr<FireWorkBlock> firework = FireWork(3, 0);
    ASSERT_TRUE(firework);
    // The struck squares do not touch the firework at (3, 0), so the two charges come from the
    // trails of the two reds and not from near hits.
    At(0, 1)->Eliminate(Strike(DestroyType::Explosion));
    At(1, 1)->Eliminate(Strike(DestroyType::Explosion));
    At(2, 1)->Eliminate(Strike(DestroyType::Explosion)); // blue: no charge
    StepFrames(2);
    EXPECT_EQ(firework->LogicCount(), 28);
    EXPECT_EQ(firework->ShownCount(), 30); // the trails are still flying
    // A trail in flight keeps the firework from counting as at rest, so the board cannot settle
    // before the shown count has caught up.
    EXPECT_FALSE(firework->CheckMotionless());
    StepSeconds(TrailSeconds() + 0.5); // each leg takes a whole step at least
    EXPECT_EQ(firework->ShownCount(), 28);
    EXPECT_EQ(firework->Display().ShownDigits(), "28");
    EXPECT_TRUE(firework->CheckMotionless());
}

TEST_F(FireWorkTest, TheCounterHidesLeadingZerosAndShowsLargeCountsAs999)
{
    for (const auto& [charges, digits] : { std::pair { 7, "7" }, std::pair { 40, "40" },
             std::pair { 120, "120" }, std::pair { 1000, "999" } }) {
        BlockerTest::Board board({ "RB." });
        board.Put(2, 0, BlockType::FireWork, 1, Settings(charges));
        Build(board);
        ASSERT_TRUE(FireWork(2, 0));
        EXPECT_EQ(FireWork(2, 0)->Display().ShownDigits(), digits) << charges;
        field().ClearField();
    }
}

TEST_F(FireWorkTest, AHitOnTwoChargesLeftExplodesHalfASecondLaterAndUnlocksEveryTarget)
{
    BlockerTest::Board board({ "RBYR", "YR.B", "BYRY" });
    board.Put(2, 1, BlockType::FireWork, 1, Settings(2, FairyType::Blue));
    Build(board);
    const std::shared_ptr<FireWorkBlock> firework = FireWork(2, 1);
    ASSERT_TRUE(firework);
    // A strike on the firework itself needs no trail: one normal strike brings the shown count
    // from 2 to 0 within a frame.
    At(2, 1)->Eliminate(Strike());
    StepFrames(1);
    EXPECT_EQ(firework->ShownCount(), 0);
    EXPECT_FALSE(firework->Exploded());
    // The two steps bracket the delay: nothing has happened just before half a second, and the
    // explosion has run just after it.
    StepSeconds(0.45);
    EXPECT_FALSE(firework->Exploded());
    StepSeconds(0.1);
    EXPECT_TRUE(firework->Exploded());
    StepSeconds(4.0);
    EXPECT_FALSE(FireWork(2, 1));
    EXPECT_FALSE(AnySquareLocked());
    // Its row and its column are cleared; the four corners are left.
    EXPECT_EQ(field().GetAllFairy().size(), 6u);
}

TEST_F(FireWorkTest, AnAbsoluteStrikeExplodesItOnceWhileItsTrailsStillFly)
{
    TestSupport::LogCapture log;
    BlockerTest::Board board({ "RRB", "BY." });
    board.Put(2, 0, BlockType::FireWork, 1, Settings(1));
    Build(board);
    const std::shared_ptr<FireWorkBlock> firework = FireWork(2, 0);
    ASSERT_TRUE(firework);
    At(0, 1)->Eliminate(Strike(DestroyType::Explosion)); // its last charge, still flying
    StepFrames(2);
    At(2, 0)->Eliminate(Strike(DestroyType::Absolute));
    At(2, 0)->Eliminate(Strike(DestroyType::Absolute)); // a second strike finds it going off
    // An absolute strike skips the half second delay, so one frame is enough.
    StepFrames(1);
    EXPECT_TRUE(firework->Exploded());
    StepSeconds(TrailSeconds() + 3.0);
    EXPECT_FALSE(FireWork(2, 0));
    // The pointer held by the test keeps the firework readable after it has left the field. Its
    // shown count stays at 1 because the late trail no longer lowers it.
    EXPECT_EQ(firework->ShownCount(), 1); // the trail landed on a firework already gone off
    EXPECT_FALSE(AnySquareLocked());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(FireWorkTest, AChargeCountOfZeroOrLessIsLoggedAndTakesOneCharge)
{
    TestSupport::LogCapture log;
    BlockerTest::Board board({ "RB." });
    // With a count of 0 the firework would have nothing to wait for; it is raised to 1, so it does
    // not go off on being built.
    board.Put(2, 0, BlockType::FireWork, 1, Settings(0));
    Build(board);
    ASSERT_TRUE(FireWork(2, 0));
    EXPECT_EQ(FireWork(2, 0)->LogicCount(), 1);
    EXPECT_FALSE(FireWork(2, 0)->Exploded());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "FireWorkBlock", "ChargeCount 0" }));
}

} // namespace
