#pragma once

#include "board/data/LevelTargetType.hpp"
#include "frame/startup/IAnalyticsServices.hpp"

#include <map>
#include <string>
#include <vector>

namespace HotfixModule {

// The level's goals as the level-flow windows show and report them.
class LevelTargetText final {
public:
    LevelTargetText() = delete;

    // The goals still to collect on every board of the level, summed per kind, as
    // (LevelTargetType number, count) pairs, kinds in the order they first appear.
    static std::vector<std::pair<int, int>> CurrentGoalList();
    // Every goal of every board as analytics reports it, boards in order.
    static std::vector<MatchCore::Statistics::LevelTargetInfo> AnalyticsGoals();
    // The difficulty the level's windows take their skin from: the level row's, or 1 without a row.
    static int SkinDifficulty(int levelId);
};

} // namespace HotfixModule
