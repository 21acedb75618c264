#pragma once

// What a buff gives, the buff table's `type` column.
enum class BuffEffect : int {
    None = 0,
    UnlimitedLife = 1,
    EntrancePackages = 2,
    EntranceMulticolor = 3,
    EntranceMarmalade = 4,
    EntranceStripes = 5,
};
