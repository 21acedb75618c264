#pragma once

#include "backend/BuffSaveData.hpp"

#include <cstdint>
#include <map>
#include <optional>

// Stores the player's buff records in the profile (PersistantData::buffDict). Main thread only.
class BuffSaveDataManager final {
public:
    BuffSaveDataManager() = delete;

    // Sets the end of buff `buffID` (milliseconds since 1970 UTC), adding the record when new.
    // A buff id the buff table does not know is logged and not kept. Called by the replies that
    // carry buffs.
    static void SetBuff(int buffID, std::int64_t endTime);
    static std::optional<BuffSaveData> GetBuff(int buffID);
    static const std::map<int, BuffSaveData>& GetAllBuffList();
    // Some buff listed in the constant "LifeBuffList" runs: its end time is still ahead.
    static bool HasUnlimitedLifeBuff();
};
