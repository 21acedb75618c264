#pragma once

#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Developer switches, "MatchCoreJsonDatas/DebugSettings", read once by the level controller.
struct DebugSettingData {
    bool DoubleClickDestoryItem = false; // a double tap eliminates what is there and uses a move
    bool DontSwitch = false; // read, no effect
    bool InfiniteLimit = false; // touch input also at 0 moves left
    bool IgnoreCheckWinOrLose = false;
    bool UnlimitedItem = false; // in-level boosters work without stock
    bool TestPreItem = false; // every level also fires MultipleBomb and MultipleStrip
    bool IsShowLevelGuide = true; // check the level's guides once the goal pop-up opened
};
ENGINE_JSON_RECORD(DebugSettingData, DoubleClickDestoryItem, DontSwitch, InfiniteLimit, IgnoreCheckWinOrLose,
    UnlimitedItem, TestPreItem, IsShowLevelGuide)

} // namespace MatchCore::Data
