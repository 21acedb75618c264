#pragma once

#include "board/data/BaseInfoData.hpp"
#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Record of one power-up kind, "MatchCoreJsonDatas/Prop/" + kind name.
struct PropInfoData : BaseInfoData {
    int PropType = 0;
    int Bouns = 0; // bonus coins the power-up is worth in the end-of-level bonus
};
ENGINE_JSON_RECORD(PropInfoData, IconName, PrefabName, PropType, Bouns)

} // namespace MatchCore::Data
