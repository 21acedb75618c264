#include "board/field/Square.hpp"

#include "board/data/CrossPlankEntityData.hpp"
#include "board/data/CrossRopeEntityData.hpp"
#include "board/eliminate/BaseEliminate.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "frame/tools/TransformExt.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

using Ice = BoardTest::TestBlock<BlockType::Ice, BoardTest::kActsOnFallEnd>; // layer 1
using Jelly = BoardTest::TestBlock<BlockType::Jelly, BoardTest::kActsOnFallEnd>; // layer 0
using Box = BoardTest::TestBlock<BlockType::Box, BoardTest::kActsOnFallEnd>; // layer 3
using Chain = BoardTest::TestBlock<BlockType::Chain, BoardTest::kActsOnFallEnd>; // layer 4

// A power-up that counts its strikes.
class Mark final : public BaseProp {
public:
    MatchCore::PropType PropType() const override { return MatchCore::PropType::AirPlane; }
    void SetIcon() override { }
    bool TryEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult& result) override
    {
        result.DestroyProp();
        ++struck;
        return true;
    }
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override
    {
        return false;
    }
    bool CheckMotionless() override { return true; }
    std::vector<Square*> NoNearEliminateSquares(Square*) override { return {}; }

    int struck = 0;
};

using Plank = BoardTest::TestWall<PartType::CrossPlank, BoardTest::kStopsMatches>;
using Rope = BoardTest::TestWall<PartType::CrossRope, BoardTest::kLetsAcross>;

class SquareTest : public BoardTest::FieldFixture {
protected:
    SquareTest()
    {
        registry.Register<Ice>("MatchCore.IceBlock");
        registry.Register<Jelly>("MatchCore.JellyBlock");
        registry.Register<Box>("MatchCore.BoxBlock");
        registry.Register<Chain>("MatchCore.ChainBlock");
        UseWalls<Plank, Rope>();
    }

    // Blocker records with everything allowed unless `record` says otherwise.
    void WriteBlock(const std::string& name, BlockType kind, int order, nlohmann::json record)
    {
        nlohmann::json full = { { "CanMoveIn", true }, { "CanMoveOut", true }, { "CanDestroy", true },
            { "IsFairyVisible", true }, { "CanRegenEntity", true }, { "CanPushed", true },
            { "CanIncludeFairyOrProp", true }, { "IsAirplaneTarget", true },
            { "DestroyType", static_cast<int>(DestroyType::Normal) } };
        if (record.is_object())
            full.update(record);
        WriteBlockRecord(name, static_cast<int>(kind), order, full);
    }

    EntityKindRegistry& registry = EntityKindRegistry::Instance();
};

TEST_F(SquareTest, FlagsFoldOverStackedBlockers)
{
    WriteBlock("Box", BlockType::Box, 3,
        { { "CanMoveIn", false }, { "IsStripObstruct", false }, { "CanDestroy", false } });
    WriteBlock("Ice", BlockType::Ice, 1,
        { { "IsStripObstruct", true }, { "IsAirplaneTarget", false }, { "CanPushed", false } });
    Field& field = Build(TestSupport::AsciiBoard({ "R" }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    EXPECT_TRUE(square.CanMoveIn());
    EXPECT_TRUE(square.CanDestory());

    const std::shared_ptr<BaseBlock> box = square.GenBlock(BlockType::Box, 1, {});
    square.GenBlock(BlockType::Ice, 1, {});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(square.CurrentBlock(), box);
    EXPECT_EQ(square.CurrentEntity(), box);
    EXPECT_FALSE(square.CanMoveIn()); // any blocker can forbid
    EXPECT_FALSE(square.CanPushed()); // the lower one forbids this one
    EXPECT_TRUE(square.IsStripObstruct()); // any blocker can stop rockets
    EXPECT_FALSE(square.CanDestory()); // the topmost alone decides ...
    EXPECT_TRUE(square.IsAirplaneTarget()); // ... and so here
    EXPECT_FALSE(square.IsAvailable());
    EXPECT_TRUE(square.HasFairy());
    EXPECT_EQ(square.Switchable(), square.Fairy());

    square.ClearEntity(MatchGlobalData::INDEX_TOP);
    EXPECT_TRUE(square.CanMoveIn());
    EXPECT_TRUE(square.CanDestory());
    EXPECT_FALSE(square.IsAirplaneTarget()); // now the ice is the topmost
    EXPECT_TRUE(square.IsStripObstruct());
    square.ClearEntity(MatchGlobalData::INDEX_BOTTOM);
    EXPECT_TRUE(square.IsEmtpySquare());
    EXPECT_TRUE(square.CanPushed());
    EXPECT_FALSE(square.IsStripObstruct());
}

TEST_F(SquareTest, AMaskingBlockerTellsOnlyTheLayersBelowIt)
{
    WriteBlock("Box", BlockType::Box, 3, { { "MaskLevel", static_cast<int>(MaskLevel::NoAnim) } });
    WriteBlock("Ice", BlockType::Ice, 1, {});
    WriteBlock("Chain", BlockType::Chain, 4, {});
    Field& field = Build(TestSupport::AsciiBoard({ "." }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    const auto ice = std::static_pointer_cast<Ice>(square.GenBlock(BlockType::Ice, 1, {}));
    const auto chain = std::static_pointer_cast<Chain>(square.GenBlock(BlockType::Chain, 1, {}));
    ice->maskLevels.clear();
    chain->maskLevels.clear();

    square.GenBlock(BlockType::Box, 1, {});
    EXPECT_EQ(square.GetMaskLevel(), MaskLevel::NoAnim);
    ASSERT_FALSE(ice->maskLevels.empty());
    EXPECT_EQ(ice->maskLevels.back(), MaskLevel::NoAnim);
    EXPECT_TRUE(chain->maskLevels.empty()); // above the mask

    square.ClearEntity(MatchGlobalData::INDEX_TOP);
    EXPECT_EQ(ice->maskLevels.back(), MaskLevel::None);
    EXPECT_TRUE(square.HasChain());
    EXPECT_TRUE(chain->maskLevels.empty()); // layer 4 never hears of it
}

TEST_F(SquareTest, FallEndAsksLayersFourToOneOnly)
{
    WriteBlock("Jelly", BlockType::Jelly, 0, {});
    WriteBlock("Ice", BlockType::Ice, 1, {});
    Field& field = Build(TestSupport::AsciiBoard({ "." }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    const auto jelly = std::static_pointer_cast<Jelly>(square.GenBlock(BlockType::Jelly, 1, {}));
    EXPECT_FALSE(square.OnFallEnd());
    EXPECT_EQ(jelly->fallEnds, 0);
    const auto ice = std::static_pointer_cast<Ice>(square.GenBlock(BlockType::Ice, 1, {}));
    EXPECT_TRUE(field.OnFallEnd());
    EXPECT_EQ(ice->fallEnds, 1);
    EXPECT_EQ(jelly->fallEnds, 0);
}

TEST_F(SquareTest, LocksBalanceAndNeverGoBelowZero)
{
    Field& field = Build(TestSupport::AsciiBoard({ "." }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    TestSupport::LogCapture log;

    square.SetBlocker(true);
    square.SetBlocker(true);
    square.SetBlocker(false);
    EXPECT_TRUE(square.IsBlocking());
    square.SetBlocker(false);
    EXPECT_FALSE(square.IsBlocking());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    square.SetBlocker(false); // a release without a take
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "解锁出错！" }));
    EXPECT_EQ(square.LockCount(), 0);
    square.SetBlocker(true); // the next take still locks
    EXPECT_TRUE(square.IsBlocking());
}

TEST_F(SquareTest, NeighboursStopAtTheEdgeAndLeaveHolesOutOfTheCross)
{
    Field& field = Build(TestSupport::AsciiBoard(
        {
            "# . .",
            ". . .",
        },
        FillType::NoFill));
    Square& corner = *field.GetSquare(0, 0);
    EXPECT_EQ(corner.GetNeighborBottom(), nullptr);
    EXPECT_EQ(corner.GetNeighborLeft(), nullptr);
    ASSERT_NE(corner.GetNeighborTop(), nullptr);
    EXPECT_TRUE(corner.GetNeighborTop()->IsNull()); // holes are neighbours ...
    EXPECT_EQ(corner.GetAllNeghborsCross(),
        std::vector<Square*> { field.GetSquare(1, 0) }); // ... but not in the cross
    EXPECT_EQ(corner.GetNeighborSquare({ 1, 1 }), nullptr);
    EXPECT_EQ(corner.GetNeighborRightTop(), field.GetSquare(1, 1));
    EXPECT_EQ(field.GetSquare(1, 1)->GetAllNeghborsCross(),
        (std::vector<Square*> { field.GetSquare(1, 0), field.GetSquare(2, 1) }));
    EXPECT_EQ(corner.GetNextSquare(), nullptr); // falls down off the board
    EXPECT_EQ(field.GetSquare(1, 1)->GetNextSquare(), field.GetSquare(1, 0));
    EXPECT_EQ(field.GetSquare(1, 0)->GetPreviousSquare(), field.GetSquare(1, 1));
}

TEST_F(SquareTest, WallsStandBetweenTwoSquaresAndStopStraightMoves)
{
    Data::FieldData data = TestSupport::AsciiBoard(
        {
            ". . .",
            ". . .",
            ". . .",
        },
        FillType::NoFill);
    TestSupport::AddWall(data, 1, 1, PartType::CrossPlank, RelativeLocation::Up);
    TestSupport::AddWall(data, 0, 0, PartType::CrossRope, RelativeLocation::Right);
    Field& field = Build(std::move(data));
    Square& middle = *field.GetSquare(1, 1);
    Square& above = *field.GetSquare(1, 2);

    const std::shared_ptr<BasePart> plank = middle.GetBasePart(RelativeLocation::Up);
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(above.GetBasePart(RelativeLocation::Down), plank); // the neighbour sees it too
    EXPECT_EQ(field.GetbasePartByFieldPosition({ 1, 2 }, { 1, 1 }), plank);
    EXPECT_EQ(middle.GetAroundBaseParts(),
        (std::vector<std::shared_ptr<BasePart>> { plank, nullptr, nullptr, nullptr }));
    EXPECT_FALSE(middle.HasPathBlocker(RelativeLocation::Down));
    EXPECT_EQ(field.GetAllBaseParts().size(), 2u);
    // Only a wall that cannot be crossed blocks its side.
    EXPECT_TRUE(PathBlockerChecker::CheckBlockerByRelativeLocation(&middle, RelativeLocation::Up));
    EXPECT_TRUE(PathBlockerChecker::CheckBlockerByRelativeLocation(&above, RelativeLocation::Down));
    EXPECT_FALSE(PathBlockerChecker::CheckBlockerByRelativeLocation(&middle, RelativeLocation::Down));
    EXPECT_FALSE(
        PathBlockerChecker::CheckBlockerByRelativeLocation(field.GetSquare(0, 0), RelativeLocation::Right));

    EXPECT_FALSE(PathBlockerChecker::CanMoveIn(&middle, &above)); // straight, either way
    EXPECT_FALSE(PathBlockerChecker::CanMoveIn(&above, &middle));
    EXPECT_FALSE(middle.CanMoveInOfPart());
    EXPECT_TRUE(PathBlockerChecker::CanMoveIn(field.GetSquare(1, 0), &middle));
    // Any wall stops a straight move, even one that can be crossed ...
    EXPECT_FALSE(PathBlockerChecker::CanMoveIn(field.GetSquare(1, 0), field.GetSquare(0, 0)));
    // ... while a diagonal move past a single crossable wall is allowed, and one round a solid
    // wall takes the other way round the corner.
    EXPECT_TRUE(PathBlockerChecker::CanMoveIn(field.GetSquare(1, 1), field.GetSquare(0, 0)));
    EXPECT_TRUE(PathBlockerChecker::CanMoveIn(&middle, field.GetSquare(0, 2)));
    EXPECT_TRUE(PathBlockerChecker::CanMoveIn(field.GetSquare(2, 2), &middle));
    EXPECT_FALSE(
        PathBlockerChecker::CanMoveIn(field.GetSquare(2, 2), field.GetSquare(0, 0))); // not a neighbour

    EXPECT_TRUE(middle.RemoveBasePart(*plank));
    EXPECT_EQ(above.GetBasePart(RelativeLocation::Down), nullptr);
    EXPECT_EQ(field.GetbasePartByFieldPosition({ 1, 1 }, { 1, 2 }), nullptr);
    EXPECT_FALSE(middle.RemoveBasePart(*plank));
    EXPECT_TRUE(PathBlockerChecker::CanMoveIn(&middle, &above));
}

TEST_F(SquareTest, ADiagonalMoveNeedsAnOpenWayRoundTheCorner)
{
    Data::FieldData data = TestSupport::AsciiBoard(
        {
            ". #",
            ". .",
        },
        FillType::NoFill);
    // A solid wall between (0, 0) and (0, 1); the other way round the corner is a hole.
    TestSupport::AddWall(data, 0, 0, PartType::CrossPlank, RelativeLocation::Up);
    Field& field = Build(std::move(data));
    EXPECT_FALSE(PathBlockerChecker::CanMoveIn(field.GetSquare(1, 0), field.GetSquare(0, 1)));
    EXPECT_FALSE(PathBlockerChecker::CanMoveIn(field.GetSquare(0, 1), field.GetSquare(1, 0)));
    EXPECT_TRUE(PathBlockerChecker::CanMoveIn(field.GetSquare(0, 0), field.GetSquare(1, 0)));
    EXPECT_TRUE(PathBlockerChecker::CheckNull(field.GetSquare(1, 1)));
    EXPECT_FALSE(PathBlockerChecker::CheckNull(field.GetSquare(0, 1)));
}

TEST_F(SquareTest, AStrikeGoesDownTheLayersUntilABlockerBreaksIt)
{
    WriteBlock("Box", BlockType::Box, 3, { { "IsBreaker", true } });
    WriteBlock("Chain", BlockType::Chain, 4, {});
    Field& field = Build(TestSupport::AsciiBoard({ "R ." }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    const auto box = std::static_pointer_cast<Box>(square.GenBlock(BlockType::Box, 1, {}));
    const auto chain = std::static_pointer_cast<Chain>(square.GenBlock(BlockType::Chain, 1, {}));

    square.Eliminate(std::make_shared<EliminateInfo>());
    EXPECT_EQ(chain->eliminated, 1);
    EXPECT_EQ(box->eliminated, 1);
    EXPECT_TRUE(square.HasFairy()); // spared by the breaker

    square.ClearEntity(MatchGlobalData::INDEX_TOP);
    square.Eliminate(std::make_shared<EliminateInfo>());
    EXPECT_FALSE(square.HasFairy());
}

TEST_F(SquareTest, ALandingMarkOutsideTheLayersIsStruckFirstAndTakesOverTheId)
{
    registry.Register<Mark>("MatchCore.AirPlaneProp");
    WriteAsset("MatchCoreJsonDatas/Prop/AirPlane.json", R"({"PropType": 4, "PrefabName": "AirPlaneProp"})");
    WriteBoardTemplate("MatchCorePrefabs/Prop/AirPlaneProp");
    Field& field = Build(TestSupport::AsciiBoard({ "R" }, FillType::NoFill));
    Square& square = *field.GetSquare(0, 0);
    const auto mark = std::static_pointer_cast<Mark>(square.SetAirPlanePropEntity(PropType::AirPlane));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(square.AirPlanePropEntity(), mark);
    EXPECT_EQ(mark->square(), &square);
    EXPECT_FALSE(square.HasProp()); // in no layer

    const auto info = std::make_shared<EliminateInfo>();
    square.Eliminate(info);
    EXPECT_EQ(mark->struck, 1);
    EXPECT_TRUE(info->CoverID);
    EXPECT_FALSE(square.HasFairy());

    square.DestroyAirPlanePropEntity(mark->ID() + 1);
    EXPECT_EQ(square.AirPlanePropEntity(), mark);
    square.DestroyAirPlanePropEntity(mark->ID());
    EXPECT_EQ(square.AirPlanePropEntity(), nullptr);
}

TEST_F(SquareTest, FloorTilesMakeACheckerboardAndHolesShowNone)
{
    WriteAsset("MatchCorePrefabs/Square/Square.json", R"({
        "components": [{"type": "BaseEffect", "autoRelase": false}, {"type": "CoreObject"}],
        "children": [{"name": "Floor1", "components": [{"type": "SpriteRenderer"}]},
                     {"name": "Floor2"}, {"name": "Mask_Light"}]
    })");
    Field& field = Build(TestSupport::AsciiBoard({ ". #", ". ." }, FillType::NoFill));
    const auto floorOf = [&](int col, int row) {
        return TransformExt::FindTransform(field.GetSquare(col, row)->CoreObject()->transform(), "Floor1");
    };
    const auto tile = [&](int col, int row) {
        const auto& sprite = floorOf(col, row)->gameObject().GetComponent<Engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->name : std::string("none");
    };
    EXPECT_EQ(tile(0, 0), "MatchCoreAtlas_Core-item_spot_02");
    EXPECT_EQ(tile(1, 0), "MatchCoreAtlas_Core-item_spot_01");
    EXPECT_EQ(tile(0, 1), "MatchCoreAtlas_Core-item_spot_01");
    EXPECT_FALSE(floorOf(1, 1)->gameObject().activeSelf()); // a hole shows no floor
    EXPECT_TRUE(floorOf(0, 0)->gameObject().activeSelf());
}

} // namespace
