#include "board/goals/FieldTargetCounter.hpp"

#include <algorithm>

namespace MatchCore::Target {

FieldTargetCounter::FieldTargetCounter(const std::vector<MatchCore::Data::LevelTargetData>& targets)
{
    CurrentLevelTargets_.reserve(targets.size());
    for (const auto& data : targets)
        CurrentLevelTargets_.emplace_back(data);
}

void FieldTargetCounter::DoTarget(MatchCore::LevelTargetType kind)
{
    for (LevelTarget& target : CurrentLevelTargets_)
        target.DoTarget(kind);
}

const LevelTarget* FieldTargetCounter::FirstOf(MatchCore::LevelTargetType kind) const
{
    for (const LevelTarget& target : CurrentLevelTargets_)
        if (target.IsEqual(kind))
            return &target;
    return nullptr;
}

int FieldTargetCounter::GetCurrentCount(MatchCore::LevelTargetType kind) const
{
    const LevelTarget* target = FirstOf(kind);
    return target ? target->CurrentTargetCount() : 0;
}

bool FieldTargetCounter::IsCompleted() const
{
    return std::all_of(CurrentLevelTargets_.begin(), CurrentLevelTargets_.end(),
        [](const LevelTarget& target) { return target.IsCompleted(); });
}

bool FieldTargetCounter::IsCompletedOfType(MatchCore::LevelTargetType kind) const
{
    const LevelTarget* target = FirstOf(kind);
    return !target || target->IsCompleted();
}

const std::vector<MatchCore::LevelTargetType>& FieldTargetCounter::GetCurrentUncompleteType()
{
    uncompleteTypes_.clear();
    for (const LevelTarget& target : CurrentLevelTargets_) {
        const MatchCore::LevelTargetType kind = target.LevelTargetType();
        if (!target.IsCompleted()
            && std::find(uncompleteTypes_.begin(), uncompleteTypes_.end(), kind) == uncompleteTypes_.end())
            uncompleteTypes_.push_back(kind);
    }
    return uncompleteTypes_;
}

void FieldTargetCounter::AddLevelTarget(MatchCore::LevelTargetType kind)
{
    for (LevelTarget& target : CurrentLevelTargets_) {
        if (target.IsEqual(kind)) {
            target.AddTargetCount(1);
            return;
        }
    }
}

} // namespace MatchCore::Target
