#include "board/field/Container.hpp"

#include "board/field/Field.hpp"
#include "board/field/Square.hpp"

namespace MatchCore {

Container::~Container() = default;

void Container::Init(int id, int squareId, int col, int row, MatchCore::Field* field,
    std::unique_ptr<MatchCore::Square> square)
{
    id_ = id;
    position_ = { col, row };
    field_ = field;
    square_ = std::move(square);
    if (square_) {
        square_->SetContainer(this);
        square_->Init(squareId, field ? field->GetSquareData(col, row) : nullptr);
    }
}

} // namespace MatchCore
