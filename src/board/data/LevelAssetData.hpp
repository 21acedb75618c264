#pragma once

#include "board/data/FieldData.hpp"

#include <vector>

namespace MatchCore::Data {

// A level file, "MatchCoreJsonDatas/Level/Level_" + asset id.
struct LevelAssetData {
    int LevelID = 0; // the asset id
    int Seed = 0; // 0 = seed from the clock; the level controller writes the seed used back
    int LimitValue = 25;
    // Carried in the file; play takes the star thresholds from the level table.
    std::vector<int> StarNeedScoreList;
    std::vector<FieldData> Fields; // played in order
};
ENGINE_JSON_RECORD(LevelAssetData, LevelID, Seed, LimitValue, StarNeedScoreList, Fields)

} // namespace MatchCore::Data
