#include "board/pool/ObjectTool.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Container.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "frame/runtime/LogManager.hpp"

#include <string>

namespace MatchCore {
namespace {

// The factory's counters for this run; they are never reset while it lasts.
struct IdCounters {
    int _containerID = 0;
    int _squareID = 0;
    int _entityID = 0;
};

constexpr int kIdLimit = 2147483646;

IdCounters& Counters()
{
    return Engine::Service<IdCounters>();
}

// The entity of class "MatchCore." + kindName + suffix, as a `Base`, with its record loaded.
template <class Base>
std::shared_ptr<Base> MakeKind(
    const std::string& kindName, const char* suffix, const Data::EntityAdditionalAttribute& attribute)
{
    const std::string className = "MatchCore." + kindName + suffix;
    const std::shared_ptr<CoreEntity> made = EntityKindRegistry::Instance().Create(className);
    if (!made)
        return nullptr;
    std::shared_ptr<Base> entity = std::dynamic_pointer_cast<Base>(made);
    if (!entity) {
        LogManager::LogError("ObjectTool: " + className + " is no " + suffix + " kind");
        return nullptr;
    }
    if (!entity->LoadData(attribute)) {
        LogManager::LogError("ObjectTool: " + className + " has no record; no entity is made");
        return nullptr;
    }
    return entity;
}

// Gives `entity` the object of `folder` + `prefabName` and runs its Init with a new id.
template <class Base, class... InitArgs>
std::shared_ptr<Base> PlaceKind(std::shared_ptr<Base> entity, std::string_view folder,
    const std::string& prefabName, Square* square, InitArgs... initArgs)
{
    CoreObject* object = prefabName.empty() ? nullptr : ObjectTool::GetCoreObject(folder, prefabName);
    if (!object) {
        LogManager::LogError("ObjectTool: no object for template \"" + std::string(folder) + prefabName
            + "\"; no entity is made");
        return nullptr;
    }
    entity->SetCoreObject(object);
    entity->Init(ObjectTool::GetEntityID(), initArgs..., square);
    return entity;
}

} // namespace

BaseEffect* ObjectTool::GetPooledObject(std::string_view bundleName, std::string_view name)
{
    BaseEffect* effect = ObjectPoolManager::Instance().GetObject(bundleName, name);
    if (effect)
        effect->Init(Engine::Layers::NameToLayer(MatchGlobalData::LAYERMASK_ITEM), -1);
    return effect;
}

CoreObject* ObjectTool::GetCoreObject(std::string_view bundleName, std::string_view name)
{
    BaseEffect* effect = GetPooledObject(bundleName, name);
    return effect ? effect->gameObject().GetComponent<CoreObject>() : nullptr;
}

std::unique_ptr<Field> ObjectTool::GenField()
{
    auto field = std::make_unique<Field>();
    field->SetCoreObject(GetCoreObject(MatchGlobalData::PREFAB_FOLDER, "Field"));
    return field;
}

std::unique_ptr<Container> ObjectTool::GenSquare(int col, int row, Field& field)
{
    auto square = std::make_unique<Square>();
    CoreObject* object = GetCoreObject(MatchGlobalData::SQUARE_FOLDER, "Square");
    square->SetCoreObject(object);
    if (object && field.CoreObject())
        object->transform().SetParent(&field.CoreObject()->transform(), true);
    auto container = std::make_unique<Container>();
    const int containerId = GetContainerID();
    const int squareId = GetSquareID();
    container->Init(containerId, squareId, col, row, &field, std::move(square));
    return container;
}

std::shared_ptr<BaseFairy> ObjectTool::GenFairy(
    FairyType kind, Square* square, const Data::EntityAdditionalAttribute& attribute)
{
    std::shared_ptr<BaseFairy> fairy = MakeKind<BaseFairy>(EnumName(kind), "Fairy", attribute);
    if (!fairy)
        return nullptr;
    const std::string prefabName = fairy->FairyData().PrefabName;
    return PlaceKind(std::move(fairy), MatchGlobalData::FAIRY_FOLDER, prefabName, square);
}

std::shared_ptr<BaseProp> ObjectTool::GenProp(
    PropType kind, Square* square, const Data::EntityAdditionalAttribute& attribute)
{
    std::shared_ptr<BaseProp> prop = MakeKind<BaseProp>(EnumName(kind), "Prop", attribute);
    if (!prop)
        return nullptr;
    const std::string prefabName = prop->PropData().PrefabName;
    return PlaceKind(std::move(prop), MatchGlobalData::PROP_FOLDER, prefabName, square);
}

std::shared_ptr<BaseBlock> ObjectTool::GenBlock(
    BlockType kind, int floor, Square* square, const Data::EntityAdditionalAttribute& attribute)
{
    std::shared_ptr<BaseBlock> block = MakeKind<BaseBlock>(EnumName(kind), "Block", attribute);
    if (!block)
        return nullptr;
    const std::string prefabName = block->BlockData().PrefabName;
    return PlaceKind(std::move(block), MatchGlobalData::BLOCK_FOLDER, prefabName, square, floor);
}

std::shared_ptr<BasePart> ObjectTool::GenPart(
    PartType kind, int floor, Square* square, const Data::EntityAdditionalAttribute& attribute)
{
    std::shared_ptr<BasePart> part = MakeKind<BasePart>(EnumName(kind), "Part", attribute);
    if (!part)
        return nullptr;
    const std::string prefabName = part->PartData().PrefabName;
    return PlaceKind(std::move(part), MatchGlobalData::SQUARE_FOLDER, prefabName, square, floor);
}

int ObjectTool::NextID(int current)
{
    return current >= kIdLimit - 1 ? 1 : current + 1;
}

int ObjectTool::GetContainerID()
{
    return Counters()._containerID = NextID(Counters()._containerID);
}

int ObjectTool::GetSquareID()
{
    return Counters()._squareID = NextID(Counters()._squareID);
}

int ObjectTool::GetEntityID()
{
    return Counters()._entityID = NextID(Counters()._entityID);
}

} // namespace MatchCore
