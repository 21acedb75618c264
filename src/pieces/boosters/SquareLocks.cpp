#include "pieces/boosters/SquareLocks.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>

namespace MatchCore {

SquareLocks::~SquareLocks()
{
    ReleaseAll();
}

void SquareLocks::Lock(Square* square)
{
    if (!square)
        return;
    square->SetBlocker(true);
    held_.push_back({ square->GetFieldPosition(), square->ID() });
}

void SquareLocks::Release(const Square* square)
{
    if (!square)
        return;
    const auto found = std::find_if(
        held_.begin(), held_.end(), [square](const Held& held) { return held.id == square->ID(); });
    if (found == held_.end())
        return;
    const Held held = *found;
    held_.erase(found);
    if (Square* standing = Find(held))
        standing->SetBlocker(false);
}

void SquareLocks::ReleaseAll()
{
    std::vector<Held> held;
    held.swap(held_);
    for (const Held& one : held)
        if (Square* standing = Find(one))
            standing->SetBlocker(false);
}

Square* SquareLocks::Find(const Held& held)
{
    if (!Engine::Runtime::Exists() || !Engine::Runtime::Current().Has<BoardContext>())
        return nullptr;
    const Field* field = BoardContext::Instance().CurrentField();
    Square* square = field ? field->GetSquare(held.position.x, held.position.y) : nullptr;
    return square && square->ID() == held.id ? square : nullptr;
}

} // namespace MatchCore
