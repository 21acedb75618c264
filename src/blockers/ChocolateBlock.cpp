/*
 * Spreads chocolate at most once per settle through two flags shared by chocolates and machines. A
 * hit sets one of them in PostEliminate, and Engulf sets the other as soon as it has looked for
 * candidates; either makes later OnFallEndEvent calls do nothing until ResetFlag clears both.
 * Engulf turns a chosen square into chocolate and starts Birth, during which the new blocker
 * reports that it is not at rest. ResetFlag therefore has to come after the blockers of a settle
 * have been asked.
 */
#include "blockers/ChocolateBlock.hpp"

#include "blockers/BlockLook.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {
namespace {

struct ChocolateFlags {
    bool BlockHasDestroy = false;
    bool BlockIsCreated = false;
};

// These names, _birthEffects and the turns in GetChild share one index order: up, down, left,
// right.
constexpr std::array<const char*, 4> kBirthNames { "manyan_up", "manyan_down", "manyan_left",
    "manyan_right" };

// Whether `near` may be engulfed from the chocolate square `from`.
bool CanEngulf(const Square& from, const Square& near)
{
    if (near.IsNull() || near.IsBlocking())
        return false;
    // Layers below the middle are not examined, and a square with nothing on the examined layers
    // passes. One blocker or one entity that cannot be destroyed is enough to refuse.
    for (int order = MatchGlobalData::INDEX_MIDDLE; order <= MatchGlobalData::INDEX_TOPMOST; ++order) {
        const std::shared_ptr<CoreEntity> entity = near.GetEntityByIndex(order);
        // The qualified call takes CoreEntity's own answer and bypasses overrides in derived
        // classes.
        if (entity && (entity->EntityType() == EntityType::Block || !entity->CoreEntity::CanDestroy()))
            return false;
    }
    const Field* board = from.Field();
    const std::shared_ptr<BasePart> wall = board
        ? board->GetbasePartByFieldPosition(from.GetFieldPosition(), near.GetFieldPosition())
        : nullptr;
    // A part between the two squares stops the spread only if it says it blocks growth; no board
    // or no part means no obstacle.
    return !(wall && wall->CanBlockGrow());
}

} // namespace

bool& ChocolateTool::BlockHasDestroy()
{
    return Engine::Service<ChocolateFlags>().BlockHasDestroy;
}

bool& ChocolateTool::BlockIsCreated()
{
    return Engine::Service<ChocolateFlags>().BlockIsCreated;
}

bool ChocolateTool::IsChocolateOrMachine(const std::shared_ptr<CoreEntity>& entity)
{
    const auto* block = dynamic_cast<const BaseBlock*>(entity.get());
    return block
        && (block->BlockType() == MatchCore::BlockType::Chocolate
            || block->BlockType() == MatchCore::BlockType::ChocolateMachine);
}

std::vector<Square*> ChocolateTool::Candidates(const Square& square)
{
    std::vector<Square*> out;
    Field* board = square.Field();
    if (!board)
        return out;
    for (Square* at : board->GetAllSquare(false)) {
        if (!IsChocolateOrMachine(at->CurrentBlock()))
            continue;
        // A square touching two chocolates is added twice and so weighs double in the draw: beside
        // a square touching one, it fills two of three entries.
        for (Square* near : at->GetAllNeghborsCross())
            if (CanEngulf(*at, *near))
                out.push_back(near);
    }
    return out;
}

bool ChocolateTool::Engulf(const Square& square)
{
    const std::vector<Square*> candidates = Candidates(square);
    // Set before the empty check, so that a board without candidates is searched once per settle
    // and not again for each chocolate.
    BlockIsCreated() = true;
    if (candidates.empty())
        return false;
    // The upper bound has to be exclusive, as the result is used directly as an index: 3
    // candidates need 0 to 2. The early return above rules out an empty range.
    Square* chosen
        = candidates[static_cast<std::size_t>(RandomSeed::Range(0, static_cast<int>(candidates.size())))];
    const std::shared_ptr<BaseBlock> made = chosen->GenBlock(MatchCore::BlockType::Chocolate, 1, {});
    auto* chocolate = dynamic_cast<ChocolateBlock*>(made.get());
    if (!chocolate)
        return false;
    PlayBlockSound("OilAppear");
    chocolate->Birth();
    return true;
}

void ChocolateBlock::Init(int id, int floor, Square* square)
{
    CoherentBaseBlock::Init(id, floor, square);
    isBirthing = false;
    for (const Engine::ObjectRef& birth : _birthEffects)
        if (Engine::GameObject* object = birth.Get())
            object->SetActive(false);
    if (!InPlay())
        return;
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    // The neighbours redraw a moment later, once the call that creates this chocolate has
    // finished. The weak pointer turns the callback into nothing if the chocolate is gone by then.
    CoroutineManager::DelayToDo(0.01f, [weak] {
        if (const auto self = std::static_pointer_cast<ChocolateBlock>(weak.lock()))
            self->UpdateNeighbors();
    });
}

void ChocolateBlock::GetChild()
{
    CoherentBaseBlock::GetChild();
    Engine::Transform* root = transform();
    // The drip points away from its source: down as drawn, turned for the other directions.
    constexpr std::array<float, 4> kTurns { 180.f, 0.f, 270.f, 90.f };
    for (std::size_t i = 0; i < _birthEffects.size(); ++i) {
        Engine::Transform* child = root ? TransformExt::FindTransform(*root, kBirthNames[i]) : nullptr;
        _birthEffects[i] = child ? &child->gameObject() : nullptr;
        if (auto* drip = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr) {
            drip->SetSprite(SpriteManager::Instance().LoadSprite(IconName() + "_manyan"));
            child->SetLocalRotation(kTurns[i]);
        }
    }
}

void ChocolateBlock::ShowDestroyEffect()
{
    PlayBlockSound("OilDestroy");
    ShowBlockEffect("jiguan_fengmi_baozha", BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void ChocolateBlock::PostEliminate()
{
    // Set for each hit, even one that leaves layers, and so ahead of the floor test.
    ChocolateTool::BlockHasDestroy() = true;
    if (Floor() > 0)
        return;
    // Elimination stays marked as unfinished while the delay runs, and FinalEliminate is then
    // called if the chocolate still exists.
    SetElimanateFinished(false);
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    CoroutineManager::DelayToDo(
        BoardContext::Instance().GameAnimationData().chocolateAnimData.chocolateDestoryDelay, [weak] {
            if (const std::shared_ptr<CoreEntity> self = weak.lock())
                self->FinalEliminate();
        });
}

bool ChocolateBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!CoherentBaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // Leaving the square may drop the last other reference, and two more calls on this object
    // follow.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    DestorySelfFromSquare();
    FinalEliminate();
    ShowDestroyEffect();
    return true;
}

bool ChocolateBlock::OnFallEndEvent()
{
    CoherentBaseBlock::OnFallEndEvent();
    if (ChocolateTool::BlockHasDestroy() || ChocolateTool::BlockIsCreated() || !square())
        return false;
    // The first blocker to get this far does the spreading for the whole board, not just for its
    // own neighbours; true is returned only when a new chocolate was made.
    return ChocolateTool::Engulf(*square());
}

void ChocolateBlock::ResetFlag()
{
    // Every chocolate and machine clears the same two flags; repeating it is harmless, and a board
    // with just one of the kinds still gets its reset.
    ChocolateTool::BlockHasDestroy() = false;
    ChocolateTool::BlockIsCreated() = false;
}

bool ChocolateBlock::CheckMotionless()
{
    return !isBirthing && CoherentBaseBlock::CheckMotionless();
}

void ChocolateBlock::Birth()
{
    isBirthing = true;
    ChangeState(EntityState::Generating);
    Square* own = square();
    // Stays -1 when no source is found, which matches no index below, so all the birth objects are
    // then hidden.
    int direction = -1; // index into the birth objects: up, down, left, right
    std::shared_ptr<CoreEntity> source;
    if (own) {
        // Each neighbour is paired with the opposite direction, because the drip runs away from
        // the source: chocolate on the left gives 3, the object pointing right. The first match
        // wins, in the order top, bottom, left, right.
        const std::array<std::pair<Square*, int>, 4> around { { { own->GetNeighborTop(), 1 },
            { own->GetNeighborBottom(), 0 }, { own->GetNeighborLeft(), 3 },
            { own->GetNeighborRight(), 2 } } };
        for (const auto& [near, towards] : around) {
            for (int order = MatchGlobalData::INDEX_BOTTOMMOST;
                 near && order <= MatchGlobalData::INDEX_TOPMOST; ++order)
                if (const std::shared_ptr<CoreEntity> entity = near->GetEntityByIndex(order);
                    ChocolateTool::IsChocolateOrMachine(entity)) {
                    source = entity;
                    break;
                }
            if (source) {
                direction = towards;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < _birthEffects.size(); ++i)
        if (Engine::GameObject* object = _birthEffects[i].Get())
            object->SetActive(static_cast<int>(i) == direction);
    if (auto* machine = dynamic_cast<ChocolateMachineBlock*>(source.get()))
        machine->PlayAnim("birth");
    PlayBlockSound("OilAppear");
    auto self = std::static_pointer_cast<ChocolateBlock>(shared_from_this());
    // The entity on the middle layer stays until the clip has ended, and only then is it cleared
    // and the chocolate put back to its normal state. The callback owns the chocolate, so it lives
    // through the clip.
    auto born = [self] {
        if (Square* at = self->square())
            at->ClearEntity(MatchGlobalData::INDEX_MIDDLE);
        self->isBirthing = false;
        self->ResetState();
        for (const Engine::ObjectRef& birth : self->_birthEffects)
            if (Engine::GameObject* object = birth.Get())
                object->SetActive(false);
    };
    // Without the clip the end step runs at once; otherwise isBirthing would stay true and the
    // chocolate would never count as motionless.
    if (!GetAnimClip("birth")) {
        born();
        return;
    }
    PlayAnim("birth", std::move(born));
}

void ChocolateMachineBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* child = root ? TransformExt::FindTransform(*root, "Sprite") : nullptr;
    sprite_ = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void ChocolateMachineBlock::SetIcon()
{
    if (Engine::SpriteRenderer* renderer = sprite_.Get())
        renderer->SetSprite(SpriteManager::Instance().GetBlockSprite(IconName(), 1));
}

void ChocolateMachineBlock::ShowDestroyEffect()
{
    ShowBlockEffect("daoju_qiaokeli_pusui", BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void ChocolateMachineBlock::PostEliminate()
{
    PlayBlockSound("OilDestroy");
    // While layers remain, a hit only plays the sound. BlockHasDestroy is not set here, so hitting
    // a machine does not mark the move as one with a chocolate hit.
    if (Floor() <= 0)
        BaseBlock::PostEliminate();
}

bool ChocolateMachineBlock::TryAbsoluteEliminate(
    const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    auto self = std::static_pointer_cast<ChocolateMachineBlock>(shared_from_this());
    // The lambda owns the machine, keeping it alive until the clip ends. True is returned in both
    // cases, although with a clip the machine still stands on its square at that point.
    auto leave = [self] {
        self->DestorySelfFromSquare();
        self->FinalEliminate();
        self->SetElimanateFinished(true);
    };
    if (!GetAnimClip("die")) {
        leave();
        return true;
    }
    PlayAnim("die", std::move(leave), 1.f, false);
    return true;
}

bool ChocolateMachineBlock::OnFallEndEvent()
{
    BaseBlock::OnFallEndEvent();
    // Same gate as for chocolate, so a machine can start the spread on a board that has no
    // chocolate left.
    if (ChocolateTool::BlockHasDestroy() || ChocolateTool::BlockIsCreated() || !square())
        return false;
    return ChocolateTool::Engulf(*square());
}

void ChocolateMachineBlock::ResetFlag()
{
    ChocolateTool::BlockHasDestroy() = false;
    ChocolateTool::BlockIsCreated() = false;
}

} // namespace MatchCore
