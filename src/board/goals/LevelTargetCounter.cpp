#include "board/goals/LevelTargetCounter.hpp"

#include "board/field/Field.hpp"

#include <algorithm>

namespace MatchCore::Target {

void LevelTargetCounter::AddTargetCounter(const Field& field)
{
    if (!Find(field))
        counters_.emplace_back(&field, FieldTargetCounter(field.FieldData().LevelTargetDatas));
}

FieldTargetCounter* LevelTargetCounter::Find(const Field& field)
{
    for (auto& [key, counter] : counters_)
        if (key == &field)
            return &counter;
    return nullptr;
}

const FieldTargetCounter* LevelTargetCounter::Find(const Field& field) const
{
    for (const auto& [key, counter] : counters_)
        if (key == &field)
            return &counter;
    return nullptr;
}

void LevelTargetCounter::DoTarget(const Field& field, MatchCore::LevelTargetType kind)
{
    if (FieldTargetCounter* counter = Find(field))
        counter->DoTarget(kind);
}

int LevelTargetCounter::GetCurrentFieldCount(const Field& field, MatchCore::LevelTargetType kind) const
{
    const FieldTargetCounter* counter = Find(field);
    return counter ? counter->GetCurrentCount(kind) : 0;
}

void LevelTargetCounter::AddLevelTarget(const Field& field, MatchCore::LevelTargetType kind)
{
    if (FieldTargetCounter* counter = Find(field))
        counter->AddLevelTarget(kind);
}

bool LevelTargetCounter::IsCompleted(const Field& field) const
{
    const FieldTargetCounter* counter = Find(field);
    return counter && counter->IsCompleted();
}

bool LevelTargetCounter::IsCompletedOfTargetType(const Field& field, MatchCore::LevelTargetType kind) const
{
    const FieldTargetCounter* counter = Find(field);
    return !counter || counter->IsCompletedOfType(kind);
}

std::vector<MatchCore::LevelTargetType> LevelTargetCounter::GetCurrentUncompleteType(const Field& field)
{
    FieldTargetCounter* counter = Find(field);
    return counter ? counter->GetCurrentUncompleteType() : std::vector<MatchCore::LevelTargetType> {};
}

bool LevelTargetCounter::IsUncompleteLevelTarget(const Field& field, MatchCore::LevelTargetType kind)
{
    const std::vector<MatchCore::LevelTargetType> kinds = GetCurrentUncompleteType(field);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::vector<const FieldTargetCounter*> LevelTargetCounter::GetAllFieldTargets() const
{
    std::vector<const FieldTargetCounter*> all;
    all.reserve(counters_.size());
    for (const auto& entry : counters_)
        all.push_back(&entry.second);
    return all;
}

bool LevelTargetCounter::IsAllCompleted() const
{
    return std::all_of(
        counters_.begin(), counters_.end(), [](const auto& entry) { return entry.second.IsCompleted(); });
}

} // namespace MatchCore::Target
