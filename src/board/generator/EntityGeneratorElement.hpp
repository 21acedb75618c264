#pragma once

#include "board/data/EntityType.hpp"
#include "board/data/FallWeightData.hpp"

namespace MatchCore {

// One live entry of a spawn table, or one queued spawn. Shared by the table and its queues: a
// scheduled entry is queued as itself, once per spawn due.
struct EntityGeneratorElement {
    EntityGeneratorElement() = default;
    // The record's kind and limits; `cumulativeWeight` is the record's weight plus all earlier
    // entries' of its table.
    EntityGeneratorElement(const Data::FallWeightElemtnData& record, int cumulativeWeight)
        : EntityType(static_cast<MatchCore::EntityType>(record.EntityType))
        , Type(record.Type)
        , Weight(cumulativeWeight)
        , Total(record.Total)
        , Max(record.Max)
        , Min(record.Min)
        , Start(record.Start)
        , Interval(record.Interval)
        , Count(record.Count)
    {
    }

    MatchCore::EntityType EntityType = MatchCore::EntityType::None;
    int Type = 0;
    int Weight = 0; // cumulative
    int Total = 0;
    int Max = 0;
    int Min = 0;
    int Start = 0;
    int Interval = 0;
    int Count = 0;
    // False for pre-set spawns, which do not count toward their kind's Total.
    bool CalculateTotal = true;
    int currentCount = 0; // moves since its last scheduled spawn
};

} // namespace MatchCore
