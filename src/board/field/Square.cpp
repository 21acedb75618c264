/*
 * Turns one cell of the board into a running object: it builds floor, markers and contents from
 * the level record, joins the per-step event for the fall search, and gives everything back on
 * release. Creators ask ObjectTool or the generator for an entity and pass it through Store to
 * SetEntity, the path that a falling entity also takes when it arrives or leaves. A change to the
 * layer array must be followed by UpdateCurrentEntities, because the move, destroy and push flags
 * are cached there rather than asked of the blockers on demand. Container and scene object have to
 * be linked before Init, which copies the position that neighbour lookups start from.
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
namespace {

// Guards the casts to std::size_t before the layer array is indexed: an order of -1 would
// otherwise become a huge index.
bool IsLayer(int order)
{
    return order >= 0 && order < MatchGlobalData::MAX_ENTITY_COUNT;
}

// The first test wants exactly one axis to be zero, the others limit the length to one. So (0, -1)
// passes, (0, 0) and (1, 1) fail the first test, and (0, 2) fails the range.
bool IsUnitStep(Vector2Int v)
{
    return (v.x == 0) != (v.y == 0) && v.x >= -1 && v.x <= 1 && v.y >= -1 && v.y <= 1;
}

// Side table slots, in the order the getters list the sides.
constexpr std::array<RelativeLocation, 4> kSides { RelativeLocation::Up, RelativeLocation::Down,
    RelativeLocation::Left, RelativeLocation::Right };

// The numbers must follow the order of kSides, since the side table is filled and read through
// this slot. A value outside the four sides lands in slot 0.
std::size_t SideSlot(RelativeLocation side)
{
    switch (side) {
    case RelativeLocation::Up:
        return 0;
    case RelativeLocation::Down:
        return 1;
    case RelativeLocation::Left:
        return 2;
    case RelativeLocation::Right:
        return 3;
    }
    return 0;
}

// Rows grow upwards, so Up adds one to y. A value outside the four sides gives the default vector,
// not a step.
Vector2Int SideStep(RelativeLocation side)
{
    switch (side) {
    case RelativeLocation::Up:
        return { 0, 1 };
    case RelativeLocation::Down:
        return { 0, -1 };
    case RelativeLocation::Left:
        return { -1, 0 };
    case RelativeLocation::Right:
        return { 1, 0 };
    }
    return {};
}

// A wall between two squares is seen from both of them: the Up side of (2, 3) is the Down side of
// (2, 4). RemoveBasePart uses this to find the neighbour's slot for the same wall.
RelativeLocation Opposite(RelativeLocation side)
{
    switch (side) {
    case RelativeLocation::Up:
        return RelativeLocation::Down;
    case RelativeLocation::Down:
        return RelativeLocation::Up;
    case RelativeLocation::Left:
        return RelativeLocation::Right;
    case RelativeLocation::Right:
        return RelativeLocation::Left;
    }
    return side;
}

// Null for an empty layer as well as for an entity that is no blocker, so the loops over the
// layers can pass empty slots without a check of their own.
std::shared_ptr<BaseBlock> AsBlock(const std::shared_ptr<CoreEntity>& entity)
{
    return std::dynamic_pointer_cast<BaseBlock>(entity);
}

std::string PositionText(Vector2Int pos)
{
    return "(" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")";
}

} // namespace

// The fall search is tied to this very object by reference, which is one reason why a square must
// not be copied or moved.
Square::Square()
    : fall_(*this)
{
}

// Defined here and not in the header, because the unique pointers to the teleport markers and the
// exit arrow need the complete types to delete them.
Square::~Square() = default;

// --- set-up

void Square::Init(int id, const Data::SquareData* data)
{
    id_ = id;
    // A copy taken once: neighbour lookups, wall pairs and log texts use it from here on, while
    // Col and Row keep reading the container.
    _currentFieldPosition = container_ ? container_->Position() : Vector2Int {};
    _data = data;
    IsNull_ = !data || data->IsNull;
    // Without a record the roles and the direction keep their member defaults: no role, falling
    // along (0, -1).
    if (data) {
        IsGenerator_ = data->IsGenerator;
        IsCollector_ = data->IsCollector;
        IsTeleportEnter_ = data->IsTeleportEnter;
        IsTeleportExit_ = data->IsTeleportExit;
        CantSetPreItem_ = data->CantSetPreItem;
        // A record without a direction falls down.
        if (IsUnitStep(data->Direction))
            Direction_ = data->Direction;
        else if (data->Direction != Vector2Int {})
            LogManager::LogError("Square " + PositionText(_currentFieldPosition) + ": fall direction "
                + PositionText(data->Direction) + " is no unit step; it falls down");
    }
    // Has to come after IsNull_ is set, because the floor and the light are shown or hidden by it.
    SetFloor();
    if (MatchCore::CoreObject* object = CoreObject()) {
        // A hole keeps its collider component but has it switched off, so physics queries do not
        // hit it. The touch area learns the grid position in either case.
        if (auto* collider = object->gameObject().GetComponent<Engine::Collider2D>())
            collider->SetEnabled(!IsNull_);
        if (auto* area = object->gameObject().GetComponent<TouchArea>())
            area->SetPos(_currentFieldPosition.x, _currentFieldPosition.y);
    }
    fall_.Init();
    StepEvent& step = BoardContext::Instance().onFixedUpdateEvent;
    // The earlier token is removed before a new one is taken, so a repeated Init does not leave
    // two fall searches per step. The callback holds a bare `this`: the subscription must end
    // before the square does, which Relase sees to.
    step.Remove(stepToken_);
    stepToken_ = step.Add([this] { fall_.FindFalling(); });
}

// Runs from Init and again from the first GenParts pass; it only sets states and a sprite, so
// repeating it does no harm. Each child that is not found is passed over, and without a scene
// object nothing happens.
void Square::SetFloor()
{
    MatchCore::CoreObject* object = CoreObject();
    if (!object)
        return;
    Engine::Transform& root = object->transform();
    if (Engine::Transform* floor2 = TransformExt::FindTransform(root, "Floor2"))
        floor2->gameObject().SetActive(false);
    if (Engine::Transform* light = TransformExt::FindTransform(root, "Mask_Light"))
        light->gameObject().SetActive(!IsNull_);
    Engine::Transform* floor1 = TransformExt::FindTransform(root, "Floor1");
    if (!floor1)
        return;
    floor1->gameObject().SetActive(!IsNull_);
    // A hole has just had its floor hidden, so choosing a sprite for it would be wasted.
    if (IsNull_)
        return;
    auto* renderer = floor1->gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!renderer)
        return;
    // Makes the chequered pattern: true when column and row are both even or both odd. (0, 0) and
    // (1, 1) get "item_spot_02", while (1, 0) gets "item_spot_01" because only its row is even.
    const bool even = (Col() % 2 == 0) == (Row() % 2 == 0);
    renderer->SetSprite(SpriteManager::Instance().LoadSprite(even ? "item_spot_02" : "item_spot_01"));
}

void Square::GenParts(bool isSecond)
{
    MatchCore::Field* board = Field();
    if (!board)
        return;
    // The second pass must not fall through to the first one's work, or the generator would be
    // initialised and the teleport markers built twice.
    if (isSecond) {
        if (IsCollector_ && !IsNull_)
            _exitArrow = std::make_unique<MatchCore::ExitArrow>(*this);
        return;
    }
    SetFloor();
    SetOutline();
    // A square without a record still initialises its generator, with default data, since
    // GenFairyByGlobal and GenFairyByLocal can be called on it like on any other.
    _generator.Init(*board, *this, _data ? _data->GeneratorData : Data::GeneratorData {});
    GenTeleport();
}

// Looks the partner up on the board by position, so the board's squares have to exist before the
// first parts pass. The two roles are handled separately, which lets one square be the exit of one
// pair and the entrance of another.
void Square::GenTeleport()
{
    MatchCore::Field* board = Field();
    if (!_data || IsNull_ || !board)
        return;
    if (IsTeleportEnter_) {
        _teleportExit = board->GetSquare(_data->TeleportExitPos.x, _data->TeleportExitPos.y);
        // A missing partner is logged and the pointer stays null, yet the marker is still built.
        // GetNextSquare then answers none for this entrance instead of the neighbour in the fall
        // direction.
        if (!_teleportExit)
            LogManager::LogError("Square " + PositionText(_currentFieldPosition) + ": teleport exit "
                + PositionText(_data->TeleportExitPos) + " is off the board");
        _teleportEnterObject = std::make_unique<EntityTeleportObject>(TeleportType::TeleportEnter, *this);
    }
    if (IsTeleportExit_) {
        _teleportEnter = board->GetSquare(_data->TeleportEnterPos.x, _data->TeleportEnterPos.y);
        if (!_teleportEnter)
            LogManager::LogError("Square " + PositionText(_currentFieldPosition) + ": teleport entrance "
                + PositionText(_data->TeleportEnterPos) + " is off the board");
        _teleportExitObject = std::make_unique<EntityTeleportObject>(TeleportType::TeleportExit, *this);
    }
}

// Layer entities and walls come from separate lists. A part listed in EntityArr is skipped by the
// default case, and PartList entries of another type are skipped by the test in the second loop.
void Square::GenEntities()
{
    if (!_data)
        return;
    for (const Data::EntityData& entry : _data->EntityArr) {
        switch (static_cast<EntityType>(entry.EntityType)) {
        case EntityType::Fairy:
            GenFairy(static_cast<FairyType>(entry.Type));
            break;
        case EntityType::Prop:
            GenProp(static_cast<PropType>(entry.Type));
            break;
        case EntityType::Block:
            GenBlock(static_cast<BlockType>(entry.Type), entry.Floor, entry.AdditionalAttribute);
            break;
        default:
            break;
        }
    }
    for (const Data::EntityData& entry : _data->PartList) {
        if (static_cast<EntityType>(entry.EntityType) == EntityType::Part)
            GenPart(static_cast<PartType>(entry.Type), entry.Floor, entry.AdditionalAttribute);
    }
    // Store leaves out SetEntity, and with it the fold, for an entity that already stands in its
    // layer. This last fold makes the flags right whichever way the entities got there.
    UpdateCurrentEntities();
    UpdateEntityAnimStateMaskLevel(true);
}

// Asks the board for the wall registered between this position and each neighbouring one. For (2,
// 3) the Up slot gets the wall of the pair (2, 3) and (2, 4). Without a board the four slots are
// cleared.
void Square::InitBasePart()
{
    MatchCore::Field* board = Field();
    for (RelativeLocation side : kSides) {
        basePartDict_[SideSlot(side)] = board
            ? board->GetbasePartByFieldPosition(_currentFieldPosition, _currentFieldPosition + SideStep(side))
            : nullptr;
    }
}

void Square::UpdateEntities()
{
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST; ++order)
        if (const std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order)))
            block->UpdateNeighbors();
}

void Square::SetSequence(std::vector<Square*> sequence, int orderInSequence)
{
    Sequence_ = std::move(sequence);
    OrderInSequence_ = orderInSequence;
}

void Square::Relase()
{
    // Comes first so that no further step starts a fall search on a square that is being emptied.
    BoardContext::Instance().onFixedUpdateEvent.Remove(stepToken_);
    stepToken_ = 0;
    fall_.Clear();
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST; ++order)
        ReleaseLayer(order);
    if (AirPlanePropEntity_) {
        AirPlanePropEntity_->Relase();
        AirPlanePropEntity_.reset();
    }
    // The layers are empty by now, but the cached piece, power-up, topmost entity and blocker
    // still share ownership. Folding again drops those references.
    UpdateCurrentEntities();
    _generator.Release();
    if (_teleportEnterObject)
        _teleportEnterObject->Release();
    if (_teleportExitObject)
        _teleportExitObject->Release();
    if (_exitArrow)
        _exitArrow->Release();
    // The scene object goes back last, so CoreObject and GetPosition still answer while the
    // contents and markers are being released.
    if (MatchCore::CoreObject* object = CoreObject())
        object->Relase();
}

// Moves the entity out before releasing it, so the layer already reads as empty if the release
// looks back at this square. The caller must pass a valid order and fold the flags afterwards, as
// neither is done here.
void Square::ReleaseLayer(int order)
{
    std::shared_ptr<CoreEntity> entity = std::move(Entities[static_cast<std::size_t>(order)]);
    if (entity)
        entity->Relase(*this);
}

// --- identity and place

void Square::SetCoreObject(MatchCore::CoreObject* coreObject)
{
    coreObject_ = coreObject;
}

int Square::Col() const
{
    return container_ ? container_->Position().x : 0;
}

int Square::Row() const
{
    return container_ ? container_->Position().y : 0;
}

MatchCore::Field* Square::Field() const
{
    return container_ ? container_->Field() : nullptr;
}

Engine::Vector3 Square::GetPosition() const
{
    const MatchCore::CoreObject* object = CoreObject();
    return object ? object->transform().position() : Engine::Vector3 {};
}

// --- neighbours

Square* Square::SquareAt(Vector2Int offset) const
{
    const MatchCore::Field* board = Field();
    // Counts from the position copied in Init, so neighbours can be asked for only after that.
    const Vector2Int pos = _currentFieldPosition + offset;
    return board ? board->GetSquare(pos.x, pos.y) : nullptr;
}

Square* Square::GetNeighborTop() const
{
    return SquareAt({ 0, 1 });
}
Square* Square::GetNeighborBottom() const
{
    return SquareAt({ 0, -1 });
}
Square* Square::GetNeighborLeft() const
{
    return SquareAt({ -1, 0 });
}
Square* Square::GetNeighborRight() const
{
    return SquareAt({ 1, 0 });
}
Square* Square::GetNeighborLeftTop() const
{
    return SquareAt({ -1, 1 });
}
Square* Square::GetNeighborRightTop() const
{
    return SquareAt({ 1, 1 });
}
Square* Square::GetNeighborLeftBottom() const
{
    return SquareAt({ -1, -1 });
}
Square* Square::GetNeighborRightBottom() const
{
    return SquareAt({ 1, -1 });
}

Square* Square::GetNeighborSquare(Vector2Int dir) const
{
    return IsUnitStep(dir) ? SquareAt(dir) : nullptr;
}

std::vector<Square*> Square::GetAllNeghborsCross() const
{
    std::vector<Square*> found;
    for (Square* neighbour : { GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight() })
        if (neighbour && !neighbour->IsNull())
            found.push_back(neighbour);
    return found;
}

// The teleport replaces the neighbour altogether: an entrance never continues into the square next
// to it, even when its exit is unknown.
Square* Square::GetNextSquare() const
{
    return IsTeleportEnter_ ? _teleportExit : GetNeighborSquare(Direction_);
}

// Negates the fall direction: for a square falling along (0, -1) this looks at (0, 1), the square
// above.
Square* Square::GetPreviousSquare() const
{
    return IsTeleportExit_ ? _teleportEnter : GetNeighborSquare(Vector2Int {} - Direction_);
}

// --- layers and contents

std::shared_ptr<CoreEntity> Square::GetEntityByIndex(int order) const
{
    return IsLayer(order) ? Entities[static_cast<std::size_t>(order)] : nullptr;
}

void Square::SetMiddleEntity(std::shared_ptr<CoreEntity> entity)
{
    SetEntity(MatchGlobalData::INDEX_MIDDLE, std::move(entity), true);
}

void Square::SetEntity(int order, std::shared_ptr<CoreEntity> entity, bool resetSquare)
{
    if (!IsLayer(order)) {
        LogManager::LogError("Square " + std::to_string(id_) + ": no layer " + std::to_string(order));
        return;
    }
    // The entity learns its new square before it is stored, so the fold and the mask update below
    // already meet it with the right owner.
    if (resetSquare && entity)
        entity->SetSquare(this);
    // An entity that stood here before is only let go, not released. Use ClearEntity when it
    // should leave the board, and this method when it moves on or is replaced by a caller that
    // releases it.
    Entities[static_cast<std::size_t>(order)] = std::move(entity);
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

std::shared_ptr<BaseBlock> Square::GetEntityByBlockType(BlockType kind) const
{
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order));
        if (block && block->BlockType() == kind)
            return block;
    }
    return nullptr;
}

// Pieces and power-ups do not count: a square with only a piece in the middle layer is empty in
// this sense, and SetGrass will still lay grass on it.
bool Square::IsEmtpySquare() const
{
    for (const std::shared_ptr<CoreEntity>& entity : Entities)
        if (AsBlock(entity))
            return false;
    return true;
}

// Relies on the folded Prop_ and Fairy_, which are taken from any layer, whereas a cookie or pizza
// counts only in the middle layer. Any other blocker gives none, so there is nothing to swap.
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

// Reads the record, not the current contents, so the answer stays the same after the placed entity
// is gone. The position in EntityArr is taken as the layer, so the list needs at least three
// entries for middle layer 2 to be looked at.
bool Square::HasEntityByEdit() const
{
    const auto middle = static_cast<std::size_t>(MatchGlobalData::INDEX_MIDDLE);
    return _data && _data->EntityArr.size() > middle
        && static_cast<EntityType>(_data->EntityArr[middle].EntityType) != EntityType::None;
}

void Square::UpdateCurrentEntities()
{
    Fairy_.reset();
    Prop_.reset();
    CurrentEntity_.reset();
    CurrentBlock_.reset();
    // Starts from the permissive answer, so a square without blockers allows everything and stops
    // no rocket. Folding can then only take permissions away.
    _canMoveIn = _canMoveOut = _canDestroy = _isFairyVisible = _canRegenEntity = _canPushed
        = _isAirplaneTarget = _canIncludeFairyOrProp = true;
    _isStripObstruct = false;
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        const std::shared_ptr<CoreEntity>& entity = Entities[static_cast<std::size_t>(order)];
        if (!entity)
            continue;
        if (!CurrentEntity_)
            CurrentEntity_ = entity;
        // An entity counts by the base it is made from, whatever type it reports.
        if (std::shared_ptr<BaseFairy> fairy = std::dynamic_pointer_cast<BaseFairy>(entity)) {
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
            // One refusal is enough, and lower blockers are no longer asked about a flag that is
            // already false. With a blocker in layer 4 that allows moving in and one in layer 1
            // that forbids it, the result is false, while _canDestroy still comes from layer 4
            // alone.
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
    // Reporting the topmost layer together with None lets the caller loop over the layers below
    // it, so that they are told the mask is gone.
    if (layer)
        *layer = MatchGlobalData::INDEX_TOPMOST;
    return MaskLevel::None;
}

// Tells only the layers below the masking blocker. With a mask in layer 3, layers 0, 1 and 2 hear
// its level; without one, layers 0 to 3 hear None. Layer 4 is never told, as nothing can lie above
// it.
void Square::UpdateEntityAnimStateMaskLevel(bool playAnim)
{
    int layer = MatchGlobalData::INDEX_TOPMOST;
    const MaskLevel level = GetMaskLevel(&layer);
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order < layer; ++order)
        if (const std::shared_ptr<CoreEntity> entity = GetEntityByIndex(order))
            entity->OnSquareEntityChanged(level, playAnim);
}

// --- locks

void Square::SetBlocker(bool isLock)
{
    // Locks are counted because several actions can hold the square at once: after two takes and
    // one release the count is 1 and IsBlocking is still true.
    if (isLock) {
        ++_blocker;
        return;
    }
    if (_blocker == 0) {
        // A release without a take would otherwise leave the square unlocked by one too many and
        // let the next lock count for nothing.
        LogManager::LogError("解锁出错！ square " + PositionText(_currentFieldPosition));
        return;
    }
    --_blocker;
}

// --- walls

const std::shared_ptr<BasePart>& Square::GetBasePart(RelativeLocation side) const
{
    return basePartDict_[SideSlot(side)];
}

std::shared_ptr<BasePart> Square::GetAbsolutePart(RelativeLocation location) const
{
    for (const std::shared_ptr<BasePart>& part : basePartList_)
        if (part->RelativeLocation() == location)
            return part;
    return nullptr;
}

std::vector<std::shared_ptr<BasePart>> Square::GetAroundBaseParts() const
{
    return { basePartDict_.begin(), basePartDict_.end() };
}

bool Square::ArroundHasBasePart() const
{
    for (const std::shared_ptr<BasePart>& part : basePartDict_)
        if (part)
            return true;
    return false;
}

// The same wall can sit in this square's table, in the neighbour's table and in the board's pair
// table, and all three have to forget it or movement checks would disagree. For the Up wall of (2,
// 3) that is slot 0 here, slot 1 of (2, 4) and the pair of both positions. References are given up
// on the way, so a caller that goes on using `part` must hold its own.
bool Square::RemoveBasePart(const BasePart& part)
{
    for (RelativeLocation side : kSides) {
        if (basePartDict_[SideSlot(side)].get() != &part)
            continue;
        const Vector2Int neighbourPos = _currentFieldPosition + SideStep(side);
        basePartDict_[SideSlot(side)].reset();
        if (Square* neighbour = SquareAt(SideStep(side))) {
            std::shared_ptr<BasePart>& facing = neighbour->basePartDict_[SideSlot(Opposite(side))];
            // The neighbour's slot is cleared only if it holds this very wall; a different one
            // there stays.
            if (facing.get() == &part)
                facing.reset();
        }
        if (MatchCore::Field* board = Field())
            board->RemoveBasePart(_currentFieldPosition, neighbourPos);
        return true;
    }
    return false;
}

bool Square::CanMoveInOfPart() const
{
    const Square* previous = GetPreviousSquare();
    return !previous || PathBlockerChecker::CanMoveIn(this, previous);
}

// The checker takes the destination first and the origin second, so here the next square leads,
// while CanMoveInOfPart passes this square first.
bool Square::CanMoveOutOfPart() const
{
    const Square* next = GetNextSquare();
    return !next || PathBlockerChecker::CanMoveIn(next, this);
}

bool Square::IsValidMoveInOfPart(const Square* from) const
{
    return !from || PathBlockerChecker::CanMoveIn(this, from);
}

// --- creating contents

template <class Kind> std::shared_ptr<Kind> Square::Store(std::shared_ptr<Kind> entity)
{
    // The factory is handed this square and may have placed the entity already; storing it again
    // would only repeat the fold. Null passes straight through. An entity with an invalid order is
    // logged by SetEntity and returned without being stored.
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

// Walls are kept in the list of placed parts and take no layer. The side table is not touched
// here; InitBasePart fills it from the board later.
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
    // Taken before the factory runs, because the factory gets this square and the middle layer may
    // hold the new entity afterwards. The same reason lies behind the test that `old` is not
    // `made`.
    const std::shared_ptr<CoreEntity> old = MiddleEntity();
    std::shared_ptr<BaseFairy> made = ObjectTool::GenFairy(kind, this, {});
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
        // The event has to come before the release, while the old entity still belongs to the
        // square.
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
    // A blocker's layer is known only once it is made, so the whole array is copied first. If the
    // new one reports layer 3, the entity that stood in layer 3 is released and the other layers
    // are left alone.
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

std::shared_ptr<CoreEntity> Square::SetAirPlanePropEntity(PropType kind)
{
    // Made without a square so that it is not tied to a layer; square and scene position are then
    // set by hand.
    std::shared_ptr<BaseProp> prop = ObjectTool::GenProp(kind, nullptr, {});
    if (!prop)
        return nullptr;
    prop->SetSquare(this);
    if (Engine::Transform* own = prop->transform())
        own->SetPosition(GetPosition());
    // The earlier mark is released only after the new one exists, so a kind that cannot be made
    // leaves the old mark standing.
    if (AirPlanePropEntity_)
        AirPlanePropEntity_->Relase();
    AirPlanePropEntity_ = prop;
    return prop;
}

// The id test protects a newer mark: if mark 7 was replaced by mark 8, a late request to destroy 7
// does nothing.
void Square::DestroyAirPlanePropEntity(int id)
{
    if (!AirPlanePropEntity_ || AirPlanePropEntity_->ID() != id)
        return;
    AirPlanePropEntity_->Relase();
    AirPlanePropEntity_.reset();
}

// --- elimination and end of a turn

void Square::Eliminate(const std::shared_ptr<EliminateInfo>& info)
{
    Eliminate(std::make_shared<MatchCore::Eliminate::BaseEliminate>(this, AirPlanePropEntity_, info));
}

void Square::Eliminate(const std::shared_ptr<MatchCore::Eliminate::BaseEliminate>& elimination)
{
    if (elimination)
        elimination->Eliminate();
}

// The local shared pointer keeps each blocker alive through its own call, even if that call
// empties the layer. Layers are read one at a time, so later steps see what earlier ones changed.
void Square::CollectBlock()
{
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order)
        if (const std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order)))
            block->TryCollectBlock();
}

void Square::SetGrass()
{
    // Grass is itself a blocker, so this test also keeps a second one from being laid and scored
    // on the same square.
    if (!IsEmtpySquare())
        return;
    const std::shared_ptr<BaseBlock> grass = GenBlock(BlockType::Grass, 1, {});
    if (!grass)
        return;
    AudioManager::Instance().PlayOneShot("CarpetRollTap");
    grass->DoTarget(false);
    SetGrassArgs args;
    args.baseblock = grass;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetSetGrassScore, std::move(args));
}

bool Square::OnFallEnd()
{
    bool acted = false;
    for (int order = MatchGlobalData::INDEX_TOPMOST; order > MatchGlobalData::INDEX_BOTTOMMOST; --order)
        if (const std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order)))
            acted = block->OnFallEndEvent() || acted;
    return acted;
}

void Square::EnforceFallEnd()
{
    OnFallEnd();
}

// --- fall bookkeeping

void Square::OnEntityMoveInLogic(std::shared_ptr<CoreEntity> entity)
{
    SetMiddleEntity(std::move(entity));
    HasNearEntity_ = false;
}

// Goes through SetEntity and not ClearEntity, because the entity is only moving on and must not be
// released.
void Square::OnEntityMoveOutLogic()
{
    SetEntity(MatchGlobalData::INDEX_MIDDLE, nullptr, false);
}

// --- presentation

void Square::HighLightSquare()
{
    if (!IsNull_)
        PlayAnim("gezi_liang");
}

void Square::OnSingleClick(bool highLightArround)
{
    if (highLightArround)
        for (Square* neighbour : GetAllNeghborsCross())
            neighbour->PlayAnim("around_selected");
    // A marker already held is kept, so repeated presses do not pile up markers that
    // OnCancleSingleClick could no longer reach.
    if (!_selectEffect && CurrentEntity_ && CurrentEntity_->CanSwitch()) {
        // The layer table has no "Effect" layer: the marker shows on the board's layer.
        if (BaseEffect* marker = EffectManager::Instance().ShowEffect(
                "prop_piece_Select_reminder", MatchGlobalData::LAYERMASK_ITEM, 30)) {
            marker->transform().SetPosition(GetPosition());
            _selectEffect = marker;
        }
    }
    if (CurrentEntity_ && CoreManager::Instance().IsFieldStatic())
        CurrentEntity_->OnSingleClick();
}

void Square::OnCancleSingleClick()
{
    for (Square* neighbour : GetAllNeghborsCross())
        neighbour->PlayAnim("idle");
    if (BaseEffect* marker = _selectEffect.Get())
        EffectManager::Instance().HideEffect(marker, 0.f);
    // Clearing the reference lets the next press show a marker again.
    _selectEffect = {};
}

void Square::OnSwitchForbidden(MatchCore::Direction direction, bool isTouchSquare, bool containPahtBlock)
{
    if (isTouchSquare) {
        if (CurrentEntity_)
            CurrentEntity_->PlaySwitchForbiddenAnim(direction, true);
        return;
    }
    // The direction is that of the swap, seen from the touched square, so the shared wall lies on
    // the opposite side of the other square. Swapping Up from (2, 3) involves (2, 4), whose wall
    // toward the touched square is Down.
    RelativeLocation towardTouched;
    switch (direction) {
    case MatchCore::Direction::Up:
        towardTouched = RelativeLocation::Down;
        break;
    case MatchCore::Direction::Down:
        towardTouched = RelativeLocation::Up;
        break;
    case MatchCore::Direction::Left:
        towardTouched = RelativeLocation::Right;
        break;
    case MatchCore::Direction::Right:
        towardTouched = RelativeLocation::Left;
        break;
    default:
        return;
    }
    if (const std::shared_ptr<BasePart>& wall = GetBasePart(towardTouched); wall && containPahtBlock)
        wall->PlaySwitchForbiddenAnim(direction, false);
    else if (CurrentEntity_)
        CurrentEntity_->PlaySwitchForbiddenAnim(direction, false);
}

void Square::PlayAnim(std::string_view name, bool hardPlay)
{
    if (!hardPlay) {
        switch (CoreManager::Instance().GameState()) {
        case GameState::PreWin:
        case GameState::Win:
        case GameState::PreLose:
        case GameState::Lose:
            return;
        default:
            break;
        }
    }
    MatchCore::CoreObject* object = CoreObject();
    Engine::Transform* animator
        = object ? TransformExt::FindTransform(object->transform(), "TweenAnimator") : nullptr;
    Engine::Animation* animation
        = animator ? animator->gameObject().GetComponent<Engine::Animation>() : nullptr;
    if (!animation)
        return;
    // Clips are loaded on first use and added to the animation, so later calls for the same name
    // skip the file. After a failed load nothing is kept, and the next call tries again.
    if (std::none_of(animation->clips().begin(), animation->clips().end(),
            [&](const Engine::AnimationClip& clip) { return clip.name == name; })) {
        const std::string key
            = std::string(MatchGlobalData::PREFAB_FOLDER) + "MatchCoreAnim/Square/" + std::string(name);
        const std::optional<std::string> text = Engine::Resources::LoadText(key);
        Engine::AnimationClip clip;
        Engine::Json::DocumentScope scope(key);
        if (!text || !Engine::Json::ReadRecord(Engine::Json::Parse(*text, key), clip)) {
            LogManager::LogError(std::string(name) + " 动画文件未找到");
            return;
        }
        // The name asked for overrides the one in the record. The lookup above compares names, so
        // a differing one would make every call load the clip again.
        clip.name = std::string(name);
        animation->AddClip(std::move(clip));
    }
    animation->Play(name);
}

void Square::StripBoomMove(Engine::Vector2 position, float power)
{
    Push(position, power, &UVAnimator::StripBoomMove);
}

void Square::BoomMove(Engine::Vector2 position, float power)
{
    Push(position, power, &UVAnimator::BoomMove);
}

void Square::AirPlaneBoomMove(Engine::Vector2 position, float power)
{
    Push(position, power, &UVAnimator::AirPlaneBoomMove);
}

// Shared body of the three pushes, which differ only in the UVAnimator method handed in as a
// member pointer. A middle entity without a scene object or animator skips the wobble, but the
// entities are still told of the push.
void Square::Push(
    Engine::Vector2 position, float power, void (UVAnimator::*push)(Engine::Vector2, Engine::Vector2, float))
{
    if (!_canPushed)
        return;
    if (const std::shared_ptr<CoreEntity> middle = MiddleEntity()) {
        MatchCore::CoreObject* object = middle->CoreObject();
        if (UVAnimator* uv = object ? object->UVAnimator() : nullptr) {
            const Engine::Vector3 at = GetPosition();
            (uv->*push)(position, { at.x, at.y }, power);
        }
    }
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order)
        if (const std::shared_ptr<CoreEntity> entity = GetEntityByIndex(order))
            entity->OnPushed();
}

// --- teleports and generators

int Square::TeleportEnterID() const
{
    // 0 means no pair, both on a square without the role and on an exit whose entrance was not
    // found.
    return IsTeleportExit_ && _teleportEnter ? _teleportEnter->ID() : 0;
}

int Square::TeleportExitID() const
{
    return IsTeleportEnter_ && _teleportExit ? _teleportExit->ID() : 0;
}

bool Square::CheckTeleportPairByEnter(const Square* square) const
{
    // The null test matters for an exit without a known entrance: comparing null with null would
    // otherwise report a pair.
    return IsTeleportExit_ && square && _teleportEnter == square;
}

void Square::AddPreSpwanEntity(EntityType entityType, int kind)
{
    _generator.AddPreSpwanEntity(entityType, kind);
}

} // namespace MatchCore
