/*
 * Keeps what stands on a square: entities in a fixed stack of layers, plus a list of parts and one
 * airplane prop held outside the stack. Layer writes go through SetEntity or ClearEntity, which
 * rebuild the cached flags and the current fairy, prop and blocker from the stack, then tell the
 * lower layers how strongly they are masked. The Gen and ChangeFairyType methods create entities
 * through ObjectTool or the generator and hand those meant for a layer to Store. Code that changes
 * Entities directly must run the same two updates, or the cached answers go stale.
 */
#include "board/field/Square.hpp"

#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/effects/UVAnimator.hpp"
#include "board/eliminate/BaseEliminate.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Container.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "board/field/SquareDetail.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/generator/ExitArrow.hpp"
#include "board/input/TouchArea.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectTool.hpp"
#include "board/score/SetGrassArgs.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace MatchCore {

using namespace SquareDetail;

namespace {

// Must pass before an order is cast to size_t: -1 would otherwise become a huge index into
// Entities.
bool IsLayer(int order)
{
    return order >= 0 && order < MatchGlobalData::MAX_ENTITY_COUNT;
}

} // namespace

// --- layers and contents

std::shared_ptr<CoreEntity> Square::GetEntityByIndex(int order) const
{
    return IsLayer(order) ? Entities[static_cast<std::size_t>(order)] : nullptr;
}

void Square::SetMiddleEntity(std::shared_ptr<CoreEntity> entity)
{
    SetEntity(MatchGlobalData::INDEX_MIDDLE, std::move(entity), true);
}

// Replaces the layer's entity without releasing the previous one, so callers that swap contents
// release it first. A null entity empties the layer.
void Square::SetEntity(int order, std::shared_ptr<CoreEntity> entity, bool resetSquare)
{
    if (!IsLayer(order)) {
        LogManager::LogError("Square " + std::to_string(id_) + ": no layer " + std::to_string(order));
        return;
    }
    // Has to happen before the move below, which leaves the parameter empty. With resetSquare
    // false the entity keeps whatever square it already had.
    if (resetSquare && entity)
        entity->SetSquare(this);
    Entities[static_cast<std::size_t>(order)] = std::move(entity);
    // The cached state is rebuilt before the entities are notified, so a callback that asks this
    // square sees flags matching the new layers.
    UpdateCurrentEntities();
    UpdateEntityAnimStateMaskLevel(true);
}

void Square::ClearEntity(int order)
{
    if (!IsLayer(order))
        return;
    ReleaseLayer(order);
    UpdateCurrentEntities();
    UpdateEntityAnimStateMaskLevel(true);
}

// Searches from the top down, so with two blockers of the same kind the upper one is returned.
std::shared_ptr<BaseBlock> Square::GetEntityByBlockType(BlockType kind) const
{
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order));
        if (block && block->BlockType() == kind)
            return block;
    }
    return nullptr;
}

// Only blockers count here: a square holding just a fairy or a prop is still reported as empty.
bool Square::IsEmtpySquare() const
{
    for (const std::shared_ptr<CoreEntity>& entity : Entities)
        if (AsBlock(entity))
            return false;
    return true;
}

// Picks what a swap would move: a prop first, then a fairy, then a middle blocker if it is a
// Cookie or a Pizza. Null means there is nothing to swap.
std::shared_ptr<CoreEntity> Square::Switchable() const
{
    if (Prop_)
        return Prop_;
    if (Fairy_)
        return Fairy_;
    const std::shared_ptr<BaseBlock> middle = AsBlock(MiddleEntity());
    if (middle && (middle->BlockType() == BlockType::Cookie || middle->BlockType() == BlockType::Pizza))
        return middle;
    return nullptr;
}

// Reads the square's data record, not the live layers, so the answer does not follow what is later
// placed or removed. The size check covers records with too few entries to reach the middle layer.
bool Square::HasEntityByEdit() const
{
    const auto middle = static_cast<std::size_t>(MatchGlobalData::INDEX_MIDDLE);
    return _data && _data->EntityArr.size() > middle
        && static_cast<EntityType>(_data->EntityArr[middle].EntityType) != EntityType::None;
}

// Derives the cached state from scratch in one pass from top to bottom. Flags combined with AND
// start true and the one combined with OR starts false, so a square without blockers permits
// everything and does not obstruct strips.
void Square::UpdateCurrentEntities()
{
    Fairy_.reset();
    Prop_.reset();
    CurrentEntity_.reset();
    CurrentBlock_.reset();
    _canMoveIn = _canMoveOut = _canDestroy = _isFairyVisible = _canRegenEntity = _canPushed
        = _isAirplaneTarget = _canIncludeFairyOrProp = true;
    _isStripObstruct = false;
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        const std::shared_ptr<CoreEntity>& entity = Entities[static_cast<std::size_t>(order)];
        if (!entity)
            continue;
        // The first entity met is the topmost one, whatever its kind.
        if (!CurrentEntity_)
            CurrentEntity_ = entity;
        // An entity counts by the base it is made from, whatever type it reports.
        if (std::shared_ptr<BaseFairy> fairy = std::dynamic_pointer_cast<BaseFairy>(entity)) {
            // Later matches overwrite earlier ones, so if two layers held fairies the lower would
            // be kept; the same goes for props.
            Fairy_ = std::move(fairy);
        } else if (std::shared_ptr<BaseProp> prop = std::dynamic_pointer_cast<BaseProp>(entity)) {
            Prop_ = std::move(prop);
        } else if (const std::shared_ptr<BaseBlock> block = AsBlock(entity)) {
            // The topmost blocker alone decides whether the square is an airplane target and can
            // be destroyed; any blocker can forbid the rest or stop rockets.
            if (!CurrentBlock_) {
                CurrentBlock_ = block;
                _isAirplaneTarget = block->IsAirplaneTarget();
                _canDestroy = block->CanDestroy();
            }
            // Example: an upper blocker allows moving in and can be destroyed, a lower one refuses
            // both. _canMoveIn ends false, while _canDestroy stays true because only the upper one
            // was asked.
            _canMoveIn = _canMoveIn && block->CanMoveIn();
            _canMoveOut = _canMoveOut && block->CanMoveOut();
            _isFairyVisible = _isFairyVisible && block->IsFairyVisible();
            _canRegenEntity = _canRegenEntity && block->CanRegenEntity();
            _canPushed = _canPushed && block->CanPushed();
            _canIncludeFairyOrProp = _canIncludeFairyOrProp && block->CanIncludeFairyOrProp();
            _isStripObstruct = _isStripObstruct || block->IsStripObstruct();
        }
    }
}

// Finds the topmost blocker that masks at all, passing over those whose level is None. The layer
// pointer is optional; without a mask it receives INDEX_TOPMOST.
MaskLevel Square::GetMaskLevel(int* layer) const
{
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        const std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order));
        if (block && block->MaskLevel() != MaskLevel::None) {
            if (layer)
                *layer = order;
            return block->MaskLevel();
        }
    }
    if (layer)
        *layer = MatchGlobalData::INDEX_TOPMOST;
    return MaskLevel::None;
}

void Square::UpdateEntityAnimStateMaskLevel(bool playAnim)
{
    int layer = MatchGlobalData::INDEX_TOPMOST;
    const MaskLevel level = GetMaskLevel(&layer);
    // Stops short of the masking layer: the mask itself is not notified, only what lies beneath
    // it.
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order < layer; ++order)
        if (const std::shared_ptr<CoreEntity> entity = GetEntityByIndex(order))
            entity->OnSquareEntityChanged(level, playAnim);
}

// --- creating contents

template <class Kind> std::shared_ptr<Kind> Square::Store(std::shared_ptr<Kind> entity)
{
    // An entity may already sit in its layer when it gets here; storing it again would repeat the
    // updates and notifications. Null passes straight through to the caller.
    if (entity && GetEntityByIndex(entity->Order()) != entity)
        SetEntity(entity->Order(), entity, true);
    return entity;
}

std::shared_ptr<BaseFairy> Square::GenFairy(FairyType kind)
{
    return Store(ObjectTool::GenFairy(kind, this, {}));
}

std::shared_ptr<BaseProp> Square::GenProp(PropType kind)
{
    return Store(ObjectTool::GenProp(kind, this, {}));
}

std::shared_ptr<BaseBlock> Square::GenBlock(
    BlockType kind, int floor, const Data::EntityAdditionalAttribute& attribute)
{
    return Store(ObjectTool::GenBlock(kind, floor, this, attribute));
}

// Parts go into their own list instead of a layer, so adding one leaves the cached flags and mask
// level untouched.
std::shared_ptr<BasePart> Square::GenPart(
    PartType kind, int floor, const Data::EntityAdditionalAttribute& attribute)
{
    std::shared_ptr<BasePart> part = ObjectTool::GenPart(kind, floor, this, attribute);
    if (part)
        basePartList_.push_back(part);
    return part;
}

std::shared_ptr<CoreEntity> Square::GenFairyByGlobal()
{
    return Store(_generator.SpwanByGlobal());
}

std::shared_ptr<CoreEntity> Square::GenFairyByLocal()
{
    return Store(_generator.SpwanByLocal());
}

std::shared_ptr<BaseFairy> Square::ChangeFairyType(FairyType kind)
{
    // Taken before the new fairy is made, so that the previous occupant is still known even if
    // creation fills the middle layer.
    const std::shared_ptr<CoreEntity> old = MiddleEntity();
    std::shared_ptr<BaseFairy> made = ObjectTool::GenFairy(kind, this, {});
    // When creation fails, the old entity stays in place, unreleased.
    if (!made)
        return nullptr;
    if (old && old != made)
        old->Relase(*this);
    return Store(std::move(made));
}

std::shared_ptr<BaseProp> Square::ChangeFairyType(PropType kind, bool executeOnChangeEvent)
{
    const std::shared_ptr<CoreEntity> old = MiddleEntity();
    std::shared_ptr<BaseProp> made = ObjectTool::GenProp(kind, this, {});
    if (!made)
        return nullptr;
    if (old && old != made) {
        // The old entity hears of the change while it is not yet released.
        if (executeOnChangeEvent)
            old->OnEntityTypeChanged();
        old->Relase(*this);
    }
    // Worth its bonus coins in the end-of-level bonus (the controller counts them only in PreWin).
    CoreManager::Instance().AddPropBonus(made->PropData().Bouns);
    return Store(std::move(made));
}

std::shared_ptr<BaseBlock> Square::ChangeFairyType(BlockType kind)
{
    // The layer a block belongs to is known only once it exists, so all layers are copied
    // beforehand. The copy also keeps the previous occupant alive until it has been released.
    const auto before = Entities;
    std::shared_ptr<BaseBlock> made = ObjectTool::GenBlock(kind, 1, this, {});
    if (!made)
        return nullptr;
    if (IsLayer(made->Order())) {
        const std::shared_ptr<CoreEntity>& old = before[static_cast<std::size_t>(made->Order())];
        if (old && old != made)
            old->Relase(*this);
    }
    return Store(std::move(made));
}

// The airplane prop lives beside the layers: it is created without a square, then linked and
// positioned by hand, and it never influences the cached flags. A failed creation leaves the
// previous prop in place; a successful one releases it.
std::shared_ptr<CoreEntity> Square::SetAirPlanePropEntity(PropType kind)
{
    std::shared_ptr<BaseProp> prop = ObjectTool::GenProp(kind, nullptr, {});
    if (!prop)
        return nullptr;
    prop->SetSquare(this);
    if (Engine::Transform* own = prop->transform())
        own->SetPosition(GetPosition());
    if (AirPlanePropEntity_)
        AirPlanePropEntity_->Relase();
    AirPlanePropEntity_ = prop;
    return prop;
}

void Square::DestroyAirPlanePropEntity(int id)
{
    // The id protects a newer prop from a late call: if prop 7 was replaced by prop 9, a request
    // to destroy 7 does nothing.
    if (!AirPlanePropEntity_ || AirPlanePropEntity_->ID() != id)
        return;
    AirPlanePropEntity_->Relase();
    AirPlanePropEntity_.reset();
}

} // namespace MatchCore
