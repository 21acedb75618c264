/*
 * Checks how ObjectTool turns a kind into a live board entity. Generation needs three things to
 * line up: a class registered under the kind's name, a JSON record for the kind, and the template
 * that the record's PrefabName points to. The fixture supplies all three for a box and a plank,
 * and the refusal case leaves them out one after another. Entities, squares and containers draw
 * their ids from separate sequences.
 */
#include "board/pool/ObjectTool.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/field/Container.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "engine/scene/GameObject.hpp"

#include "support/BoardModelSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

using Box = BoardTest::TestBlock<BlockType::Box>;
using Plank = BoardTest::TestWall<PartType::CrossPlank>;

class ObjectToolTest : public BoardTest::BoardFixture {
protected:
    ObjectToolTest()
    {
        WriteBoardTemplate("MatchCorePrefabs/Field");
        WriteBoardTemplate("MatchCorePrefabs/Square/Square");
        WriteBoardTemplate("MatchCorePrefabs/Block/BoxBlock");
        // Part templates are looked up under Square/, not under a folder of their own, while
        // blocker templates sit under Block/.
        WriteBoardTemplate("MatchCorePrefabs/Square/CrossPlank");
        WriteAsset(
            "MatchCoreJsonDatas/Block/Box.json", R"({"BlockType": 1, "Order": 3, "PrefabName": "BoxBlock"})");
        WriteAsset(
            "MatchCoreJsonDatas/Part/CrossPlank.json", R"({"PartType": 1, "PrefabName": "CrossPlank"})");
        // The name has to be "MatchCore." plus the kind's name plus "Block" or "Part", since
        // generation looks the class up by exactly that text.
        registry.Register<Box>("MatchCore.BoxBlock");
        registry.Register<Plank>("MatchCore.CrossPlankPart");
    }

    EntityKindRegistry& registry = EntityKindRegistry::Instance();
};

TEST_F(ObjectToolTest, IdsStartAtOneAndWrapAfterTheLastPositiveValue)
{
    // The last id given out is 2147483645, two below the largest int. After it the sequence
    // returns to 1, so ids stay positive and the addition can't overflow.
    EXPECT_EQ(ObjectTool::NextID(0), 1);
    EXPECT_EQ(ObjectTool::NextID(2147483644), 2147483645);
    EXPECT_EQ(ObjectTool::NextID(2147483645), 1);
    EXPECT_EQ(ObjectTool::GetEntityID(), 1);
    EXPECT_EQ(ObjectTool::GetEntityID(), 2);
    EXPECT_EQ(ObjectTool::GetSquareID(), 1); // independent sequences
    EXPECT_EQ(ObjectTool::GetContainerID(), 1);
}

TEST_F(ObjectToolTest, GenSquareDrawsTheCellIdFirstAndParentsUnderTheBoard)
{
    // Spending one square id makes the next square 2 while the next container is still 1. An id
    // drawn from the wrong sequence would therefore show in the checks below.
    ObjectTool::GetSquareID(); // the sequences differ from now on
    std::unique_ptr<Field> field = ObjectTool::GenField();
    ASSERT_NE(field->CoreObject(), nullptr);
    field->CoreObject()->transform().SetPosition({ 20.f, 0.f, 0.f });

    std::unique_ptr<Container> cell = ObjectTool::GenSquare(3, 4, *field);
    EXPECT_EQ(cell->ID(), 1);
    ASSERT_NE(cell->Square(), nullptr);
    EXPECT_EQ(cell->Square()->ID(), 2);
    EXPECT_EQ(cell->Position(), (Vector2Int { 3, 4 }));
    EXPECT_EQ(cell->Square()->Field(), field.get());
    EXPECT_EQ(cell->Square()->Col(), 3);
    ASSERT_NE(cell->Square()->CoreObject(), nullptr);
    EXPECT_EQ(cell->Square()->CoreObject()->transform().parent(), &field->CoreObject()->transform());
}

TEST_F(ObjectToolTest, GenBlockMakesTheKindByNameAndPlacesIt)
{
    std::unique_ptr<Field> field = ObjectTool::GenField();
    std::unique_ptr<Container> cell = ObjectTool::GenSquare(0, 0, *field);
    Square* square = cell->Square();
    // Moved away from the origin first, so that the position check below proves the block was
    // placed on its square.
    square->CoreObject()->transform().SetPosition({ 1.f, 2.f, 0.f });

    std::shared_ptr<BaseBlock> block = ObjectTool::GenBlock(BlockType::Box, 2, square, {});
    ASSERT_NE(block, nullptr);
    EXPECT_NE(dynamic_cast<Box*>(block.get()), nullptr);
    EXPECT_EQ(block->ID(), 1);
    EXPECT_EQ(block->Floor(), 2);
    // The order comes from Box.json, not from the call, and is also the layer the block takes on
    // its square: 3 here, hence GetEntityByIndex(3).
    EXPECT_EQ(block->Order(), 3);
    EXPECT_EQ(square->GetEntityByIndex(3), block);
    EXPECT_EQ(block->square(), square);
    ASSERT_NE(block->sceneObject(), nullptr);
    // The scene object is named after the kind and the entity id.
    EXPECT_EQ(block->sceneObject()->name(), "Box_1");
    EXPECT_EQ(block->transform()->position(), (Engine::Vector3 { 1.f, 2.f, 0.f }));
    EXPECT_EQ(block->CoreObject()->baseEffect()->key(), "MatchCorePrefabs/Block/BoxBlock");
    EXPECT_EQ(BoardContext::Instance().FieldListeners().size(), 1u);

    std::shared_ptr<BasePart> wall = ObjectTool::GenPart(PartType::CrossPlank, 1, square, {});
    ASSERT_NE(wall, nullptr);
    // Walls and blockers share the entity sequence: the block took 1, so the wall gets 2.
    EXPECT_EQ(wall->ID(), 2);
    EXPECT_EQ(wall->CoreObject()->baseEffect()->key(), "MatchCorePrefabs/Square/CrossPlank");
    EXPECT_EQ(square->GetEntityByIndex(2), nullptr); // walls take no layer
}

TEST_F(ObjectToolTest, KindsWithoutClassRecordOrTemplateAreRefused)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(ObjectTool::GenBlock(BlockType::AirFan, 1, nullptr, {}), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCore.AirFanBlock" }));
    // A value without a name in the enum appears in the looked-up class name as its number.
    EXPECT_EQ(ObjectTool::GenBlock(static_cast<BlockType>(99), 1, nullptr, {}), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCore.99Block" }));

    // Registering under this name succeeds, because the mismatch is only noticed when GenPart
    // finds that the created object is no part.
    registry.Register<Box>("MatchCore.CrossRopePart"); // a blocker class under a wall's name
    EXPECT_EQ(ObjectTool::GenPart(PartType::CrossRope, 1, nullptr, {}), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCore.CrossRopePart is no Part kind" }));

    // From here each addition moves the failure one stage on: with the class known the record is
    // missing, and once the record is written the template is.
    registry.Register<BoardTest::TestBlock<BlockType::Ice>>("MatchCore.IceBlock");
    EXPECT_EQ(ObjectTool::GenBlock(BlockType::Ice, 1, nullptr, {}), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Block/Ice" }));

    WriteAsset("MatchCoreJsonDatas/Block/Ice.json", R"({"Order": 4, "PrefabName": "IceBlock"})");
    EXPECT_EQ(ObjectTool::GenBlock(BlockType::Ice, 1, nullptr, {}), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCorePrefabs/Block/IceBlock" }));

    // A refused entity must leave no trace: had it been added as a field listener before the
    // failure, the list would not be empty.
    EXPECT_TRUE(BoardContext::Instance().FieldListeners().empty());
    EXPECT_EQ(ObjectTool::GetEntityID(), 1); // no id was spent
}

TEST_F(ObjectToolTest, TheRegistryIsClosedAndTakesEachNameOnce)
{
    TestSupport::LogCapture log;
    EXPECT_FALSE(registry.Register<Box>("MatchCore.BoxBlock"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCore.BoxBlock is registered already" }));
    // A null factory is refused and the name stays free, so the later lookup and creation fail
    // just as for a name that was never given.
    EXPECT_FALSE(registry.Register("MatchCore.RedFairy", nullptr));
    EXPECT_FALSE(registry.Has("MatchCore.RedFairy"));
    EXPECT_EQ(registry.Create("MatchCore.RedFairy"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "no entity kind class named \"MatchCore.RedFairy\"" }));
}

} // namespace
