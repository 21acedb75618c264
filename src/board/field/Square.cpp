#include "board/field/Square.hpp"

#include "board/entity/CoreEntity.hpp"
#include "board/field/Container.hpp"
#include "board/pool/CoreObject.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/LogManager.hpp"

#include <string>

namespace MatchCore {
namespace {

bool IsLayer(int order)
{
    return order >= 0 && order < MatchGlobalData::MAX_ENTITY_COUNT;
}

} // namespace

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

std::shared_ptr<CoreEntity> Square::GetEntityByIndex(int order) const
{
    return IsLayer(order) ? Entities[static_cast<std::size_t>(order)] : nullptr;
}

void Square::SetEntity(int order, std::shared_ptr<CoreEntity> entity, bool resetSquare)
{
    if (!IsLayer(order)) {
        LogManager::LogError("Square " + std::to_string(id_) + ": no layer " + std::to_string(order));
        return;
    }
    if (resetSquare && entity)
        entity->SetSquare(this);
    Entities[static_cast<std::size_t>(order)] = std::move(entity);
}

} // namespace MatchCore
