// A stored level log as `game --replay` reads it.

#include "FuzzSupport.hpp"

#include "board/replay/LevelLog.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    Fuzz::SharedRuntime();
    auto& log = MatchCore::Log::LevelLog::Instance();
    log.SetOpen(false);
    int level = 0;
    int seed = 0;
    log.TestLevelByLog(Fuzz::Text(data, size), level, seed);
    return 0;
}
