/*
 * Tests a candy block that covers a 2x2 rectangle of squares as one shared object. Each test
 * describes a board as rows of text, builds it, strikes squares through the fixture and then reads
 * the squares back. The rows run from top to bottom, so the last string is row 0.
 */
#include "blockers/CottonCandyBlock.hpp"
#include "board/field/Field.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class CottonCandyTest : public BlockerTest::BlockerBoardFixture {
protected:
    static constexpr const char* k2x2 = R"({"Size": {"x": 2, "y": 2}})";
};

TEST_F(CottonCandyTest, A2x2CandyStandsOnItsFourSquaresAndPopsThemOnceWhenANeighbourGoes)
{
    BlockerTest::Board board({ "..R", "..B", "RBY" });
    // Put names the top left square and the rectangle grows right and down: (0, 2) with size 2x2
    // covers columns 0 to 1 and rows 2 to 1.
    board.Put(0, 2, BlockType::CottonCandy, 1, k2x2).Goal(LevelTargetType::CottonCandy, 1);
    Build(board);
    const std::shared_ptr<BaseBlock> candy = Block(0, 2, 2);
    ASSERT_TRUE(candy);
    for (auto [col, row] : { std::pair { 0, 2 }, std::pair { 1, 2 }, std::pair { 0, 1 }, std::pair { 1, 1 } })
        EXPECT_EQ(Block(col, row, 2), candy) << col << "," << row;
    // The piece below the rectangle goes; its near strike offers the candy collection.
    Eliminate(0, 0, Strike(), 2.f);
    for (auto [col, row] : { std::pair { 0, 2 }, std::pair { 1, 2 }, std::pair { 0, 1 }, std::pair { 1, 1 } })
        EXPECT_FALSE(Block(col, row, 2)) << col << "," << row;
    EXPECT_EQ(Remaining(LevelTargetType::CottonCandy), 0); // counted once
    EXPECT_EQ(field().GetEntityCount(EntityType::Block, static_cast<int>(BlockType::CottonCandy)), 0);
}

TEST_F(CottonCandyTest, IceAboveOneCoveredSquareKeepsTheCandy)
{
    BlockerTest::Board board({ "..R", "..B", "RBY" });
    board.Put(0, 2, BlockType::CottonCandy, 1, k2x2).Put(1, 1, BlockType::Ice);
    Build(board);
    const std::shared_ptr<BaseBlock> candy = Block(0, 2, 2);
    // Square (2, 2) touches the candy at (1, 2), which carries no ice, so ice on one covered
    // square shields the whole rectangle.
    Eliminate(2, 2, Strike(), 2.f);
    EXPECT_EQ(Block(0, 2, 2), candy);
    EXPECT_EQ(Block(1, 1, 2), candy);
}

TEST_F(CottonCandyTest, ARectangleLeavingTheBoardIsLoggedAndCoversItsOwnSquareOnly)
{
    TestSupport::LogCapture log;
    BlockerTest::Board board({ ".R", "BY" });
    // From (1, 1) the rectangle would need column 2 on a board of two columns, so its size falls
    // back to 1x1.
    board.Put(1, 1, BlockType::CottonCandy, 1, k2x2);
    board.Cell(1, 1).EntityArr[2] = {};
    Build(board);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    const auto candy = std::dynamic_pointer_cast<CottonCandyBlock>(Block(1, 1, 2));
    ASSERT_TRUE(candy);
    EXPECT_EQ(candy->Size(), (Vector2Int { 1, 1 }));
    EXPECT_FALSE(Block(1, 0, 2));
    Eliminate(1, 0, Strike(), 2.f);
    EXPECT_FALSE(Block(1, 1, 2)); // still cleared from its square
}

} // namespace
