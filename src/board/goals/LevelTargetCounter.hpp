#pragma once

#include "board/goals/FieldTargetCounter.hpp"

#include <utility>
#include <vector>

namespace MatchCore {
class Field;
}

namespace MatchCore::Target {

// The goals of a level: one counter per board, in the order the boards were generated. Boards
// are told apart by identity; a board the counter does not know has no goals here.
class LevelTargetCounter final {
public:
    // Adds the counter of `field` from its record's goals; a board already known is left as it is.
    void AddTargetCounter(const Field& field);
    void ClearTargetCounter() { counters_.clear(); }

    void DoTarget(const Field& field, MatchCore::LevelTargetType kind);
    // 0 for a board or kind without a goal.
    int GetCurrentFieldCount(const Field& field, MatchCore::LevelTargetType kind) const;
    void AddLevelTarget(const Field& field, MatchCore::LevelTargetType kind);
    // False for a board it does not know.
    bool IsCompleted(const Field& field) const;
    // True for a board it does not know, like a kind without a goal.
    bool IsCompletedOfTargetType(const Field& field, MatchCore::LevelTargetType kind) const;
    // The board's incomplete kinds (FieldTargetCounter::GetCurrentUncompleteType); empty for a
    // board it does not know.
    std::vector<MatchCore::LevelTargetType> GetCurrentUncompleteType(const Field& field);
    bool IsUncompleteLevelTarget(const Field& field, MatchCore::LevelTargetType kind);

    // Every board's goals, boards in generation order.
    std::vector<const FieldTargetCounter*> GetAllFieldTargets() const;
    bool IsAllCompleted() const;

private:
    FieldTargetCounter* Find(const Field& field);
    const FieldTargetCounter* Find(const Field& field) const;

    std::vector<std::pair<const Field*, FieldTargetCounter>> counters_;
};

} // namespace MatchCore::Target
