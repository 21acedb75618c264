#pragma once

#include <functional>

namespace MatchCore::Log {

// One replayed player operation: `OnEnd` performs it once the level has run `Duration` physics
// steps (the step number its log line carries).
struct LogOperation {
    int Duration = 0;
    std::function<void()> OnEnd;
};

} // namespace MatchCore::Log
