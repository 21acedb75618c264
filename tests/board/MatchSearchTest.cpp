#include "board/match/CombineManager.hpp"

#include "board/combine/Combine.hpp"
#include "board/combine/CombineRules.hpp"
#include "board/combine/IEliminateCombineAction.hpp"
#include "board/combine/IPropCombineChecker.hpp"
#include "board/data/CrossRopeEntityData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/motion/Moveable.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MatchCore;

namespace {

// What the match search handed to the shape rule and the resolution actions.
struct Record {
    std::vector<Square*> playerSquares; // genPropSquare as the shape rule saw it
    bool emptyEveryGroup = false;
    PropType makes = PropType::None;
    std::vector<std::shared_ptr<Combine>> started;
    std::vector<std::shared_ptr<EliminateInfo>> requests;
};

class RecordingChecker final : public IPropCombineChecker {
public:
    explicit RecordingChecker(Record& record)
        : record_(record)
    {
    }
    void Init(int, int, Vector2Int) override { }
    void SetPropInfoFromComb(Combine& combine) override
    {
        record_.playerSquares.push_back(combine.genPropSquare);
        if (record_.emptyEveryGroup)
            combine.SetFairies({});
        combine.genPropType = record_.makes;
    }

private:
    Record& record_;
};

class RecordingAction final : public IEliminateCombineAction {
public:
    explicit RecordingAction(Record& record)
        : record_(record)
    {
    }
    void StartAction(
        const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info) override
    {
        record_.started.push_back(combine);
        record_.requests.push_back(info);
    }
    bool CheckMotionless() override { return true; }

private:
    Record& record_;
};

using Veil = BoardTest::TestBlock<BlockType::Box>; // a layer-3 blocker that hides the piece under it
using Plank = BoardTest::TestWall<PartType::CrossPlank, BoardTest::kStopsMatches>;
using Rope = BoardTest::TestWall<PartType::CrossRope>;

class MatchSearchTest : public BoardTest::FieldFixture {
protected:
    MatchSearchTest()
    {
        EntityKindRegistry& registry = EntityKindRegistry::Instance();
        registry.Register<Veil>("MatchCore.BoxBlock");
        UseWalls<Plank, Rope>();
        WriteBlockRecord("Box", static_cast<int>(BlockType::Box), 3,
            { { "CanMoveIn", true }, { "CanMoveOut", true }, { "IsFairyVisible", false } });
        CombineRules::Instance().Register([this] { return std::make_unique<RecordingChecker>(record); },
            [this] { return std::make_shared<RecordingAction>(record); },
            [this] { return std::make_shared<RecordingAction>(record); });
    }

    Field& BuildStill(const std::vector<std::string>& rows)
    {
        return Build(TestSupport::AsciiBoard(rows, FillType::NoFill));
    }

    // The group's squares as "col,row" in the group's order.
    static std::string Squares(const Combine& combine)
    {
        std::string text;
        for (const std::shared_ptr<BaseFairy>& fairy : combine.Fairies)
            text += std::to_string(fairy->square()->Col()) + "," + std::to_string(fairy->square()->Row())
                + " ";
        return text;
    }

    static std::shared_ptr<BaseFairy> PieceAt(const Field& field, int col, int row)
    {
        return field.GetSquare(col, row)->Fairy();
    }

    CombineManager& manager = CombineManager::Instance();
    Record record;
};

TEST_F(MatchSearchTest, CandidateGroupsSpanThreeOrFillATwoByTwoBox)
{
    struct Case {
        std::vector<std::string> rows;
        std::size_t pieces; // 0: no group
        int hCount;
        int vCount;
    };
    for (const Case& c : {
             Case { { "R R R" }, 3, 3, 1 },
             Case { { "R", "R", "R" }, 3, 1, 3 },
             Case { { "R R R R B" }, 4, 4, 1 },
             Case { { "R .", "R R" }, 0, 0, 0 }, // three bent inside a 2 x 2 box
             Case { { "R R", "R R" }, 4, 2, 2 },
             Case { { ". R R", "R R ." }, 4, 3, 2 }, // two offset pairs: coarse, the shape rule decides
             Case { { "R R B R" }, 0, 0, 0 },
         }) {
        Field& field = BuildStill(c.rows);
        const std::shared_ptr<BaseFairy> start
            = PieceAt(field, 0, 0) ? PieceAt(field, 0, 0) : PieceAt(field, 1, 0);
        const std::shared_ptr<Combine> combine = manager.GetCombine(start);
        ASSERT_EQ(combine != nullptr, c.pieces > 0) << c.rows[0];
        if (!combine)
            continue;
        EXPECT_EQ(combine->Fairies.size(), c.pieces) << c.rows[0];
        EXPECT_EQ(combine->HCount, c.hCount) << c.rows[0];
        EXPECT_EQ(combine->VCount, c.vCount) << c.rows[0];
    }
}

TEST_F(MatchSearchTest, TheFloodFillGoesTopBottomLeftRightAndStopsAtWallsThatBlockMatches)
{
    Field& field = BuildStill({ ". R .", "R R R", ". R ." });
    const std::shared_ptr<Combine> plus = manager.GetCombine(PieceAt(field, 1, 1));
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(Squares(*plus), "1,1 1,2 1,0 0,1 2,1 ");
    EXPECT_EQ(plus->originPos, (Vector2Int { 0, 0 }));

    for (const bool blocks : { true, false }) {
        Data::FieldData data = TestSupport::AsciiBoard({ "R R R" }, FillType::NoFill);
        TestSupport::AddWall(
            data, 1, 0, blocks ? PartType::CrossPlank : PartType::CrossRope, RelativeLocation::Right);
        Field& walled = Build(std::move(data));
        const std::shared_ptr<Combine> line = manager.GetCombine(PieceAt(walled, 0, 0));
        EXPECT_EQ(line == nullptr, blocks);
    }
}

TEST_F(MatchSearchTest, LockedHiddenAndBusyPiecesEndTheGroup)
{
    Field& field = BuildStill({ "R R R R R" });
    Square& middle = *field.GetSquare(2, 0);
    ASSERT_EQ(manager.GetCombine(PieceAt(field, 0, 0))->Fairies.size(), 5u);

    middle.SetBlocker(true);
    EXPECT_EQ(manager.GetCombine(PieceAt(field, 0, 0)), nullptr);
    EXPECT_EQ(manager.GetCombine(middle.Fairy()), nullptr);
    middle.SetBlocker(false);

    middle.Fairy()->ChangeState(EntityState::Switching);
    EXPECT_EQ(manager.GetCombine(PieceAt(field, 0, 0)), nullptr);
    EXPECT_FALSE(CombineManager::IsSquareHaveMatchFairy(&middle));
    middle.Fairy()->ChangeState(EntityState::Idle);

    ASSERT_NE(middle.GenBlock(BlockType::Box, 1, {}), nullptr);
    EXPECT_FALSE(middle.IsFairyVisible());
    EXPECT_EQ(manager.GetCombine(PieceAt(field, 0, 0)), nullptr);
    EXPECT_EQ(manager.GetCombine(PieceAt(field, 3, 0)), nullptr);
}

TEST_F(MatchSearchTest, AWholeBoardSearchFindsEachPieceOnceInColumnOrder)
{
    Field& field = BuildStill({ "B B B G", "R Y Y Y", "R G P G", "R P G P" });
    const std::vector<std::shared_ptr<Combine>> combines = manager.GetCombines(field);
    ASSERT_EQ(combines.size(), 3u);
    EXPECT_EQ(Squares(*combines[0]), "0,0 0,1 0,2 ");
    EXPECT_EQ(Squares(*combines[1]), "0,3 1,3 2,3 "); // column 0 is done before column 1
    EXPECT_EQ(Squares(*combines[2]), "1,2 2,2 3,2 ");
    EXPECT_EQ(record.playerSquares, (std::vector<Square*> { nullptr, nullptr, nullptr }));

    record.emptyEveryGroup = true;
    EXPECT_TRUE(manager.GetCombines(field).empty());
    EXPECT_FALSE(manager.TryCombineAndGenPropInCurField(field));
    EXPECT_TRUE(record.started.empty());
}

TEST_F(MatchSearchTest, ResolvingHandsEachGroupToItsActionWithOneNormalRequest)
{
    Field& field = BuildStill({ "R R R", "G G G" });
    EXPECT_TRUE(manager.TryCombineAndGenPropInCurField(field));
    ASSERT_EQ(record.started.size(), 2u);
    EXPECT_EQ(record.started[0]->Fairies[0]->FairyType(), FairyType::Green); // (0, 0) first
    for (const std::shared_ptr<EliminateInfo>& info : record.requests) {
        EXPECT_EQ(info->DestroyType, DestroyType::Normal);
        EXPECT_FALSE(info->IsSpread);
        EXPECT_TRUE(info->PlayFairyEliminateEffect);
    }
    EXPECT_NE(record.requests[0]->ID, record.requests[1]->ID);
}

TEST_F(MatchSearchTest, APlayerMoveOffersTheMovedPiecesSquareToTheShapeRule)
{
    Field& field = BuildStill({ "R R R R" });
    record.makes = PropType::HorStrip;
    EXPECT_TRUE(manager.TryCombinAndGenPropForSingleFairy(PieceAt(field, 2, 0), true));
    EXPECT_TRUE(manager.TryCombinAndGenPropForSingleFairy(PieceAt(field, 1, 0), false));
    EXPECT_EQ(record.playerSquares, (std::vector<Square*> { field.GetSquare(2, 0), nullptr }));
    EXPECT_EQ(record.started.size(), 2u);

    record.emptyEveryGroup = true;
    EXPECT_FALSE(manager.TryCombinAndGenPropForSingleFairy(PieceAt(field, 1, 0), true));
    EXPECT_EQ(record.started.size(), 2u);
    const std::shared_ptr<Combine> empty = manager.GetVaildCombine(PieceAt(field, 1, 0));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Fairies.empty());
    EXPECT_FALSE(manager.TryCombinAndGenPropForSingleFairy(nullptr, true));
}

// --- landing checks (the pieces land through real falls)

class LandingCheckTest : public MatchSearchTest {
protected:
    LandingCheckTest()
    {
        BoardContext::Instance().SetGameState(GameState::Playing);
        CoreManager::Instance(); // its physics step drives the board
    }

    // Physics steps through the main loop until nothing on the board is moving.
    void Land(const Field& field)
    {
        for (int frame = 0; frame < 500; ++frame) {
            StepFrames(1);
            bool moving = false;
            for (const Square* square : field.GetAllSquare(false)) {
                const std::shared_ptr<CoreEntity> middle = square->MiddleEntity();
                moving = moving || square->IsPathed()
                    || (middle && middle->moveable() && middle->moveable()->IsViewFalling());
            }
            if (!moving)
                return;
        }
        ADD_FAILURE() << "the board never came to rest";
    }
};

TEST_F(LandingCheckTest, APieceLandingBelowAnotherColourOrOnAGeneratorIsCheckedAtOnce)
{
    Field& field = BuildStill({ "B", "R", ".", "R", "R" });
    Land(field);
    // The red one came to rest under the falling blue one: its line went over on landing. The
    // blue one, with nothing above, waits.
    EXPECT_EQ(record.started.size(), 1u);
    EXPECT_EQ(manager.PendingCheckCount(), 1u);

    // Only red spawns: the new piece lands on the generator and is checked at once.
    Data::FieldData data = TestSupport::AsciiBoard({ ".^", "R", "R" }, FillType::NoFill);
    data.FallWeights
        = { Data::FallWeightData { 0, { { 1, static_cast<int>(FairyType::Red), 10, 0, 0, 0, 0, 0, 0 } } } };
    Field& generated = Build(std::move(data));
    Land(generated);
    EXPECT_TRUE(generated.GetSquare(0, 2)->HasFairy());
    EXPECT_EQ(record.started.size(), 2u);
}

TEST_F(LandingCheckTest, APieceWithNothingOrItsOwnColourAboveIsCheckedHalfASecondLaterIfIdle)
{
    Field& field = BuildStill({ "R", ".", "R", "R" });
    const std::shared_ptr<BaseFairy> red = PieceAt(field, 0, 3);
    Land(field);
    EXPECT_EQ(field.GetSquare(0, 2)->Fairy(), red);
    EXPECT_EQ(manager.PendingCheckCount(), 1u);
    EXPECT_TRUE(record.started.empty());
    StepSeconds(0.3);
    EXPECT_TRUE(record.started.empty());
    StepSeconds(0.3);
    EXPECT_EQ(record.started.size(), 1u);
    EXPECT_EQ(manager.PendingCheckCount(), 0u);

    // A piece that is busy when its check is due is not checked.
    Field& busy = BuildStill({ "G", ".", "G", "G" });
    const std::shared_ptr<BaseFairy> green = PieceAt(busy, 0, 3);
    Land(busy);
    green->ChangeState(EntityState::Switching);
    StepSeconds(0.6);
    EXPECT_EQ(record.started.size(), 1u);
    EXPECT_EQ(manager.PendingCheckCount(), 0u);
}

TEST_F(LandingCheckTest, ALandingOnAWaitingPieceOfTheSameColourCancelsItsCheck)
{
    Field& field = BuildStill({ "R", ".", ".", "R", ".", "B" });
    const std::shared_ptr<BaseFairy> lower = PieceAt(field, 0, 2);
    const std::shared_ptr<BaseFairy> upper = PieceAt(field, 0, 5);
    Land(field);
    // Both came to rest with nothing above the upper one; only the upper one is pending.
    ASSERT_EQ(field.GetSquare(0, 1)->Fairy(), lower);
    ASSERT_EQ(field.GetSquare(0, 2)->Fairy(), upper);
    EXPECT_EQ(manager.PendingCheckCount(), 1u);

    // Landing again keeps one pending check, the later one.
    manager.AddCombineCheckList(upper);
    manager.AddCombineCheckList(upper);
    EXPECT_EQ(manager.PendingCheckCount(), 1u);
    manager.Clear();
    EXPECT_EQ(manager.PendingCheckCount(), 0u);
    StepSeconds(0.6);
    EXPECT_TRUE(record.started.empty());
}

} // namespace
