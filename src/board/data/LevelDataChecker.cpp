#include "board/data/LevelDataChecker.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/EntityType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/FillType.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PartType.hpp"
#include "board/data/PropType.hpp"

#include <map>
#include <utility>

namespace MatchCore::Data {
namespace {

template <class E> bool IsMember(int value)
{
    for (const auto& entry : EnumNames<E>::entries)
        if (static_cast<int>(entry.value) == value)
            return true;
    return false;
}

std::string Pos(Vector2Int p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

bool IsDirection(Vector2Int d)
{
    // (0, 0) is a record without a direction, which falls down.
    return (d.x == 0 && d.y == 0) || (d.x == 0 && (d.y == 1 || d.y == -1))
        || (d.y == 0 && (d.x == 1 || d.x == -1));
}

// The entity type and kind of an entry name an existing kind (type None names nothing).
std::string EntityFault(int entityType, int kind)
{
    bool known = true;
    switch (static_cast<EntityType>(entityType)) {
    case EntityType::None:
        return {};
    case EntityType::Fairy:
        known = IsMember<FairyType>(kind);
        break;
    case EntityType::Prop:
        known = IsMember<PropType>(kind);
        break;
    case EntityType::Block:
        known = IsMember<BlockType>(kind);
        break;
    case EntityType::Part:
        known = IsMember<PartType>(kind);
        break;
    default:
        return "entity type " + std::to_string(entityType) + " is unknown";
    }
    return known
        ? std::string()
        : "kind " + std::to_string(kind) + " of entity type " + std::to_string(entityType) + " is unknown";
}

std::string SpawnTableFault(const FallWeightData& table)
{
    for (std::size_t i = 0; i < table.Weights.size(); ++i) {
        const FallWeightElemtnData& e = table.Weights[i];
        const std::string where = "Weights[" + std::to_string(i) + "]: ";
        if (e.EntityType < static_cast<int>(EntityType::Fairy)
            || e.EntityType > static_cast<int>(EntityType::Block))
            return where + "entity type " + std::to_string(e.EntityType) + " cannot spawn";
        if (std::string fault = EntityFault(e.EntityType, e.Type); !fault.empty())
            return where + fault;
        if (e.Weight < 0 || e.Weight > LevelDataChecker::MAX_WEIGHT)
            return where + "weight " + std::to_string(e.Weight) + " is outside 0-"
                + std::to_string(LevelDataChecker::MAX_WEIGHT);
        if (e.Count < 0 || e.Count > LevelDataChecker::MAX_SPAWN_COUNT)
            return where + "count " + std::to_string(e.Count) + " is outside 0-"
                + std::to_string(LevelDataChecker::MAX_SPAWN_COUNT);
        if (e.Total < 0 || e.Max < 0 || e.Min < 0 || e.Start < 0 || e.Interval < 0)
            return where + "a negative limit";
    }
    return {};
}

// A blocker or wall must be one that can be made and cleared again: a kind with a class, on a
// square of the board, with at least one layer.
std::string BlockerFault(const SquareData& square, const EntityData& entity)
{
    const auto type = static_cast<EntityType>(entity.EntityType);
    if (type != EntityType::Block && type != EntityType::Part)
        return {};
    if (type == EntityType::Block
        && (entity.Type == static_cast<int>(BlockType::None)
            || entity.Type == static_cast<int>(BlockType::AirFan)))
        return "blocker kind " + std::to_string(entity.Type) + " has no class";
    if (type == EntityType::Part && entity.Type == static_cast<int>(PartType::None))
        return "wall kind 0 has no class";
    if (square.IsNull)
        return "a blocker or wall on a hole";
    if (entity.Floor < 1)
        return std::to_string(entity.Floor) + " layers for a blocker or wall";
    return {};
}

std::string SquareFault(const FieldData& field, const SquareData& square,
    const std::map<std::pair<int, int>, const SquareData*>& byPosition)
{
    if (!IsDirection(square.Direction))
        return "fall direction " + Pos(square.Direction) + " is no unit step";
    if (square.EntityArr.size() > static_cast<std::size_t>(MatchGlobalData::MAX_ENTITY_COUNT))
        return std::to_string(square.EntityArr.size()) + " entities for 5 layers";
    if (square.PartList.size() > 4)
        return std::to_string(square.PartList.size()) + " walls for 4 sides";
    for (const std::vector<EntityData>* list : { &square.EntityArr, &square.PartList })
        for (const EntityData& entity : *list) {
            if (std::string fault = EntityFault(entity.EntityType, entity.Type); !fault.empty())
                return fault;
            if (std::string fault = BlockerFault(square, entity); !fault.empty())
                return fault;
        }
    if (std::string fault = SpawnTableFault(square.GeneratorData.Weight); !fault.empty())
        return "GeneratorData." + fault;
    if (square.IsNull)
        return {};
    // Each teleport end must lead to a real square that is the other end and names this one.
    const auto partner = [&](Vector2Int at) -> const SquareData* {
        if (at.x < 0 || at.y < 0 || at.x >= field.MaxCols || at.y >= field.MaxRows)
            return nullptr;
        const auto it = byPosition.find({ at.x, at.y });
        return it == byPosition.end() || it->second->IsNull ? nullptr : it->second;
    };
    if (square.IsTeleportEnter) {
        const SquareData* exit = partner(square.TeleportExitPos);
        if (!exit || !exit->IsTeleportExit || !(exit->TeleportEnterPos == square.Position))
            return "teleport exit " + Pos(square.TeleportExitPos) + " is no exit of this entrance";
    }
    if (square.IsTeleportExit) {
        const SquareData* entrance = partner(square.TeleportEnterPos);
        if (!entrance || !entrance->IsTeleportEnter || !(entrance->TeleportExitPos == square.Position))
            return "teleport entrance " + Pos(square.TeleportEnterPos) + " is no entrance of this exit";
    }
    return {};
}

} // namespace

std::string LevelDataChecker::FindFieldFault(const FieldData& field)
{
    if (field.MaxCols < 1 || field.MaxRows < 1 || field.MaxCols > LevelDataChecker::MAX_GRID_SIZE
        || field.MaxRows > LevelDataChecker::MAX_GRID_SIZE)
        return "grid " + std::to_string(field.MaxCols) + " x " + std::to_string(field.MaxRows)
            + " is outside 1-" + std::to_string(LevelDataChecker::MAX_GRID_SIZE);
    if (field.FillType < static_cast<int>(FillType::NoFill)
        || field.FillType > static_cast<int>(FillType::FillByGenerator))
        return "fill type " + std::to_string(field.FillType) + " is unknown";
    if (field.LevelSquares.size() > static_cast<std::size_t>(field.MaxCols * field.MaxRows))
        return std::to_string(field.LevelSquares.size()) + " squares for the grid";
    if (field.PreEntities.size() > static_cast<std::size_t>(LevelDataChecker::MAX_PRE_ENTITIES))
        return std::to_string(field.PreEntities.size()) + " pre-set entities";
    for (std::size_t i = 0; i < field.LevelTargetDatas.size(); ++i) {
        const LevelTargetData& goal = field.LevelTargetDatas[i];
        const std::string where = "LevelTargetDatas[" + std::to_string(i) + "]: ";
        // A goal nothing counts toward, or one below zero, would keep the level in play for ever.
        if (goal.TargetType == static_cast<int>(LevelTargetType::None)
            || !IsMember<LevelTargetType>(goal.TargetType))
            return where + "goal kind " + std::to_string(goal.TargetType) + " is unknown";
        if (goal.TargetCount < 0)
            return where + "goal count " + std::to_string(goal.TargetCount) + " is negative";
    }
    for (std::size_t i = 0; i < field.FallWeights.size(); ++i)
        if (std::string fault = SpawnTableFault(field.FallWeights[i]); !fault.empty())
            return "FallWeights[" + std::to_string(i) + "]." + fault;
    for (std::size_t i = 0; i < field.PreEntities.size(); ++i)
        if (std::string fault = EntityFault(field.PreEntities[i].EntityType, field.PreEntities[i].Type);
            !fault.empty())
            return "PreEntities[" + std::to_string(i) + "]: " + fault;

    std::map<std::pair<int, int>, const SquareData*> byPosition;
    for (std::size_t i = 0; i < field.LevelSquares.size(); ++i) {
        const Vector2Int p = field.LevelSquares[i].Position;
        const std::string where = "LevelSquares[" + std::to_string(i) + "] " + Pos(p) + ": ";
        if (p.x < 0 || p.y < 0 || p.x >= field.MaxCols || p.y >= field.MaxRows)
            return where + "off the grid";
        if (!byPosition.emplace(std::pair { p.x, p.y }, &field.LevelSquares[i]).second)
            return where + "a second square at this position";
    }
    for (std::size_t i = 0; i < field.LevelSquares.size(); ++i)
        if (std::string fault = SquareFault(field, field.LevelSquares[i], byPosition); !fault.empty())
            return "LevelSquares[" + std::to_string(i) + "] " + Pos(field.LevelSquares[i].Position) + ": "
                + fault;
    return {};
}

std::string LevelDataChecker::FindFault(const LevelAssetData& level, std::string_view source)
{
    const std::string file(source);
    if (level.Fields.empty() || level.Fields.size() > static_cast<std::size_t>(MAX_FIELD_COUNT))
        return file + ": " + std::to_string(level.Fields.size()) + " boards, 1-"
            + std::to_string(MAX_FIELD_COUNT) + " expected";
    if (level.LimitValue <= 0)
        return file + ": move limit " + std::to_string(level.LimitValue) + ", at least 1 expected";
    for (std::size_t i = 0; i < level.Fields.size(); ++i)
        if (std::string fault = FindFieldFault(level.Fields[i]); !fault.empty())
            return file + ": Fields[" + std::to_string(i) + "]." + fault;
    return {};
}

} // namespace MatchCore::Data
