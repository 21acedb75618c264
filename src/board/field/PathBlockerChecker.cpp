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

// The unit step of one of the eight named directions; false for any other value.
bool StepOf(Direction direction, Vector2Int& step)
{
    switch (direction) {
    case Direction::Up:
    case Direction::Down:
    case Direction::Left:
    case Direction::Right:
    case Direction::UpLeft:
    case Direction::UpRight:
    case Direction::DownLeft:
    case Direction::DownRight:
        break;
    default:
        return false;
    }
    const int flags = static_cast<int>(direction);
    const auto has = [flags](Direction side) { return (flags & static_cast<int>(side)) != 0 ? 1 : 0; };
    step = { has(Direction::Right) - has(Direction::Left), has(Direction::Up) - has(Direction::Down) };
    return true;
}

// `step` turned from the grid into the frame of the fall direction.
Vector2Int IntoFallFrame(Vector2Int fallDirection, Vector2Int step)
{
    if (fallDirection == Vector2Int { 0, 1 })
        return { -step.x, -step.y };
    if (fallDirection == Vector2Int { -1, 0 })
        return { step.y, -step.x }; // a quarter turn clockwise
    if (fallDirection == Vector2Int { 1, 0 })
        return { -step.y, step.x }; // a quarter turn counter-clockwise
    return step;
}

} // namespace

bool PathBlockerChecker::CheckNull(const Square* square)
{
    return !square || square->IsNull() || !square->IsAvailable();
}

bool PathBlockerChecker::CheckBlockerByRelativeLocation(const Square* square, RelativeLocation side)
{
    if (!square)
        return true;
    const std::shared_ptr<BasePart>& wall = square->GetBasePart(side);
    return wall && !wall->CanAcross();
}

Direction PathBlockerChecker::GetEntryAbsoluteDirectionByPosition(Engine::Vector2 v)
{
    int flags = 0;
    if (v.x > 0.f)
        flags |= static_cast<int>(Direction::Right);
    else if (v.x < 0.f)
        flags |= static_cast<int>(Direction::Left);
    if (v.y > 0.f)
        flags |= static_cast<int>(Direction::Up);
    else if (v.y < 0.f)
        flags |= static_cast<int>(Direction::Down);
    return static_cast<Direction>(flags);
}

Direction PathBlockerChecker::GetEntryRelativeDirectionByDirection(
    Vector2Int fallDirection, Direction direction)
{
    Vector2Int step;
    if (!StepOf(direction, step))
        return direction;
    const Vector2Int turned = IntoFallFrame(fallDirection, step);
    return GetEntryAbsoluteDirectionByPosition(
        { static_cast<float>(turned.x), static_cast<float>(turned.y) });
}

RelativeLocation PathBlockerChecker::GetRelativeRelativeLocationByRelation(
    Vector2Int fallDirection, RelativeLocation side)
{
    // A side has the value of the direction it faces, and turns the same way.
    switch (side) {
    case RelativeLocation::Up:
    case RelativeLocation::Down:
    case RelativeLocation::Left:
    case RelativeLocation::Right:
        return static_cast<RelativeLocation>(static_cast<int>(
            GetEntryRelativeDirectionByDirection(fallDirection, static_cast<Direction>(side))));
    }
    return side;
}

RelativeLocation PathBlockerChecker::GetRelativeLocationByPosition(
    Engine::Vector2 selfPos, Engine::Vector2 otherPos)
{
    const float dx = otherPos.x - selfPos.x;
    const float dy = otherPos.y - selfPos.y;
    if (dx < 0.f)
        return RelativeLocation::Right;
    if (dx > 0.f)
        return RelativeLocation::Left;
    return dy < 0.f ? RelativeLocation::Down : RelativeLocation::Up;
}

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
