/*
 * Turns fixed tables of cell offsets into the board squares around a bomb. Every ring getter hands
 * its table to GetCircleRange, which does the lookup and filtering, so the getters differ only in
 * the table they name. Nothing is cached: a result reflects the board and the bomb's square at the
 * moment of the call.
 */
#include "pieces/effects/BombRange.hpp"

#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"

namespace MatchCore {

// In every table, ring k holds the four cells k steps straight out plus the cells off both axes
// whose column and row distances sum to k + 1. That gives 4k + 4 cells: 8, 12, 16, 20 and 24. Keep
// to this rule when editing, or rings will overlap or leave gaps.
const std::array<Vector2Int, 8> BombRange::SingleCircle1 { { { -1, 1 }, { 0, 1 }, { 1, 1 }, { -1, 0 },
    { 1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 } } };
const std::array<Vector2Int, 12> BombRange::SingleCircle2 { { { -1, 2 }, { 0, 2 }, { 1, 2 }, { -2, 1 },
    { 2, 1 }, { -2, 0 }, { 2, 0 }, { -2, -1 }, { 2, -1 }, { -1, -2 }, { 0, -2 }, { 1, -2 } } };
// Includes the (2, 2) corners that ring 2 leaves out.
const std::array<Vector2Int, 16> BombRange::SinglePushRange { { { -1, 3 }, { 0, 3 }, { 1, 3 }, { -2, 2 },
    { 2, 2 }, { -3, 1 }, { 3, 1 }, { -3, 0 }, { 3, 0 }, { -3, -1 }, { 3, -1 }, { -2, -2 }, { 2, -2 },
    { -1, -3 }, { 0, -3 }, { 1, -3 } } };
const std::array<Vector2Int, 20> BombRange::_multiplePushRange4 { { { -1, 4 }, { 0, 4 }, { 1, 4 }, { -2, 3 },
    { 2, 3 }, { -3, 2 }, { 3, 2 }, { -4, 1 }, { 4, 1 }, { -4, 0 }, { 4, 0 }, { -4, -1 }, { 4, -1 },
    { -3, -2 }, { 3, -2 }, { -2, -3 }, { 2, -3 }, { -1, -4 }, { 0, -4 }, { 1, -4 } } };
const std::array<Vector2Int, 24> BombRange::_multiplePushRange5 { { { -1, 5 }, { 0, 5 }, { 1, 5 }, { -2, 4 },
    { 2, 4 }, { -3, 3 }, { 3, 3 }, { -4, 2 }, { 4, 2 }, { -5, 1 }, { 5, 1 }, { -5, 0 }, { 5, 0 }, { -5, -1 },
    { 5, -1 }, { -4, -2 }, { 4, -2 }, { -3, -3 }, { 3, -3 }, { -2, -4 }, { 2, -4 }, { -1, -5 }, { 0, -5 },
    { 1, -5 } } };

std::vector<Square*> BombRange::GetCircleRange(const CoreEntity& bomb, std::span<const Vector2Int> offsets)
{
    std::vector<Square*> squares;
    const Square* centre = bomb.square();
    const Field* field = centre ? centre->Field() : nullptr;
    if (!field)
        return squares;
    const Vector2Int at = centre->GetFieldPosition();
    for (const Vector2Int offset : offsets) {
        Square* square = field->GetSquare(at.x + offset.x, at.y + offset.y);
        // The result can be shorter than the table. On a board without holes, a bomb at the left
        // edge, away from the top and bottom, gets 5 of the 8 ring 1 squares.
        if (square && !square->IsNull())
            squares.push_back(square);
    }
    return squares;
}

std::vector<Square*> BombRange::GetSingleCircle1Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, SingleCircle1);
}

std::vector<Square*> BombRange::GetSingleCircle2Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, SingleCircle2);
}

std::vector<Square*> BombRange::GetSingleCircle3Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, SinglePushRange);
}

// The first three rings of the two-bomb blast share their tables with the single bomb, so changing
// one of those tables changes both blasts.
std::vector<Square*> BombRange::GetMultipleCircle1Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, SingleCircle1);
}

std::vector<Square*> BombRange::GetMultipleCircle2Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, SingleCircle2);
}

std::vector<Square*> BombRange::GetMultipleCircle3Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, SinglePushRange);
}

std::vector<Square*> BombRange::GetMultipleCircle4Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, _multiplePushRange4);
}

std::vector<Square*> BombRange::GetMultipleCircle5Range(const CoreEntity& bomb)
{
    return GetCircleRange(bomb, _multiplePushRange5);
}

} // namespace MatchCore
