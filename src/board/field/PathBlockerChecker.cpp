#include "board/field/PathBlockerChecker.hpp"

#include "board/entity/BasePart.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"

#include <cstdlib>
#include <memory>

namespace MatchCore {
namespace {

// The side of a square a unit step points to; none for anything else.
bool SideOf(Vector2Int step, RelativeLocation& side)
{
    if (step == Vector2Int { 0, 1 })
        side = RelativeLocation::Up;
    else if (step == Vector2Int { 0, -1 })
        side = RelativeLocation::Down;
    else if (step == Vector2Int { -1, 0 })
        side = RelativeLocation::Left;
    else if (step == Vector2Int { 1, 0 })
        side = RelativeLocation::Right;
    else
        return false;
    return true;
}

std::shared_ptr<BasePart> WallBetween(const Square& a, const Square& b)
{
    const Field* board = a.Field();
    return board ? board->GetbasePartByFieldPosition(a.GetFieldPosition(), b.GetFieldPosition()) : nullptr;
}

// An inner edge of the 2 x 2 block round a diagonal step.
bool Walled(const Square* a, const Square* b)
{
    if (!a || !b)
        return true;
    const std::shared_ptr<BasePart> wall = WallBetween(*a, *b);
    return wall && !wall->CanAcross();
}

bool Closed(const Square* a, const Square* b)
{
    return Walled(a, b) || !a->IsAvailable() || !b->IsAvailable();
}

bool TeleportPassOpen(const Square& exit, const Square& entrance)
{
    RelativeLocation along {};
    RelativeLocation against {};
    if (!SideOf(exit.Direction(), along) || !SideOf(Vector2Int {} - exit.Direction(), against))
        return false;
    return !entrance.HasPathBlocker(along) && !exit.HasPathBlocker(against);
}

} // namespace

bool PathBlockerChecker::CanMoveIn(const Square* toSquare, const Square* fromSquare)
{
    if (!toSquare || !fromSquare)
        return false;
    if (!toSquare->ArroundHasBasePart() && !fromSquare->ArroundHasBasePart())
        return true;
    if (toSquare->CheckTeleportPairByEnter(fromSquare))
        return TeleportPassOpen(*toSquare, *fromSquare);

    const Vector2Int from = fromSquare->GetFieldPosition();
    const Vector2Int step = toSquare->GetFieldPosition() - from;
    const int dx = std::abs(step.x);
    const int dy = std::abs(step.y);
    if (dx + dy == 1)
        return !WallBetween(*fromSquare, *toSquare);
    if (dx != 1 || dy != 1)
        return false;

    const Field* board = fromSquare->Field();
    const Square* x = board ? board->GetSquare(from.x + step.x, from.y) : nullptr;
    const Square* y = board ? board->GetSquare(from.x, from.y + step.y) : nullptr;
    if (!Walled(fromSquare, x) && !Walled(x, toSquare) && !Walled(fromSquare, y) && !Walled(y, toSquare))
        return true;
    const bool viaX = !Closed(fromSquare, x) && !Closed(x, toSquare);
    const bool viaY = !Closed(fromSquare, y) && !Closed(y, toSquare);
    return viaX || viaY;
}

} // namespace MatchCore
