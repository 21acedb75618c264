#include "board/field/FieldMatchCheck.hpp"

#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "board/field/Square.hpp"

#include <utility>

namespace MatchCore {

FieldMatchCheck::FieldMatchCheck(const Field& field)
    : cols_(field.MaxCols())
    , rows_(field.MaxRows())
{
    cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            Cell& cell = cells_[static_cast<std::size_t>(row * cols_ + col)];
            Square* square = field.GetSquare(col, row);
            cell.square = square;
            if (!square || square->IsNull())
                continue;
            cell.usable = square->IsAvailable();
            const std::shared_ptr<BaseFairy>& fairy = square->Fairy();
            if (fairy && !square->IsBlocking() && square->IsFairyVisible() && fairy->CanMatch())
                cell.kind = static_cast<int>(fairy->FairyType());
            if (square->HasProp() && cell.usable && square->Prop()->CanDestroy())
                hasUsableProp_ = true;
            const auto blocksMatch = [&](Vector2Int other) {
                const std::shared_ptr<BasePart> wall
                    = field.GetbasePartByFieldPosition(square->GetFieldPosition(), other);
                return wall && wall->CanBlockMatch();
            };
            const Vector2Int pos = square->GetFieldPosition();
            cell.wallUp = blocksMatch({ pos.x, pos.y + 1 });
            cell.wallRight = blocksMatch({ pos.x + 1, pos.y });
            cell.swapUp = PathBlockerChecker::CanMoveIn(field.GetSquare(col, row + 1), square);
            cell.swapRight = PathBlockerChecker::CanMoveIn(field.GetSquare(col + 1, row), square);
        }
    }
}

const FieldMatchCheck::Cell* FieldMatchCheck::At(int col, int row) const
{
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return nullptr;
    return &cells_[static_cast<std::size_t>(row * cols_ + col)];
}

bool FieldMatchCheck::Joined(int col, int row, int dcol, int drow) const
{
    const Cell* a = At(col, row);
    const Cell* b = At(col + dcol, row + drow);
    if (!a || !b || a->kind == 0 || a->kind != b->kind)
        return false;
    if (dcol == 1)
        return !a->wallRight;
    if (dcol == -1)
        return !b->wallRight;
    if (drow == 1)
        return !a->wallUp;
    return !b->wallUp;
}

int FieldMatchCheck::RunLength(int col, int row, int dcol, int drow) const
{
    int length = 0;
    while (Joined(col, row, dcol, drow)) {
        ++length;
        col += dcol;
        row += drow;
    }
    return length;
}

bool FieldMatchCheck::InMatch(int col, int row) const
{
    const Cell* cell = At(col, row);
    if (!cell || cell->kind == 0)
        return false;
    if (RunLength(col, row, 1, 0) + RunLength(col, row, -1, 0) >= 2)
        return true;
    if (RunLength(col, row, 0, 1) + RunLength(col, row, 0, -1) >= 2)
        return true;
    // The four 2 x 2 blocks this cell is a corner of.
    for (const auto& [dcol, drow] :
        { std::pair { 1, 1 }, std::pair { 1, -1 }, std::pair { -1, 1 }, std::pair { -1, -1 } }) {
        if (Joined(col, row, dcol, 0) && Joined(col, row, 0, drow) && Joined(col + dcol, row, 0, drow)
            && Joined(col, row + drow, dcol, 0))
            return true;
    }
    return false;
}

std::vector<Square*> FieldMatchCheck::MatchedSquares() const
{
    std::vector<Square*> matched;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            if (InMatch(col, row))
                matched.push_back(At(col, row)->square);
    return matched;
}

bool FieldMatchCheck::HasMatch() const
{
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            if (InMatch(col, row))
                return true;
    return false;
}

bool FieldMatchCheck::SwapMakesMatch(int col, int row, int dcol, int drow)
{
    Cell& a = cells_[static_cast<std::size_t>(row * cols_ + col)];
    Cell& b = cells_[static_cast<std::size_t>((row + drow) * cols_ + col + dcol)];
    std::swap(a.kind, b.kind);
    const bool made = InMatch(col, row) || InMatch(col + dcol, row + drow);
    std::swap(a.kind, b.kind);
    return made;
}

bool FieldMatchCheck::HasMove()
{
    if (hasUsableProp_)
        return true;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Cell& cell = *At(col, row);
            if (!cell.usable)
                continue;
            const Cell* up = At(col, row + 1);
            const Cell* right = At(col + 1, row);
            const auto swappable = [&](const Cell* other) {
                return other && other->usable && (cell.kind != 0 || other->kind != 0);
            };
            if (swappable(up) && cell.swapUp && SwapMakesMatch(col, row, 0, 1))
                return true;
            if (swappable(right) && cell.swapRight && SwapMakesMatch(col, row, 1, 0))
                return true;
        }
    }
    return false;
}

int FieldMatchCheck::Badness()
{
    return static_cast<int>(MatchedSquares().size()) + (HasMove() ? 0 : cols_ * rows_ + 1);
}

} // namespace MatchCore
