#pragma once

#include "board/data/BaseInfoData.hpp"
#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Record of one edge-wall kind, "MatchCoreJsonDatas/Part/" + kind name.
struct PartInfoData : BaseInfoData {
    int PartType = 0;
    int MaxFloor = 0;
    int DestroyType = 0;
    int NearDestroyType = 0;
    int NearDestroyResult = 0;
    bool CanDestroy = false;
    bool CanPushed = false;
    bool IsStripObstruct = false;
    bool IsMatchObstruct = false;
    bool IsAirplaneTarget = true;
};
ENGINE_JSON_RECORD(PartInfoData, IconName, PrefabName, PartType, MaxFloor, DestroyType, NearDestroyType,
    NearDestroyResult, CanDestroy, CanPushed, IsStripObstruct, IsMatchObstruct, IsAirplaneTarget)

} // namespace MatchCore::Data
