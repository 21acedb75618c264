#pragma once

// Boards for the blockers' tests: the pieces' ASCII boards (pieces/PieceBoard.hpp) with blockers
// and walls added square by square, built from the shipped records and templates with the piece
// and blocker kinds registered.
//
//     Board board({"RRB",
//                  "BBR"});
//     board.Put(1, 0, BlockType::Ice, 2);            // two layers of ice over the piece at (1, 0)
//     board.Wall(0, 0, PartType::CrossPlank, RelativeLocation::Right, 3);
//     Build(board);

#include "blockers/BlockerKinds.hpp"
#include "board/data/BlockType.hpp"
#include "board/data/PartType.hpp"
#include "board/data/RelativeLocation.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"

#include "support/PieceBoard.hpp"

#include <string>
#include <vector>

namespace BlockerTest {

class Board {
public:
    explicit Board(const std::vector<std::string>& rows)
        : data(TestSupport::AsciiBoard(rows))
    {
    }

    MatchCore::Data::SquareData& Cell(int col, int row)
    {
        for (MatchCore::Data::SquareData& square : data.LevelSquares)
            if (square.Position.x == col && square.Position.y == row)
                return square;
        throw std::out_of_range("no such square");
    }
    Board& Put(int col, int row, MatchCore::BlockType kind, int floor = 1, std::string settings = {})
    {
        MatchCore::Data::EntityData entry;
        entry.EntityType = static_cast<int>(MatchCore::EntityType::Block);
        entry.Type = static_cast<int>(kind);
        entry.Floor = floor;
        entry.AdditionalAttribute.Json = std::move(settings);
        // The level file keeps five entries a square; a blocker takes a free one.
        std::vector<MatchCore::Data::EntityData>& entries = Cell(col, row).EntityArr;
        for (auto slot = entries.rbegin(); slot != entries.rend(); ++slot)
            if (slot->EntityType == 0) {
                *slot = entry;
                return *this;
            }
        entries.push_back(entry);
        return *this;
    }
    Board& Wall(int col, int row, MatchCore::PartType kind, MatchCore::RelativeLocation side, int floor = 1)
    {
        MatchCore::Data::EntityData entry;
        entry.EntityType = static_cast<int>(MatchCore::EntityType::Part);
        entry.Type = static_cast<int>(kind);
        entry.Floor = floor;
        entry.AdditionalAttribute.Json
            = "{\"RelativeLocation\": " + std::to_string(static_cast<int>(side)) + "}";
        Cell(col, row).PartList.push_back(entry);
        return *this;
    }
    Board& Goal(MatchCore::LevelTargetType kind, int count)
    {
        data.LevelTargetDatas.push_back({ static_cast<int>(kind), count });
        return *this;
    }

    MatchCore::Data::FieldData data;
};

class BlockerBoardFixture : public PieceTest::PieceBoardFixture {
protected:
    explicit BlockerBoardFixture(TestSupport::TempAssets assets = TestSupport::TempAssets::No)
        : PieceBoardFixture(assets)
    {
        MatchCore::RegisterBlockerKinds();
    }

    MatchCore::Field& Build(Board& board, int seed = 7) { return PieceBoardFixture::Build(board.data, seed); }
    using PieceBoardFixture::Build;

    // The blocker of that layer at (col, row); none when the layer holds no blocker.
    std::shared_ptr<MatchCore::BaseBlock> Block(int col, int row, int order) const
    {
        return std::dynamic_pointer_cast<MatchCore::BaseBlock>(At(col, row)->GetEntityByIndex(order));
    }
    static std::shared_ptr<MatchCore::EliminateInfo> Strike(
        MatchCore::DestroyType type = MatchCore::DestroyType::Normal)
    {
        return std::make_shared<MatchCore::EliminateInfo>(type, false, true);
    }
    // Strikes the square through the board's elimination walk and lets `seconds` pass.
    void Eliminate(
        int col, int row, const std::shared_ptr<MatchCore::EliminateInfo>& info, float seconds = 1.f)
    {
        At(col, row)->Eliminate(info);
        StepSeconds(seconds);
    }
};

} // namespace BlockerTest
