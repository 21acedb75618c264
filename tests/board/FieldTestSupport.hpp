#pragma once

// Boards for the square, field and generator tests: a test kind of coloured piece registered for
// the five colours, a fixture with their records and templates in a temporary assets folder, and
// levels drawn as ASCII.
//
//     FieldData data = BoardTest::AsciiBoard({
//         "^ ^ ^",   // top row: generators (empty)
//         "R . #",   // a red piece placed by the level, an empty square, a hole
//         "B G Y",   // bottom row (row 0)
//     });
//
// A cell is a colour letter (R B Y P G: a piece the level places) or '.' (empty) or '#' (a hole),
// optionally followed by '^' (a generator). Teleports, walls, blockers and spawn tables are set on
// the record afterwards (`Cell`).

#include "board/combine/CombineRules.hpp"
#include "board/combine/IPropCombineChecker.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/LevelAssetData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectTool.hpp"

#include "BoardModelSupport.hpp"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace BoardTest {

// A coloured piece that takes every plain strike and leaves its square.
template <MatchCore::FairyType Kind> class TestFairy final : public MatchCore::BaseFairy {
public:
    MatchCore::FairyType FairyType() const override { return Kind; }
    void SetIcon() override { }
    bool TryEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>& info, MatchCore::EliminateResult& result) override
    {
        if (!CanDestroy())
            return false;
        result.DestroyFairy();
        Eliminate(info, result);
        return true;
    }
    void Eliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override
    {
        ChangeState(MatchCore::EntityState::Destroying);
        DestorySelfFromSquare();
    }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>& info, MatchCore::EliminateResult& result) override
    {
        return TryEliminate(info, result);
    }
    bool CheckMotionless() override { return CurState() == MatchCore::EntityState::Idle; }
};

// A shape rule that keeps every candidate group whole and makes no power-up: the board's own
// tests need the match search, not the pieces library's shapes.
class PlainShapes final : public MatchCore::IPropCombineChecker {
public:
    void Init(int, int, MatchCore::Vector2Int) override { }
    void SetPropInfoFromComb(MatchCore::Combine&) override { }
};

// Registers PlainShapes with no resolution actions; a test that resolves matches registers its own.
inline void RegisterPlainShapes()
{
    MatchCore::CombineRules::Instance().Register(
        [] { return std::make_unique<PlainShapes>(); }, nullptr, nullptr);
}

inline MatchCore::FairyType ColourOf(char letter)
{
    switch (letter) {
    case 'R':
        return MatchCore::FairyType::Red;
    case 'B':
        return MatchCore::FairyType::Blue;
    case 'Y':
        return MatchCore::FairyType::Yellow;
    case 'P':
        return MatchCore::FairyType::Purple;
    case 'G':
        return MatchCore::FairyType::Green;
    default:
        return MatchCore::FairyType::None;
    }
}

inline char LetterOf(MatchCore::FairyType kind)
{
    switch (kind) {
    case MatchCore::FairyType::Red:
        return 'R';
    case MatchCore::FairyType::Blue:
        return 'B';
    case MatchCore::FairyType::Yellow:
        return 'Y';
    case MatchCore::FairyType::Purple:
        return 'P';
    case MatchCore::FairyType::Green:
        return 'G';
    default:
        return '?';
    }
}

// The five colours with equal weights, as one spawn table.
inline MatchCore::Data::FallWeightData FiveColours(int weight = 10)
{
    MatchCore::Data::FallWeightData table;
    for (int kind = 1; kind <= 5; ++kind)
        table.Weights.push_back({ 1, kind, weight, 0, 0, 0, 0, 0, 0 });
    return table;
}

// A board record from rows drawn top row first, spawning the five colours.
inline MatchCore::Data::FieldData AsciiBoard(
    const std::vector<std::string>& rows, MatchCore::FillType fill = MatchCore::FillType::FillEmpty)
{
    MatchCore::Data::FieldData data;
    data.MaxRows = static_cast<int>(rows.size());
    data.FillType = static_cast<int>(fill);
    data.FallWeights.push_back(FiveColours());
    for (std::size_t line = 0; line < rows.size(); ++line) {
        std::istringstream cells(rows[line]);
        std::string token;
        int col = 0;
        const int row = static_cast<int>(rows.size() - 1 - line);
        for (; cells >> token; ++col) {
            MatchCore::Data::SquareData square;
            square.Position = { col, row };
            square.Direction = { 0, -1 };
            square.IsNull = token[0] == '#';
            square.IsGenerator = token.find('^') != std::string::npos;
            square.EntityArr.resize(5);
            if (const MatchCore::FairyType colour = ColourOf(token[0]);
                colour != MatchCore::FairyType::None) {
                square.EntityArr[2].EntityType = static_cast<int>(MatchCore::EntityType::Fairy);
                square.EntityArr[2].Type = static_cast<int>(colour);
            }
            data.LevelSquares.push_back(square);
        }
        data.MaxCols = std::max(data.MaxCols, col);
    }
    return data;
}

// The record of the square at (col, row).
inline MatchCore::Data::SquareData& Cell(MatchCore::Data::FieldData& data, int col, int row)
{
    for (MatchCore::Data::SquareData& square : data.LevelSquares)
        if (square.Position == MatchCore::Vector2Int { col, row })
            return square;
    throw std::out_of_range("no square at that position");
}

// The board drawn back as rows, top row first: colour letters, '.' for no piece, '#' for a hole.
inline std::vector<std::string> Draw(const MatchCore::Field& field)
{
    std::vector<std::string> rows;
    for (int row = field.MaxRows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < field.MaxCols(); ++col) {
            const MatchCore::Square* square = field.GetSquare(col, row);
            line += square->IsNull() ? '#'
                : square->HasFairy() ? LetterOf(square->Fairy()->FairyType())
                                     : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

// A fresh engine over a temporary assets folder holding the five colours' records and templates,
// the board and square templates, a board atlas with the two floor tiles, and the test piece kind
// registered for the five colours.
class FieldFixture : public BoardFixture {
protected:
    FieldFixture()
    {
        WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core.atlas.json",
            R"({"name": "MatchCoreAtlas_Core", "pages": [{"file": "MatchCoreAtlas_Core_0.png", "width": 8,
                       "height": 8}], "sprites": [{"name": "MatchCoreAtlas_Core-item_spot_01", "width": 4, "height": 4},
                       {"name": "MatchCoreAtlas_Core-item_spot_02", "width": 4, "height": 4}]})");
        WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core_0.png", "png");
        WriteBoardTemplate("MatchCorePrefabs/Field");
        WriteBoardTemplate("MatchCorePrefabs/Square/Square");
        RegisterColour<MatchCore::FairyType::Red>("Red");
        RegisterColour<MatchCore::FairyType::Blue>("Blue");
        RegisterColour<MatchCore::FairyType::Yellow>("Yellow");
        RegisterColour<MatchCore::FairyType::Purple>("Purple");
        RegisterColour<MatchCore::FairyType::Green>("Green");
        RegisterPlainShapes();
    }

    void TearDown() override
    {
        for (const std::unique_ptr<MatchCore::Field>& field : fields_)
            field->ClearField();
        MatchCore::BoardContext::Instance().ClearLevel();
        BoardFixture::TearDown();
    }

    // A board built from `data` with the level random source seeded with `seed`.
    MatchCore::Field& Build(MatchCore::Data::FieldData data, int seed = 7, int failedCount = 0)
    {
        MatchCore::RandomSeed::Init(seed);
        fields_.push_back(MatchCore::ObjectTool::GenField());
        MatchCore::Field& field = *fields_.back();
        field.InitField(std::move(data), static_cast<int>(fields_.size()) - 1, failedCount);
        field.GenField();
        return field;
    }

    // A blocker record "MatchCoreJsonDatas/Block/<name>" with its template; `record` holds the
    // switches that differ from the defaults (BlockType, Order and PrefabName are filled in).
    void WriteBlockRecord(
        const std::string& name, int blockType, int order, nlohmann::json record = nlohmann::json::object())
    {
        record["BlockType"] = blockType;
        record["Order"] = order;
        record["PrefabName"] = name + "Block";
        WriteAsset("MatchCoreJsonDatas/Block/" + name + ".json", record.dump());
        WriteBoardTemplate("MatchCorePrefabs/Block/" + name + "Block");
    }

private:
    template <MatchCore::FairyType Kind> void RegisterColour(const std::string& name)
    {
        WriteAsset("MatchCoreJsonDatas/Fairy/" + name + ".json",
            R"({"FairyType": )" + std::to_string(static_cast<int>(Kind)) + R"(, "PrefabName": ")" + name
                + R"(Fairy", "IconName": "fairy"})");
        WriteBoardTemplate("MatchCorePrefabs/Fairy/" + name + "Fairy");
        MatchCore::EntityKindRegistry::Instance().Register<TestFairy<Kind>>("MatchCore." + name + "Fairy");
    }

    std::vector<std::unique_ptr<MatchCore::Field>> fields_;
};

} // namespace BoardTest
