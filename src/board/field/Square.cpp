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

bool IsUnitStep(Vector2Int v)
{
    return (v.x == 0) != (v.y == 0) && v.x >= -1 && v.x <= 1 && v.y >= -1 && v.y <= 1;
}

std::string PositionText(Vector2Int pos)
{
    return "(" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")";
}

} // namespace

Square::Square()
    : fall_(*this)
{
}

Square::~Square() = default;

// --- set-up

void Square::Init(int id, const Data::SquareData* data)
{
    id_ = id;
    _currentFieldPosition = container_ ? container_->Position() : Vector2Int {};
    _data = data;
    IsNull_ = !data || data->IsNull;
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
    SetFloor();
    if (MatchCore::CoreObject* object = CoreObject()) {
        if (auto* collider = object->gameObject().GetComponent<Engine::Collider2D>())
            collider->SetEnabled(!IsNull_);
        if (auto* area = object->gameObject().GetComponent<TouchArea>())
            area->SetPos(_currentFieldPosition.x, _currentFieldPosition.y);
    }
    fall_.Init();
    StepEvent& step = BoardContext::Instance().onFixedUpdateEvent;
    step.Remove(stepToken_);
    stepToken_ = step.Add([this] { fall_.FindFalling(); });
}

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
    if (IsNull_)
        return;
    auto* renderer = floor1->gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!renderer)
        return;
    const bool even = (Col() % 2 == 0) == (Row() % 2 == 0);
    renderer->SetSprite(SpriteManager::Instance().LoadSprite(even ? "item_spot_02" : "item_spot_01"));
}

void Square::GenParts(bool isSecond)
{
    MatchCore::Field* board = Field();
    if (!board)
        return;
    if (isSecond) {
        if (IsCollector_ && !IsNull_)
            _exitArrow = std::make_unique<MatchCore::ExitArrow>(*this);
        return;
    }
    SetFloor();
    SetOutline();
    _generator.Init(*board, *this, _data ? _data->GeneratorData : Data::GeneratorData {});
    GenTeleport();
}

void Square::GenTeleport()
{
    MatchCore::Field* board = Field();
    if (!_data || IsNull_ || !board)
        return;
    if (IsTeleportEnter_) {
        _teleportExit = board->GetSquare(_data->TeleportExitPos.x, _data->TeleportExitPos.y);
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
    UpdateCurrentEntities();
    UpdateEntityAnimStateMaskLevel(true);
}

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
    BoardContext::Instance().onFixedUpdateEvent.Remove(stepToken_);
    stepToken_ = 0;
    fall_.Clear();
    for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST; ++order)
        ReleaseLayer(order);
    if (AirPlanePropEntity_) {
        AirPlanePropEntity_->Relase();
        AirPlanePropEntity_.reset();
    }
    UpdateCurrentEntities();
    _generator.Release();
    if (_teleportEnterObject)
        _teleportEnterObject->Release();
    if (_teleportExitObject)
        _teleportExitObject->Release();
    if (_exitArrow)
        _exitArrow->Release();
    if (MatchCore::CoreObject* object = CoreObject())
        object->Relase();
}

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

Square* Square::GetNextSquare() const
{
    return IsTeleportEnter_ ? _teleportExit : GetNeighborSquare(Direction_);
}

Square* Square::GetPreviousSquare() const
{
    return IsTeleportExit_ ? _teleportEnter : GetNeighborSquare(Vector2Int {} - Direction_);
}

// --- locks

void Square::SetBlocker(bool isLock)
{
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

// --- teleports and generators

int Square::TeleportEnterID() const
{
    return IsTeleportExit_ && _teleportEnter ? _teleportEnter->ID() : 0;
}

int Square::TeleportExitID() const
{
    return IsTeleportEnter_ && _teleportExit ? _teleportExit->ID() : 0;
}

bool Square::CheckTeleportPairByEnter(const Square* square) const
{
    return IsTeleportExit_ && square && _teleportEnter == square;
}

void Square::AddPreSpwanEntity(EntityType entityType, int kind)
{
    _generator.AddPreSpwanEntity(entityType, kind);
}

} // namespace MatchCore
