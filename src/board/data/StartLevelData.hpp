#pragma once

#include "board/data/ItemEffectType.hpp"

#include <map>

namespace MatchCore {

// What a window hands to the level scene to start a level: the level and the pre-level boosters
// chosen for it (item id -> booster kind, in item-id order).
struct StartLevelData {
    int LevelID = 0;
    std::map<int, ItemEffectType> PreItemDict;

    // Toggles a booster: an item id already chosen is removed, otherwise added with its kind.
    void SetItem(int itemID, ItemEffectType itemType)
    {
        if (PreItemDict.erase(itemID) == 0)
            PreItemDict.emplace(itemID, itemType);
    }
};

} // namespace MatchCore
