#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>
#include <vector>

namespace GameDataModule {

// One level: the level file it plays, its difficulty (1 normal, 2 hard, 3 very hard) and the
// scores needed for one, two and three stars. Also the row of the A/B level table.
struct LevelData {
    int id = 0;
    int type = 0;
    int difficulty = 0;
    int rewardPackageId = 0;
    int costPackageId = 0;
    std::vector<int> itemList;
    std::string description;
    int levelAssetId = 0;
    bool repeatable = false;
    std::vector<int> adsItems;
    std::vector<int> starNeedScoreList;
    float getFullStarByAdsProbability = 0.0f;
};
ENGINE_JSON_RECORD(LevelData, id, type, difficulty, rewardPackageId, costPackageId, itemList, description,
    levelAssetId, repeatable, adsItems, starNeedScoreList, getFullStarByAdsProbability)

} // namespace GameDataModule
