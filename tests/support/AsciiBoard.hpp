#pragma once

// Boards drawn as ASCII, top row first, for every board test:
//
//     AsciiBoard({"R.#",     // a red piece, an empty square, a hole
//                 "*BB"});   // row 0: a bomb and two blue pieces
//
//     AsciiBoard({"^ ^ .^",  // the same with a cell a word: '^' makes the square a generator
//                 "R . #"}, FillType::FillEmpty);
//
// A row with a space in it is read a word per cell, otherwise a character per cell ('^' joining the
// cell before it). A cell starts
// with a colour (R B Y P G O, O being Bread), a power-up (* Bomb, - HorStrip, | VerStrip,
// A AirPlane, @ Rainbow), '.' (empty) or '#' (a hole); '^' anywhere in a word makes a generator. The
// board spawns the five colours with equal weights. Walls, blockers, teleports and other spawn tables
// are set on the record afterwards (`Cell`, `AddWall`).

#include "board/data/EntityType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/FillType.hpp"
#include "board/data/PartType.hpp"
#include "board/data/PropType.hpp"
#include "board/data/RelativeLocation.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

inline constexpr std::string_view kColourLetters = ".RBYPGO";
inline constexpr std::string_view kPropLetters = ".*-|A@";

// The entity a letter places, as (entity type, kind); None for '.', '#' and anything else.
inline std::pair<MatchCore::EntityType, int> EntityOf(char letter)
{
    if (letter != '.') {
        if (const auto colour = kColourLetters.find(letter); colour != std::string_view::npos)
            return { MatchCore::EntityType::Fairy, static_cast<int>(colour) };
        if (const auto prop = kPropLetters.find(letter); prop != std::string_view::npos)
            return { MatchCore::EntityType::Prop, static_cast<int>(prop) };
    }
    return { MatchCore::EntityType::None, 0 };
}

inline char LetterOf(MatchCore::FairyType kind)
{
    const auto at = static_cast<std::size_t>(kind);
    return at > 0 && at < kColourLetters.size() ? kColourLetters[at] : '?';
}

// The five colours with equal weights, as one spawn table.
inline MatchCore::Data::FallWeightData FiveColours(int weight = 10)
{
    MatchCore::Data::FallWeightData table;
    for (int kind = 1; kind <= 5; ++kind)
        table.Weights.push_back({ 1, kind, weight, 0, 0, 0, 0, 0, 0 });
    return table;
}

// The cells of one drawn row.
inline std::vector<std::string> CellsOf(const std::string& row)
{
    std::vector<std::string> cells;
    if (row.find(' ') != std::string::npos) {
        std::istringstream words(row);
        for (std::string word; words >> word;)
            cells.push_back(word);
    } else {
        for (const char letter : row)
            if (letter == '^' && !cells.empty())
                cells.back() += letter;
            else
                cells.emplace_back(1, letter);
    }
    return cells;
}

// A board record from rows drawn top row first.
inline MatchCore::Data::FieldData AsciiBoard(
    const std::vector<std::string>& rows, MatchCore::FillType fill = MatchCore::FillType::NoFill)
{
    MatchCore::Data::FieldData data;
    data.MaxRows = static_cast<int>(rows.size());
    data.FillType = static_cast<int>(fill);
    data.FallWeights.push_back(FiveColours());
    for (std::size_t line = 0; line < rows.size(); ++line) {
        const int row = static_cast<int>(rows.size() - 1 - line);
        const std::vector<std::string> cells = CellsOf(rows[line]);
        data.MaxCols = std::max(data.MaxCols, static_cast<int>(cells.size()));
        for (std::size_t col = 0; col < cells.size(); ++col) {
            MatchCore::Data::SquareData square;
            square.Position = { static_cast<int>(col), row };
            square.Direction = { 0, -1 };
            square.IsNull = cells[col][0] == '#';
            square.IsGenerator = cells[col].find('^') != std::string::npos;
            square.EntityArr.resize(5);
            const auto [type, kind] = EntityOf(cells[col][0]);
            square.EntityArr[2].EntityType = static_cast<int>(type);
            square.EntityArr[2].Type = kind;
            data.LevelSquares.push_back(square);
        }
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

// A wall of `kind` on the `side` of the square at (col, row).
inline void AddWall(MatchCore::Data::FieldData& data, int col, int row, MatchCore::PartType kind,
    MatchCore::RelativeLocation side)
{
    MatchCore::Data::EntityData wall;
    wall.EntityType = static_cast<int>(MatchCore::EntityType::Part);
    wall.Type = static_cast<int>(kind);
    wall.Floor = 1;
    wall.AdditionalAttribute.Json = R"({"RelativeLocation": )" + std::to_string(static_cast<int>(side)) + "}";
    Cell(data, col, row).PartList.push_back(wall);
}

// The board drawn back in the same letters, a character per cell; '#' for a hole, '?' for any
// other entity in the middle layer.
inline std::vector<std::string> Draw(const MatchCore::Field& field)
{
    std::vector<std::string> rows;
    for (int row = field.MaxRows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < field.MaxCols(); ++col) {
            const MatchCore::Square* square = field.GetSquare(col, row);
            if (square->IsNull())
                line += '#';
            else if (square->HasFairy())
                line += LetterOf(square->Fairy()->FairyType());
            else if (square->HasProp())
                line += kPropLetters[static_cast<std::size_t>(square->Prop()->PropType())];
            else
                line += square->HasMiddleEntity() ? '?' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

} // namespace TestSupport
