#pragma once

#include "board/data/LevelTargetData.hpp"

namespace MatchCore::Target {

// One goal of a board: how many of its kind are still to collect.
class LevelTarget final {
public:
    explicit LevelTarget(const MatchCore::Data::LevelTargetData& data);

    const MatchCore::Data::LevelTargetData& LevelTargetData() const { return data_; }
    MatchCore::LevelTargetType LevelTargetType() const { return data_.LevelTargetType(); }
    // Still to collect; starts at the record's count and never goes below 0 by collecting.
    int CurrentTargetCount() const { return currentTargetCount_; }
    // The record's count, unchanged by play.
    int TargetCount() const { return data_.TargetCount; }

    bool IsEqual(MatchCore::LevelTargetType kind) const { return LevelTargetType() == kind; }
    // One collected, when `kind` is this goal's kind.
    void DoTarget(MatchCore::LevelTargetType kind);
    // `n` more to collect; no upper bound.
    void AddTargetCount(int n) { currentTargetCount_ += n; }
    bool IsCompleted() const { return currentTargetCount_ <= 0; }

private:
    MatchCore::Data::LevelTargetData data_;
    int currentTargetCount_;
};

} // namespace MatchCore::Target
