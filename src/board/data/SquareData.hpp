#pragma once

#include "board/data/EntityData.hpp"
#include "board/data/FallWeightData.hpp"
#include "board/data/Vector2Int.hpp"

#include <vector>

namespace MatchCore::Data {

// A generator's marker (a GeneratorStyle number, 0 = none) and its own spawn table, which is used
// when it holds at least one element.
struct GeneratorData {
    int Style = 0;
    FallWeightData Weight;
};
ENGINE_JSON_RECORD(GeneratorData, Style, Weight)

// Carried by the file format; nothing reads it.
struct CollectorData {
    int Style = 0;
};
ENGINE_JSON_RECORD(CollectorData, Style)

// One square of a level's board.
struct SquareData {
    Vector2Int Position; // (column, row)
    Vector2Int Direction; // fall direction as a unit step in (column, row)
    bool IsNull = false; // a hole in the board's shape
    bool IsGenerator = false;
    bool IsCollector = false;
    MatchCore::Data::GeneratorData GeneratorData;
    bool IsTeleportEnter = false;
    bool IsTeleportExit = false;
    Vector2Int TeleportEnterPos; // on an exit: its entrance
    Vector2Int TeleportExitPos; // on an entrance: its exit
    bool CantSetPreItem = false; // pre-level boosters may not put power-ups here
    // Built in order; pieces, power-ups and blockers only.
    std::vector<EntityData> EntityArr;
    // Edge walls; only entries of entity type Part are built.
    std::vector<EntityData> PartList;
};
ENGINE_JSON_RECORD(SquareData, Position, Direction, IsNull, IsGenerator, IsCollector, GeneratorData,
    IsTeleportEnter, IsTeleportExit, TeleportEnterPos, TeleportExitPos, CantSetPreItem, EntityArr, PartList)

} // namespace MatchCore::Data
