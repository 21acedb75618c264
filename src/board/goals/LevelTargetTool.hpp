#pragma once

#include "board/data/BlockType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/data/PropType.hpp"

#include <map>
#include <string_view>

namespace MatchCore::Target {

// Maps entity kinds to goal kinds and sums a level's goals for the windows.
class LevelTargetTool final {
public:
    LevelTargetTool() = delete;

    // The goal kind named like the kind; None when no goal kind has that name.
    static MatchCore::LevelTargetType GetLevelTargetType(FairyType kind);
    static MatchCore::LevelTargetType GetLevelTargetType(PropType kind);
    static MatchCore::LevelTargetType GetLevelTargetType(BlockType kind);
    static MatchCore::LevelTargetType GetLevelTargetType(std::string_view name);

    // Piece goals 1-7, power-up goals 8-12, blocker goals 101-119.
    static bool IsFairyTarget(MatchCore::LevelTargetType kind);
    static bool IsPropTarget(MatchCore::LevelTargetType kind);
    static bool IsBlockTarget(MatchCore::LevelTargetType kind);

    // Reads the level file afresh and adds up the goal counts of all its boards by kind; empty
    // when the file cannot be read (logged by the loader).
    static std::map<MatchCore::LevelTargetType, int> GetTargetDataForUI(int levelAssetId);
};

} // namespace MatchCore::Target
