#pragma once

#include <cstdint>

// One buff of the player: a row id of the buff table and when it ends. buffID 0 stands for no buff.
struct BuffSaveData {
    int buffID = 0;
    std::int64_t endTime = 0; // milliseconds since 1970 UTC
};
