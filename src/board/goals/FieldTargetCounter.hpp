#pragma once

#include "board/goals/LevelTarget.hpp"

#include <vector>

namespace MatchCore::Target {

// The goals of one board, in the order of its goal records.
class FieldTargetCounter final {
public:
    explicit FieldTargetCounter(const std::vector<MatchCore::Data::LevelTargetData>& targets);

    const std::vector<LevelTarget>& CurrentLevelTargets() const { return CurrentLevelTargets_; }

    // One collected on every goal of that kind (two goals of one kind both count down).
    void DoTarget(MatchCore::LevelTargetType kind);
    // Still to collect on the first goal of that kind; 0 when there is none.
    int GetCurrentCount(MatchCore::LevelTargetType kind) const;
    // No goal is incomplete (a board without goals is complete).
    bool IsCompleted() const;
    // The first goal of that kind is complete; true when there is none.
    bool IsCompletedOfType(MatchCore::LevelTargetType kind) const;
    // The kinds of the incomplete goals, each once, in goal order. The same list is refilled and
    // returned by every call; it stays valid as long as this counter.
    const std::vector<MatchCore::LevelTargetType>& GetCurrentUncompleteType();
    // One more to collect on the first goal of that kind; nothing without such a goal.
    void AddLevelTarget(MatchCore::LevelTargetType kind);

private:
    const LevelTarget* FirstOf(MatchCore::LevelTargetType kind) const;

    std::vector<LevelTarget> CurrentLevelTargets_;
    std::vector<MatchCore::LevelTargetType> uncompleteTypes_;
};

} // namespace MatchCore::Target
