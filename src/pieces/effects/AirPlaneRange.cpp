/*
 * Works out which squares an airplane blasts and pushes, and which square a child plane should fly
 * to. The ring getters share SquaresAround, which turns a fixed offset table into real squares.
 * FindChildTarget gathers candidates from the open goals or, failing that, from the fallback
 * chain, and draws one of them at random. Candidates enter their lists through InsertList, which
 * drops squares held in the shared reservation list. Choosing a target does not reserve it: the
 * caller has to pair AddTarget with a later RemoveTarget.
 */
#include "pieces/effects/AirPlaneRange.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

// The squares the planes in flight have reserved, for the current Runtime.
struct FoundTargets {
    // Plain pointers that own nothing; AddTarget keeps each square in here at most once.
    std::vector<Square*> squares;
};

std::vector<Square*>& _foundTargets()
{
    return Engine::Service<FoundTargets>().squares;
}

// The board in play wins over the square's own field, which serves only when there is no current
// one. SquaresAround asks in the opposite order and comes here only for a square without a field.
Field* BoardOf(const Square* square)
{
    Field* field = BoardContext::Instance().CurrentField();
    return field ? field : (square ? square->Field() : nullptr);
}

bool Contains(const std::vector<Square*>& list, const Square* square)
{
    return std::find(list.begin(), list.end(), square) != list.end();
}

// The first entity of the square, layer 0 upward, that counts toward `kind`.
std::shared_ptr<CoreEntity> GoalEntity(const Square& square, LevelTargetType kind)
{
    // Both ends are included, so the topmost layer is searched too.
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST; ++order)
        if (std::shared_ptr<CoreEntity> entity = square.GetEntityByIndex(order);
            entity && entity->LevelTargetType() == kind)
            return entity;
    return nullptr;
}

// Looks at the middle entity alone; a pizza that is not the square's middle entity does not count.
bool HoldsPizza(const Square& square)
{
    const auto block = std::dynamic_pointer_cast<BaseBlock>(square.MiddleEntity());
    return block && block->BlockType() == BlockType::Pizza;
}

// The goal pass: the squares the open goals ask to strike, goal after goal until one gives any.
std::vector<Square*> GoalCandidates(Field& field, const Square& source, const std::vector<Square*>& all)
{
    std::vector<Square*> list;
    // Goals are tried in the order the counter gives them, so that order is the priority.
    for (const LevelTargetType kind :
        BoardContext::Instance().LevelTargetCounter().GetCurrentUncompleteType(field)) {
        // Tested before each goal: the first goal with a free candidate decides alone. If every
        // square of the first goal is reserved, its list stays empty and the second goal gets its
        // turn.
        if (!list.empty())
            break;
        // This goal matters only to a plane leaving from a square with grass. Its candidates are
        // then the destroyable squares that have none yet; from a bare source the goal is skipped.
        if (kind == LevelTargetType::Grass) {
            if (!source.HasGrass())
                continue;
            for (Square* square : all)
                if (!square->HasGrass() && square->CanDestory())
                    AirPlaneRange::InsertList(list, square);
            continue;
        }
        for (Square* square : all) {
            const std::shared_ptr<CoreEntity> entity = GoalEntity(*square, kind);
            if (!entity)
                continue;
            // An entity that is the square's current block is passed over; other entities of this
            // kind make their square a candidate.
            if (kind == LevelTargetType::CottonCandy) {
                if (entity != square->CurrentBlock())
                    AirPlaneRange::InsertList(list, square);
            } else if (kind == LevelTargetType::Pizza) {
                // The candidate here is the next square, not the one holding the pizza. It must
                // exist, be destroyable and accept a move in from the pizza's square. One that
                // holds a pizza itself is left out, so in a stack only the square after the last
                // pizza can qualify.
                Square* below = square->GetNextSquare();
                if (below && below->CanDestory() && below->IsValidMoveInOfPart(square) && !HoldsPizza(*below))
                    AirPlaneRange::InsertList(list, below);
            } else {
                AirPlaneRange::InsertList(list, square);
            }
        }
    }
    return list;
}

// Keeps the input order and leaves out reserved squares. A fallback step whose matches are all
// reserved therefore counts as empty, and the chain moves on to the next step.
template <class Keep> std::vector<Square*> Where(const std::vector<Square*>& squares, Keep keep)
{
    std::vector<Square*> list;
    for (Square* square : squares)
        if (keep(*square))
            AirPlaneRange::InsertList(list, square);
    return list;
}

// The fairy has to be the middle entity as well, so one that sits in the square behind another
// middle entity is no target.
bool HoldsDestroyableFairy(const Square& square)
{
    const std::shared_ptr<BaseFairy>& fairy = square.Fairy();
    return fairy && square.MiddleEntity() == fairy && fairy->CanDestroy();
}

bool HoldsPowerUpButRainbow(const Square& square)
{
    const std::shared_ptr<BaseProp>& prop = square.Prop();
    return prop && square.MiddleEntity() == prop && prop->PropType() != PropType::Rainbow;
}

// Unlike the two tests above, this one does not ask for the power-up to be the middle entity.
bool HoldsRainbow(const Square& square)
{
    return square.HasProp() && square.Prop()->PropType() == PropType::Rainbow;
}

// The chain after an empty goal pass, each step only when those before it found nothing.
std::vector<Square*> FallbackCandidates(Field& field, const Square& source, const std::vector<Square*>& all)
{
    std::vector<Square*> list;
    // A plane from a bare square cannot serve the grass goal directly, so it looks for something
    // to set off on grass: first a FireWork block, then a power-up of any type.
    if (!source.HasGrass() && BoardContext::Instance().IsUncompletedOfTargetType(LevelTargetType::Grass)) {
        list = Where(all, [](const Square& square) {
            const std::shared_ptr<BaseBlock>& block = square.CurrentBlock();
            return block && block->BlockType() == BlockType::FireWork && square.HasGrass();
        });
        if (list.empty())
            list = Where(all, [](const Square& square) { return square.HasProp() && square.HasGrass(); });
    }
    if (list.empty())
        list = Where(all, [](const Square& square) {
            // A block that can only be charged is as good as a destroyable one, provided it also
            // reports itself as an airplane target.
            const std::shared_ptr<BaseBlock>& block = square.CurrentBlock();
            return block && (block->BlockData().CanDestroy || block->BlockData().CanCharge)
                && block->IsAirplaneTarget();
        });
    if (list.empty()) {
        // Squares belonging to generators come before the rest of the board. Here power-ups go
        // ahead of fairies, while the board-wide steps below take fairies first; swapping either
        // pair changes which targets planes prefer.
        std::vector<Square*> sequences;
        for (Square* generator : field.GeneratorList())
            if (generator->GeneratorIsAirplaneTarget())
                AirPlaneRange::InsertList(sequences, generator->Sequence());
        list = Where(sequences, HoldsPowerUpButRainbow);
        if (list.empty())
            list = Where(sequences, HoldsDestroyableFairy);
    }
    if (list.empty())
        list = Where(all, HoldsDestroyableFairy);
    if (list.empty())
        list = Where(all, HoldsPowerUpButRainbow);
    if (list.empty())
        list = Where(all, HoldsRainbow);
    // Last resort: any square that is not reserved. The result is empty only when this step finds
    // none either.
    if (list.empty())
        list = Where(all, [](const Square&) { return true; });
    return list;
}

} // namespace

// The four direct neighbours; pushRange1 holds the eight squares two steps away, counting columns
// plus rows, such as { -1, 1 } or { 0, 2 }.
const std::array<Vector2Int, 4> AirPlaneRange::destoryRange1 { { { 0, 1 }, { -1, 0 }, { 1, 0 }, { 0, -1 } } };
const std::array<Vector2Int, 8> AirPlaneRange::pushRange1 { { { 0, -2 }, { -1, -1 }, { 1, -1 }, { -2, 0 },
    { 2, 0 }, { -1, 1 }, { 1, 1 }, { 0, 2 } } };
// The 3 by 3 block without its centre; pushRange3 is the border of the 5 by 5 block, 25 - 9 = 16
// squares, so the two never overlap.
const std::array<Vector2Int, 8> AirPlaneRange::destoryRange3 { { { -1, 1 }, { 0, 1 }, { 1, 1 }, { -1, 0 },
    { 1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 } } };
const std::array<Vector2Int, 16> AirPlaneRange::pushRange3 { { { -2, 2 }, { -1, 2 }, { 0, 2 }, { 1, 2 },
    { 2, 2 }, { -2, 1 }, { 2, 1 }, { -2, 0 }, { 2, 0 }, { -2, -1 }, { 2, -1 }, { -2, -2 }, { -1, -2 },
    { 0, -2 }, { 1, -2 }, { 2, -2 } } };

// Defined here rather than in the header because its callers are all in this file, with tables of
// 4, 8 and 16 offsets.
template <std::size_t N>
std::vector<Square*> AirPlaneRange::SquaresAround(
    const Square* centre, const std::array<Vector2Int, N>& offsets)
{
    std::vector<Square*> squares;
    const Field* field = centre && centre->Field() ? centre->Field() : BoardOf(centre);
    if (!centre || !field)
        return squares;
    const Vector2Int at = centre->GetFieldPosition();
    // From column 3, row 5, the offset { -1, 2 } asks for column 2, row 7. Dropped cells leave no
    // gap, so an index in the result need not match the index in the table.
    for (const Vector2Int offset : offsets) {
        Square* square = field->GetSquare(at.x + offset.x, at.y + offset.y);
        if (square && !square->IsNull())
            squares.push_back(square);
    }
    return squares;
}

std::vector<Square*> AirPlaneRange::GetDestoryRange1(const CoreEntity& entity)
{
    return SquaresAround(entity.square(), destoryRange1);
}

std::vector<Square*> AirPlaneRange::GetDestoryRange1(const Square& square)
{
    return SquaresAround(&square, destoryRange1);
}

std::vector<Square*> AirPlaneRange::GetPushRange1(const CoreEntity& entity)
{
    return SquaresAround(entity.square(), pushRange1);
}

std::vector<Square*> AirPlaneRange::GetPushRange1(const Square& square)
{
    return SquaresAround(&square, pushRange1);
}

std::vector<Square*> AirPlaneRange::GetDestoryRange3(const CoreEntity& entity)
{
    return SquaresAround(entity.square(), destoryRange3);
}

std::vector<Square*> AirPlaneRange::GetDestoryRange3(const Square& square)
{
    return SquaresAround(&square, destoryRange3);
}

std::vector<Square*> AirPlaneRange::GetPushRange3(const CoreEntity& entity)
{
    return SquaresAround(entity.square(), pushRange3);
}

std::vector<Square*> AirPlaneRange::GetPushRange3(const Square& square)
{
    return SquaresAround(&square, pushRange3);
}

Square* AirPlaneRange::FindChildTarget(Square* source, bool isSingle)
{
    Field* field = BoardOf(source);
    if (!source || !field)
        return nullptr;
    const std::vector<Square*> all = field->GetAllSquare(false);
    // With the source added, a single plane avoids up to 5 squares and a plane of the pair effect
    // up to 9, fewer at the board's edge.
    std::vector<Square*> near = isSingle ? GetDestoryRange1(*source) : GetDestoryRange3(*source);
    near.push_back(source);

    std::vector<Square*> chosen = GoalCandidates(*field, *source, all);
    // Near squares are a preference, not a ban. Of three candidates with one near, the other two
    // remain; if all three are near, all three stay. Fallback candidates skip this test, so such a
    // plane may even strike its own source square.
    if (!chosen.empty()) {
        std::vector<Square*> outside;
        for (Square* square : chosen)
            if (!Contains(near, square))
                outside.push_back(square);
        if (!outside.empty())
            chosen = std::move(outside);
    } else {
        chosen = FallbackCandidates(*field, *source, all);
    }
    return GetRandomSquare(chosen);
}

// Reserving twice has no further effect, so one RemoveTarget is enough to free the square.
void AirPlaneRange::AddTarget(Square* square)
{
    if (square && !Contains(_foundTargets(), square))
        _foundTargets().push_back(square);
}

void AirPlaneRange::RemoveTarget(Square* square)
{
    // Does nothing for a square that is not reserved, for example after ClearTargets has run.
    std::erase(_foundTargets(), square);
}

bool AirPlaneRange::IsReserved(const Square* square)
{
    return Contains(_foundTargets(), square);
}

std::size_t AirPlaneRange::ReservedCount()
{
    return _foundTargets().size();
}

void AirPlaneRange::ClearTargets()
{
    _foundTargets().clear();
}

// Appends at the end, so the list order follows the search order. The random draw picks by index,
// which makes that order part of the outcome for a given random sequence.
void AirPlaneRange::InsertList(std::vector<Square*>& list, Square* square)
{
    if (square && !IsReserved(square) && !Contains(list, square))
        list.push_back(square);
}

void AirPlaneRange::InsertList(std::vector<Square*>& list, const std::vector<Square*>& squares)
{
    for (Square* square : squares)
        InsertList(list, square);
}

Square* AirPlaneRange::GetRandomSquare(const std::vector<Square*>& list)
{
    if (list.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound: a list of three draws index 0, 1 or 2.
    return list[static_cast<std::size_t>(RandomSeed::Range(0, static_cast<int>(list.size())))];
}

} // namespace MatchCore
