/*
 * Checks how a strike empties a square and then, after a short delay, reaches the neighbours as a
 * near strike. The fixture registers blockers that count their hits and writes the records that
 * give each its layer and the strikes it reacts to. Tests draw a small board as text, start an
 * elimination through its square, step the time and compare the counters with the number of
 * eliminations that have ended. The request object is often shared between strikes, because the
 * one-hit rule, the post actions and the hold on near strikes belong to the request and not to a
 * single strike.
 */
#include "board/eliminate/BaseEliminate.hpp"
#include "board/eliminate/CombineEliminate.hpp"
#include "board/eliminate/CombineInfoArgs.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/StirpEliminate.hpp"

#include "board/data/CrossRopeEntityData.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/score/SetGrassArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MatchCore;

namespace {

// Blockers a strike destroys, counting what reaches them.
using Crate = BoardTest::TestBlock<BlockType::Box,
    BoardTest::kDestroyedByStrike>; // layer 2, hurt by a near strike next to a piece
using Jam = BoardTest::TestBlock<BlockType::Jelly,
    BoardTest::kDestroyedByStrike>; // layer 0, hurt by a near strike next to a blocker
using Lid = BoardTest::TestBlock<BlockType::Ice, BoardTest::kDestroyedByStrike>; // layer 3, breaks the strike
using Fence = BoardTest::TestWall<PartType::CrossPlank, BoardTest::kStopsNearStrikes>;
using Rope = BoardTest::TestWall<PartType::CrossRope>;

// A power-up held outside the layers (an airplane's landing mark).
class Mark final : public BaseProp {
public:
    MatchCore::PropType PropType() const override { return MatchCore::PropType::AirPlane; }
    std::vector<Square*> NoNearEliminateSquares(Square*) override { return {}; }
    void SetIcon() override { }
    // Asks for its own destruction through the result and counts the hit, so a test can tell that
    // the mark was struck and how often.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult& result) override
    {
        result.DestroyProp();
        ++struck;
        return true;
    }
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }
    // Refuses absolute removal, so `struck` counts ordinary strikes only.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override
    {
        return false;
    }
    bool CheckMotionless() override { return true; }

    int struck = 0;
};

class EliminationTest : public BoardTest::FieldFixture {
protected:
    EliminationTest()
    {
        EntityKindRegistry& registry = EntityKindRegistry::Instance();
        registry.Register<Crate>("MatchCore.BoxBlock");
        registry.Register<Jam>("MatchCore.JellyBlock");
        registry.Register<Lid>("MatchCore.IceBlock");
        UseWalls<Fence, Rope>();
        registry.Register<Mark>("MatchCore.AirPlaneProp");
        const int normal = static_cast<int>(DestroyType::Normal);
        // Destroy types combine as bits, so one record field can allow several of them.
        const int all
            = normal | static_cast<int>(DestroyType::Explosion) | static_cast<int>(DestroyType::Absolute);
        // NearDestroyResult decides what must be destroyed next door before the block reacts: a
        // piece for the Box, a blocker for the Jelly below.
        WriteBlockRecord("Box", static_cast<int>(BlockType::Box), 2,
            { { "CanDestroy", true }, { "NearDestroyType", normal },
                { "NearDestroyResult", static_cast<int>(DestroyResult::Fairy) } });
        WriteBlockRecord("Jelly", static_cast<int>(BlockType::Jelly), 0,
            { { "CanDestroy", true }, { "CanMoveIn", true }, { "CanMoveOut", true },
                { "IsFairyVisible", true }, { "DestroyType", all }, { "NearDestroyType", normal },
                { "NearDestroyResult", static_cast<int>(DestroyResult::Block) } });
        // IsBreaker on layer 3 makes the Ice shield whatever lies on the lower layers of its
        // square.
        WriteBlockRecord("Ice", static_cast<int>(BlockType::Ice), 3,
            { { "CanDestroy", true }, { "IsBreaker", true }, { "IsFairyVisible", true },
                { "DestroyType", normal | static_cast<int>(DestroyType::Absolute) } });
        WriteAsset(
            "MatchCoreJsonDatas/Prop/AirPlane.json", R"({"PropType": 4, "PrefabName": "AirPlaneProp"})");
        WriteBoardTemplate("MatchCorePrefabs/Prop/AirPlaneProp");
        BoardContext::Instance().SetGameState(GameState::Playing);
    }

    // The cast is unchecked, so `Kind` must be the class registered for `kind`. A null block stays
    // null, which is why some tests assert the result.
    template <class Kind> std::shared_ptr<Kind> Put(Square& square, BlockType kind)
    {
        return std::static_pointer_cast<Kind>(square.GenBlock(kind, 1, {}));
    }

    // Starts `elimination` and counts its end.
    void Run(const std::shared_ptr<Eliminate::BaseEliminate>& elimination)
    {
        // The callback has to be set before the strike starts. It fires only when the delayed near
        // strike is through as well, so `ended` lags behind the strike itself.
        elimination->OnEliminateFinish = [this](Eliminate::BaseEliminate&) { ++ended; };
        elimination->square()->Eliminate(elimination);
    }

    void Strike(Square& square, const std::shared_ptr<EliminateInfo>& info)
    {
        // Hands over the landing mark the square holds, so a test that has set one gets it struck
        // along with the square.
        Run(std::make_shared<Eliminate::BaseEliminate>(&square, square.AirPlanePropEntity(), info));
    }

    int ended = 0;
};

TEST_F(EliminationTest, NeighboursGetTheNearStrikeAfterTheDelayByWhatWasDestroyedNextToThem)
{
    // Column 0, row 0 is the bottom left. The crate at (1, 1) and the jam at (0, 2) both touch the
    // two squares struck here, (0, 1) and (1, 2), so position can't explain why only one of them
    // reacts.
    Field& field = Build(TestSupport::AsciiBoard({ ". R", "R .", "R ." }, FillType::NoFill));
    const auto crate = Put<Crate>(*field.GetSquare(1, 1), BlockType::Box);
    const auto jam = Put<Jam>(*field.GetSquare(0, 2), BlockType::Jelly);
    ASSERT_TRUE(crate && jam);
    const auto info = std::make_shared<EliminateInfo>();

    Strike(*field.GetSquare(0, 1), info);
    EXPECT_FALSE(field.GetSquare(0, 1)->HasFairy()); // the strike itself is at once
    // The near strike is due between 0.06 and 0.12 seconds; this looks before it and the next step
    // after it.
    StepSeconds(0.06);
    EXPECT_EQ(crate->eliminated, 0);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.06);
    EXPECT_EQ(crate->eliminated, 1); // a piece was destroyed next to it
    EXPECT_EQ(jam->eliminated, 0); // it waits for a destroyed blocker
    EXPECT_EQ(ended, 1);

    // Another square of the same request reaches the crate: one hit per id until the board rests.
    Strike(*field.GetSquare(1, 2), info);
    StepSeconds(0.12);
    EXPECT_EQ(crate->eliminated, 1);
    // Signals to the crate that the board has come to rest, after which the same request may hit
    // it again. A new piece is also needed on (1, 2), because the crate reacts only to a destroyed
    // piece.
    EXPECT_FALSE(crate->OnFallEndEvent());
    field.GetSquare(1, 2)->GenFairy(FairyType::Red);
    Strike(*field.GetSquare(1, 2), info);
    StepSeconds(0.12);
    EXPECT_EQ(crate->eliminated, 2);
    // All three strikes end, including the one whose near strike the crate ignored.
    EXPECT_EQ(ended, 3);
}

TEST_F(EliminationTest, WallsThatBlockNearStrikesAndSparedSquaresGetNone)
{
    Data::FieldData data = TestSupport::AsciiBoard({ ". R .", ". R ." }, FillType::NoFill);
    TestSupport::AddWall(data, 1, 1, PartType::CrossPlank, RelativeLocation::Left);
    Field& field = Build(std::move(data));
    const auto left = Put<Crate>(*field.GetSquare(0, 1), BlockType::Box);
    const auto right = Put<Crate>(*field.GetSquare(2, 1), BlockType::Box);
    const auto info = std::make_shared<EliminateInfo>();
    // Squares listed in the request's range get no near strike, so the right crate is spared
    // although no wall protects it. The left crate is outside the range and is shielded by the
    // plank alone.
    info->range.push_back(field.GetSquare(2, 1));

    Strike(*field.GetSquare(1, 1), info);
    StepSeconds(0.12);
    EXPECT_EQ(left->eliminated, 0);
    EXPECT_EQ(right->eliminated, 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(EliminationTest, ABreakerStopsTheStrikeAndTheNearStrikeOfItsSquare)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R R" }, FillType::NoFill));
    Square& struck = *field.GetSquare(0, 0);
    Square& near = *field.GetSquare(1, 0);
    const auto lid = Put<Lid>(struck, BlockType::Ice);
    const auto nearLid = Put<Lid>(near, BlockType::Ice);
    // The jam lies on layer 0 beneath the second lid. It would react to a destroyed blocker next
    // door, so only that lid can keep the near strike away from it.
    const auto under = Put<Jam>(near, BlockType::Jelly);

    Strike(struck, std::make_shared<EliminateInfo>());
    EXPECT_EQ(lid->eliminated, 1);
    EXPECT_TRUE(struck.HasFairy()); // layers 2 to 0 are spared
    StepSeconds(0.12);
    // A blocker was destroyed next door, but the neighbour's breaker on layer 3 keeps the near
    // strike from its jelly.
    EXPECT_EQ(under->eliminated, 0);
    EXPECT_EQ(nearLid->eliminated, 0);
}

TEST_F(EliminationTest, AnAbsoluteRequestOnlyEverAsksForAbsoluteRemoval)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R" }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    const auto lid = Put<Lid>(square, BlockType::Ice);
    const auto jam = Put<Jam>(square, BlockType::Jelly);
    // The lid and the jam share one square, which shows whether the removal gets past the breaker
    // to the lowest layer.
    Strike(square, std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true));
    EXPECT_EQ(lid->triedAbsolute, 1);
    EXPECT_EQ(jam->triedAbsolute, 1); // the absolute removal clears the breaker
    // No ordinary attempt may happen on either block, not even as a second try after the absolute
    // one.
    EXPECT_EQ(lid->tried + jam->tried, 0);
    EXPECT_EQ(lid->CurState(), EntityState::Destroying);
}

TEST_F(EliminationTest, ALandingMarkFiresTakesTheIdAndSparesTheNeighboursUnlessItIsAMatch)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R ." }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    const auto crate = Put<Crate>(*field.GetSquare(1, 0), BlockType::Box);
    const auto mark = std::static_pointer_cast<Mark>(square.SetAirPlanePropEntity(PropType::AirPlane));
    ASSERT_TRUE(mark && crate);

    const auto info = std::make_shared<EliminateInfo>();
    Strike(square, info);
    EXPECT_EQ(mark->struck, 1);
    EXPECT_TRUE(info->CoverID);
    EXPECT_FALSE(square.HasFairy());
    StepSeconds(0.12);
    // The crate reacts to a destroyed piece and one was destroyed beside it, so only the mark can
    // have held the near strike back.
    EXPECT_EQ(crate->eliminated, 0);
    EXPECT_EQ(ended, 1);

    // The same square in a match strikes its neighbours all the same.
    square.GenFairy(FairyType::Red);
    // A fresh request is used, since the mark has already taken over the id of the first one.
    Run(std::make_shared<Eliminate::CombineEliminate>(std::vector<Square*> { &square }, &square,
        square.AirPlanePropEntity(), std::make_shared<EliminateInfo>()));
    StepSeconds(0.12);
    EXPECT_EQ(crate->eliminated, 1);
}

TEST_F(EliminationTest, PostActionsRunOnceForTheFirstSquareAndNeverForAMatch)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R R R" }, FillType::NoFill));
    const auto info = std::make_shared<EliminateInfo>();
    int ran = 0;
    info->AddPostEliminateActoin([&] { ++ran; });
    // The match comes first and shares the request: it must leave the action unrun and still in
    // place for the strike on (1, 0), which runs it. The strike on (2, 0) then finds it spent, so
    // `ran` ends at 1 while all three eliminations finish.
    Run(std::make_shared<Eliminate::CombineEliminate>(
        std::vector<Square*> {}, field.GetSquare(0, 0), nullptr, info));
    StepSeconds(0.12);
    EXPECT_EQ(ran, 0);
    Strike(*field.GetSquare(1, 0), info);
    Strike(*field.GetSquare(2, 0), info);
    StepSeconds(0.12);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ended, 3);
}

TEST_F(EliminationTest, HeldNearStrikesWaitFrameByFrame)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R ." }, FillType::NoFill));
    const auto crate = Put<Crate>(*field.GetSquare(1, 0), BlockType::Box);
    const auto info = std::make_shared<EliminateInfo>();
    info->SetNearEliminateWait(true);
    Strike(*field.GetSquare(0, 0), info);
    // A full second is far beyond the usual delay, so a crate without a hit proves the hold and
    // not bad timing. The elimination can't end either while it is held.
    StepSeconds(1.0);
    EXPECT_EQ(crate->eliminated, 0);
    EXPECT_EQ(ended, 0);
    info->SetNearEliminateWait(false);
    // The hold is checked frame by frame, so two frames after its release are enough and the delay
    // doesn't start over.
    StepFrames(2);
    EXPECT_EQ(crate->eliminated, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(EliminationTest, AHoleIsNotStruckAndReportsNoEnd)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R #" }, FillType::NoFill));
    Strike(*field.GetSquare(1, 0), std::make_shared<EliminateInfo>());
    // Waits well past the near-strike delay, so that a count of 0 means no end was reported, not
    // that it is still to come.
    StepSeconds(0.5);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(field.GetSquare(0, 0)->HasFairy());
}

TEST_F(EliminationTest, ARocketSquareIsStruckAfterItsDelayAndUnlockedOnce)
{
    Field& field = Build(TestSupport::AsciiBoard({ "R R R" }, FillType::NoFill));
    Square& square = *field.GetSquare(1, 0);
    square.SetBlocker(true); // the rocket's lock
    Run(std::make_shared<Eliminate::StirpEliminate>(field.GetSquare(0, 0), false, DrillDirection::Hor_Right,
        &square, nullptr, std::make_shared<EliminateInfo>()));
    // The strike reaches this square between 0.6 and 0.8 seconds. Until then both the piece and
    // the lock must stay, since an early unlock would let the board use a square that is about to
    // be hit.
    StepSeconds(0.6);
    EXPECT_TRUE(square.HasFairy());
    EXPECT_TRUE(square.IsBlocking());
    StepSeconds(0.2);
    EXPECT_FALSE(square.HasFairy());
    EXPECT_FALSE(square.IsBlocking());
    // Time for the near strike that follows the hit; the end is reported only after it.
    StepSeconds(0.12);
    EXPECT_EQ(ended, 1);
}

TEST_F(EliminationTest, ASpreadingStrikeLaysGrassOnlyWhereNoBlockerStands)
{
    // Registered here because this test alone lays grass. The record must also be written before
    // the board is built and struck.
    EntityKindRegistry::Instance()
        .Register<BoardTest::TestBlock<BlockType::Grass, BoardTest::kDestroyedByStrike>>(
            "MatchCore.GrassBlock");
    WriteBlockRecord("Grass", static_cast<int>(BlockType::Grass), 0,
        { { "CanMoveIn", true }, { "CanMoveOut", true }, { "IsFairyVisible", true } });
    Field& field = Build(TestSupport::AsciiBoard({ "R R" }, FillType::NoFill));
    // A blocker on the second square is all that sets the two squares apart: both get the same
    // request, yet only the first receives grass.
    Put<Lid>(*field.GetSquare(1, 0), BlockType::Ice);
    std::vector<std::shared_ptr<BaseBlock>> laid;
    Engine::MessageBus::Instance().AddListener<SetGrassArgs>(Native::GameEvent::GetSetGrassScore,
        [&](const SetGrassArgs& args) { laid.push_back(args.baseblock); });
    const auto info = std::make_shared<EliminateInfo>(DestroyType::Normal, true, true);
    Strike(*field.GetSquare(0, 0), info);
    Strike(*field.GetSquare(1, 0), info);
    EXPECT_TRUE(field.GetSquare(0, 0)->HasGrass());
    EXPECT_FALSE(field.GetSquare(1, 0)->HasGrass());
    ASSERT_EQ(laid.size(), 1u);
    // The message carries the very block that lies on the square, not a copy, so a listener can
    // work with it directly.
    EXPECT_EQ(laid[0], field.GetSquare(0, 0)->GetEntityByBlockType(BlockType::Grass));
}

TEST(EliminateIdTest, IdsWrapFromOneHundredThousandToOne)
{
    // Ids run from 1 to 100000. From 0 the next is 1, 99999 still gives 100000, and 100000 goes
    // back to 1, so wrapping never yields 0.
    EXPECT_EQ(EliminateInfo::NextEliminateID(0), 1);
    EXPECT_EQ(EliminateInfo::NextEliminateID(99999), 100000);
    EXPECT_EQ(EliminateInfo::NextEliminateID(100000), 1);
}

} // namespace
