/*
 * Decides, for one empty or emptying square, which entity moves into it next. FindFalling asks the
 * sources in a fixed order: generator, teleport, the square straight upstream, then the two
 * diagonal neighbours on the upstream side. A diagonal entity is taken only if nothing can still
 * arrive along the square's own chain and the entity has no straight way on. Those questions
 * recurse through the searches of other squares, and the visited marks end them. Init has to run
 * once the square has its field and fall direction, because the diagonals and the size of the
 * marks come from them.
 */
#include "board/motion/FallSearch.hpp"

#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "board/field/Square.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/level/CoreManager.hpp"
#include "board/motion/Moveable.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

// A quarter turn counter-clockwise.
Vector2Int TurnLeft(Vector2Int v)
{
    // For example (1, 1) becomes (-1, 1), and that becomes (-1, -1).
    return { -v.y, v.x };
}

// Quarter turns counter-clockwise from down to the fall direction.
int QuarterTurnsFromDown(Vector2Int direction)
{
    if (direction == Vector2Int { 1, 0 })
        return 1;
    if (direction == Vector2Int { 0, 1 })
        return 2;
    if (direction == Vector2Int { -1, 0 })
        return 3;
    // Down, (0, -1), needs no turn; any other vector is treated the same way.
    return 0;
}

bool IsSliding(const CoreEntity& entity)
{
    const Moveable* moveable = entity.moveable();
    return moveable && moveable->IsFallAndSidling();
}

// Puts a newly arrived entity one square upstream of `square`, at depth 0, and starts its fall.
void FallInFromUpstream(CoreEntity& entity, Square& square)
{
    if (Engine::Transform* transform = entity.transform()) {
        const Engine::Vector3 at = square.GetPosition();
        const Vector2Int direction = square.Direction();
        // Subtracting the fall direction leads upstream: for a square at y 5 that falls down, 5 -
        // (-1) puts the entity at y 6.
        transform->SetPosition(
            { at.x - static_cast<float>(direction.x), at.y - static_cast<float>(direction.y), 0.f });
    }
    // The mask is applied only when the fall has really started.
    if (entity.StartFall(&square, true))
        entity.MaskUntilEntered(square);
}

} // namespace

FallSearch::FallSearch(Square& square)
    : square_(square)
{
    moveables_.reserve(4);
}

void FallSearch::Init()
{
    // The upper right diagonal for a square that falls down. For a fall to the right, one turn
    // gives (-1, 1) and the left one becomes (-1, -1), both on the upstream side, so left and
    // right are relative to the fall.
    Vector2Int topRight { 1, 1 };
    for (int turn = QuarterTurnsFromDown(square_.Direction()); turn > 0; --turn)
        topRight = TurnLeft(topRight);
    _lookingDirectionTopRight = topRight;
    _lookingDirectionTopLeft = TurnLeft(topRight);
    const Field* field = square_.Field();
    const int cells = field ? field->MaxCols() * field->MaxRows() : 0;
    // One bit per cell, rounded up to whole 64-bit words: 81 cells need (81 + 63) / 64 = 2 words.
    visited_.assign(static_cast<std::size_t>((cells + 63) / 64), 0);
}

void FallSearch::Clear()
{
    moveables_.clear();
    willEnterCoreEntity_.reset();
    ClearVisited();
}

// --- the per-step search

void FallSearch::FindFalling()
{
    // The square's own reasons first: they end most searches and cost less than the game state.
    if (square_.IsNull() || square_.IsBlocking() || !square_.CanMoveIn() || square_.HasNearEntity()
        || IsPathed())
        return;
    const std::shared_ptr<CoreEntity> middle = square_.MiddleEntity();
    if (middle) {
        // These squares receive an entity placed directly into them, so even one that is just
        // leaving has to be gone first.
        if (square_.IsGenerator() || square_.IsTeleportExit())
            return;
        // An entity still entering or at rest keeps the square; one leaving lets it search.
        if (const Moveable* moveable = middle->moveable();
            moveable && moveable->CurrentSquareCannotFindFalling())
            return;
    }
    if (!CoreManager::Instance().GameIsCanFall())
        return;
    if (square_.IsGenerator()) {
        PullFromGenerator();
        return;
    }
    // False means the teleport cannot be used at all, and the exit then falls back on its ordinary
    // upstream square. True also covers waiting for the entrance.
    if (square_.IsTeleportExit() && PullThroughTeleport())
        return;

    Square* previous = square_.GetPreviousSquare();
    if (!previous)
        return;
    if (EntityCanFall(*previous)) {
        // The straight source has priority. While it is blocked, the square waits for it instead
        // of taking a diagonal entity.
        if (!previous->IsBlocking())
            previous->MiddleEntity()->StartFall(&square_, false);
        return;
    }

    ClearVisited();
    // Something can still arrive along the chain, so the square stays free for it.
    if (IsViableOfFallOut(&square_))
        return;

    // Marks left by the question before would make squares answer no to this one, so each question
    // starts with none.
    ClearVisited();
    // The left diagonal is asked first, and the right one only when the left gives nothing.
    Square* near = GetNearEmptySquaresTopLeft();
    if (!(CheckNearEntity(near) && IsViableOfGetNearEntity(*near))) {
        ClearVisited();
        near = GetNearEmptySquaresTopRight();
        if (!(CheckNearEntity(near) && IsViableOfGetNearEntity(*near)))
            return;
    }
    if (near->IsBlocking())
        return;
    // The flag keeps this square from searching again and tells the searches of other squares that
    // an entity is on its way here. It is set only if the fall started, or the square would wait
    // for nothing.
    if (near->MiddleEntity()->StartFall(&square_, false))
        square_.SetHasNearEntity(true);
}

void FallSearch::PullFromGenerator()
{
    const std::shared_ptr<CoreEntity> entity = square_.GenFairyByLocal();
    if (!entity)
        return;
    if (Moveable* moveable = entity->moveable()) {
        // The state is set before the fall starts. An entity without a Moveable stays where it was
        // made and only plays its animation.
        moveable->SetMoveState(Moveable::MoveStates::MoveIn);
        FallInFromUpstream(*entity, square_);
    }
    entity->PlayGeneratedAnim();
}

bool FallSearch::PullThroughTeleport()
{
    Square* entrance = square_.TeleportEnter();
    if (!entrance || entrance->IsNull() || !entrance->CanMoveOut()
        || !PathBlockerChecker::CanMoveIn(&square_, entrance))
        return false;
    // The teleport works but its entity is not ready, so the exit is held for it and takes nothing
    // from elsewhere in this step.
    if (entrance->IsBlocking() || !EntityCanTeleport(*entrance))
        return true;
    // EntityCanTeleport has made sure that there is an entity. The local pointer keeps it alive
    // between leaving the entrance and being set on the exit.
    const std::shared_ptr<CoreEntity> entity = entrance->MiddleEntity();
    if (Moveable* moveable = entity->moveable())
        moveable->BreakPath();
    entrance->OnEntityMoveOutLogic();
    square_.SetEntity(MatchGlobalData::INDEX_MIDDLE, entity, true);
    FallInFromUpstream(*entity, square_);
    if (EntityTeleportObject* marker = entrance->TeleportEnterObject())
        marker->ShowEffect();
    if (EntityTeleportObject* marker = square_.TeleportExitObject())
        marker->ShowEffect();
    return true;
}

// --- the tests

bool FallSearch::EntityCanFall(const Square& source)
{
    const std::shared_ptr<CoreEntity> entity = source.MiddleEntity();
    if (!entity || source.IsNull() || !source.CanMoveOut() || !source.CanMoveOutOfPart())
        return false;
    // An entrance whose exit can take the entity gives it through the teleport only.
    if (source.IsTeleportEnter()) {
        const Square* exit = source.TeleportExit();
        if (exit && !exit->IsNull() && exit->CanMoveIn())
            return false;
    }
    return entity->CanFall() && !IsSliding(*entity);
}

bool FallSearch::EntityCanTeleport(const Square& entrance)
{
    const std::shared_ptr<CoreEntity> entity = entrance.MiddleEntity();
    if (!entity || !entity->CanFall() || IsSliding(*entity))
        return false;
    const Moveable* moveable = entity->moveable();
    // Stricter than EntityCanFall: an entity still moving onto the entrance has to come to rest
    // before it is teleported.
    return !moveable || moveable->MoveState() == Moveable::MoveStates::Static;
}

bool FallSearch::IsViableOfFallOut(const Square* square)
{
    if (!square || square->IsNull() || !square->CanMoveIn() || !square->CanMoveInOfPart())
        return false;
    // A square already marked answers no, so a search that comes back to it ends here instead of
    // recursing for ever.
    if (!Visit(*square))
        return false;
    const std::vector<Square*>& chain = square->Sequence();
    // Higher indices lie further upstream: from order 2 in a chain of 6, squares 3, 4 and 5 are
    // asked. The first one that lets nothing out cuts off all above it.
    for (std::size_t i = static_cast<std::size_t>(square->OrderInSequence()) + 1; i < chain.size(); ++i) {
        Square& upstream = *chain[i];
        if (upstream.IsNull() || !upstream.CanMoveOut() || !upstream.CanMoveOutOfPart())
            return false;
        if (upstream.HasMiddleEntity() || upstream.IsGenerator() || upstream.HasNearEntity())
            return true;
        // An empty upstream square can still be fed from its own diagonals, and what it receives
        // would then come down the chain.
        if (upstream.Fall().IsViableOfNearFallOut())
            return true;
    }
    return false;
}

bool FallSearch::IsViableOfNearFallOut()
{
    for (const Square* near : { GetNearEmptySquaresTopLeft(), GetNearEmptySquaresTopRight() }) {
        if (!near || !PathBlockerChecker::CanMoveIn(&square_, near))
            continue;
        // Either an entity is already waiting there, or one can still arrive through that
        // neighbour's own chain.
        if (CheckNearEntity(near) || IsViableOfFallOut(near))
            return true;
    }
    return false;
}

bool FallSearch::IsViableOfNextFallOut(const Square& near)
{
    const Field* field = near.Field();
    // A chain closed by teleports and full of entities would otherwise be walked for ever.
    const int bound = field ? field->MaxCols() * field->MaxRows() : 0;
    const Square* square = &near;
    // Steps over entities that can move on until the first empty square, which decides the answer.
    // The limit is one more than the number of cells, so an open chain through the whole board
    // still reaches its end without the warning.
    for (int walked = 0; walked <= bound; ++walked, square = square->GetNextSquare()) {
        if (!square || square->IsNull())
            return false;
        if (square->HasMiddleEntity()) {
            if (square->CanMoveOut() && square->CanMoveOutOfPart())
                continue;
            return false;
        }
        return square->CanMoveIn() && square->CanMoveInOfPart() && !square->HasNearEntity();
    }
    // The flag keeps a closed chain from filling the log when the walk is repeated.
    if (!walkBoundLogged_) {
        walkBoundLogged_ = true;
        LogManager::LogWarning("FallSearch: the chain below square " + std::to_string(near.ID())
            + " closes on itself; the walk stopped after " + std::to_string(bound + 1) + " squares");
    }
    return false;
}

bool FallSearch::CheckNearEntity(const Square* near) const
{
    // The null test comes first, so FindFalling may dereference the neighbour once this has
    // returned true.
    return near && PathBlockerChecker::CanMoveIn(&square_, near) && !near->IsNull() && near->CanMoveOut()
        && near->HasMiddleEntity() && !near->IsBlocking();
}

bool FallSearch::IsViableOfGetNearEntity(const Square& near)
{
    const std::shared_ptr<CoreEntity> entity = near.MiddleEntity();
    if (!entity || near.IsNull() || !near.CanMoveOut() || !entity->CanFall() || IsSliding(*entity))
        return false;
    // An entity on an entrance would leave through the exit. If the exit is closed or holds an
    // idle entity, that way is shut and the entity may be taken sideways at once.
    if (near.IsTeleportEnter()) {
        const Square* exit = near.TeleportExit();
        if (!exit || exit->IsNull() || !exit->CanMoveIn())
            return true;
        const std::shared_ptr<CoreEntity> waiting = exit->MiddleEntity();
        if (waiting && waiting->CurState() == EntityState::Idle)
            return true;
    }
    // Otherwise the entity is taken only if it cannot continue down its own chain; straight falls
    // go before diagonal ones.
    return !near.HasNearEntity() && !IsViableOfNextFallOut(near);
}

Square* FallSearch::GetNearEmptySquaresTopLeft() const
{
    const Field* field = square_.Field();
    // For a square at (4, 4) that falls down this is (3, 5). At the edge it can lie off the board,
    // so callers test the result for null.
    const Vector2Int at = square_.GetFieldPosition() + _lookingDirectionTopLeft;
    return field ? field->GetSquare(at.x, at.y) : nullptr;
}

Square* FallSearch::GetNearEmptySquaresTopRight() const
{
    const Field* field = square_.Field();
    const Vector2Int at = square_.GetFieldPosition() + _lookingDirectionTopRight;
    return field ? field->GetSquare(at.x, at.y) : nullptr;
}

// --- paths and marks

void FallSearch::OnAddToPath(Moveable* moveable)
{
    // Each Moveable is listed once, however often it is added. The pointers are not owned, so it
    // has to be removed before it is destroyed.
    if (std::find(moveables_.begin(), moveables_.end(), moveable) == moveables_.end())
        moveables_.push_back(moveable);
}

void FallSearch::OnRemoveFormPath(Moveable* moveable)
{
    std::erase(moveables_, moveable);
}

void FallSearch::ClearVisited()
{
    std::fill(visited_.begin(), visited_.end(), 0);
}

bool FallSearch::Visit(const Square& square)
{
    // Without a field, or with marks not yet sized by Init, nothing can be recorded and the square
    // counts as new.
    const Field* field = square.Field();
    if (!field)
        return true;
    // Row by row here: with 9 columns, column 5, row 7 is cell 7 * 9 + 5 = 68, which is bit 4 of
    // word 1.
    const auto cell = static_cast<std::size_t>(square.Row() * field->MaxCols() + square.Col());
    const std::size_t word = cell / 64;
    if (word >= visited_.size())
        return true;
    const std::uint64_t bit = std::uint64_t { 1 } << (cell % 64);
    if (visited_[word] & bit)
        return false;
    visited_[word] |= bit;
    return true;
}

} // namespace MatchCore
