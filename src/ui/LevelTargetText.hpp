#pragma once

#include "board/data/LevelTargetType.hpp"
#include "frame/startup/IAnalyticsServices.hpp"

#include <map>
#include <string>
#include <vector>

namespace HotfixModule {

// The goal lines the level-flow windows show: one "kind ×count" line per goal kind.
class LevelTargetText final {
public:
    LevelTargetText() = delete;

    // One line per kind in kind order; a kind with nothing left reads "done".
    static std::string Describe(const std::map<MatchCore::LevelTargetType, int>& goals);
    // The goals still to collect on every board of the level, summed per kind.
    static std::map<MatchCore::LevelTargetType, int> CurrentGoals();
    // The same as (LevelTargetType number, count) pairs, kinds in the order they first appear.
    static std::vector<std::pair<int, int>> CurrentGoalList();
    // Every goal of every board as analytics reports it, boards in order.
    static std::vector<MatchCore::Statistics::LevelTargetInfo> AnalyticsGoals();
};

} // namespace HotfixModule
