#pragma once

#include "board/data/BaseInfoData.hpp"
#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Record of one coloured-piece kind, "MatchCoreJsonDatas/Fairy/" + kind name.
struct FairyInfoData : BaseInfoData {
    int FairyType = 0;
};
ENGINE_JSON_RECORD(FairyInfoData, IconName, PrefabName, FairyType)

} // namespace MatchCore::Data
