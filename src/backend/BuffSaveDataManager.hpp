#pragma once

#include <cstdint>

// Stores the player's buff records in the profile (PersistantData::buffDict). Main thread only.
class BuffSaveDataManager final {
public:
    BuffSaveDataManager() = delete;

    // Sets the end of buff `buffID` (milliseconds since 1970 UTC), adding the record when new.
    // Called by the replies that carry buffs.
    static void SetBuff(int buffID, std::int64_t endTime);
};
