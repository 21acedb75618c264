#pragma once

#include "frame/runtime/SaveType.hpp"

// Keeps the configured save type for the run (held by the current Runtime; LocalSave until set).
class EventsManager final {
public:
    // Called once by the global managers' start-up with the configuration's save type; a save
    // type the program chose (Choose) stays.
    static void Init(::SaveType saveType);
    // The program's own choice (its backend option), kept over the configuration's.
    static void Choose(::SaveType saveType);
    static ::SaveType SaveType();

private:
    ::SaveType saveType_ = ::SaveType::LocalSave;
    bool chosen_ = false;
};
