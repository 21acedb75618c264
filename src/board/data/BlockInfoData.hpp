#pragma once

#include "board/data/BaseInfoData.hpp"
#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Record of one blocker kind, "MatchCoreJsonDatas/Block/" + kind name: its layer and the switches
// of the blocker framework.
struct BlockInfoData : BaseInfoData {
    int BlockType = 0;
    int Order = 0; // the square layer it occupies
    int MaxFloor = 0;
    int DestroyType = 0; // DestroyType flags that destroy it
    int NearDestroyType = 0; // DestroyType flags of a near strike that destroy it
    int NearDestroyResult = 0; // DestroyResult flags: what a near strike must have destroyed next door
    bool DoTargetUseAnim = false;
    bool CanMoveIn = false;
    bool CanMoveOut = false;
    bool CanDestroy = false;
    bool CanCollect = false;
    bool CanCharge = false;
    bool CanIncludeFairyOrProp = false;
    bool CanRegenEntity = false;
    bool CanFall = false;
    bool CanPushed = false;
    bool IsStripObstruct = false;
    bool IsMatchObstruct = false;
    bool IsFairyVisible = false;
    bool IsBreaker = false;
    bool IsAirplaneTarget = false;
    int MaskLevel = 0; // a MaskLevel number
};
ENGINE_JSON_RECORD(BlockInfoData, IconName, PrefabName, BlockType, Order, MaxFloor, DestroyType,
    NearDestroyType, NearDestroyResult, DoTargetUseAnim, CanMoveIn, CanMoveOut, CanDestroy, CanCollect,
    CanCharge, CanIncludeFairyOrProp, CanRegenEntity, CanFall, CanPushed, IsStripObstruct, IsMatchObstruct,
    IsFairyVisible, IsBreaker, IsAirplaneTarget, MaskLevel)

} // namespace MatchCore::Data
