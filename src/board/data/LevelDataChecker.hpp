#pragma once

#include "board/data/LevelAssetData.hpp"

#include <string>
#include <string_view>

namespace MatchCore::Data {

// The check a level file passes before a level may start from it: the level controller refuses a
// level with a fault, and a board refuses to build from a faulty record. Level files can arrive as
// downloaded data, so nothing in them is trusted: the grid size is capped, every square must lie on
// its board and appear once, fall directions must be unit steps, entity and kind numbers must name
// existing kinds, teleport ends must name each other, spawn numbers must stay in range, the move
// limit must be at least 1 and every goal must name a goal kind with a count of 0 or more.
class LevelDataChecker final {
public:
    static constexpr int MAX_FIELD_COUNT = 8;
    static constexpr int MAX_GRID_SIZE = 16; // columns and rows; boards stand 20 units apart
    static constexpr int MAX_WEIGHT = 1000000;
    static constexpr int MAX_SPAWN_COUNT = 100; // timed spawns queued at once per kind
    static constexpr int MAX_PRE_ENTITIES = 1000;

    LevelDataChecker() = delete;

    // The first fault of `level`, with where it is; empty for a level that may start. `source`
    // names the file in the text.
    static std::string FindFault(const LevelAssetData& level, std::string_view source);
    // The first fault of one board's record; empty for a board that may be built.
    static std::string FindFieldFault(const FieldData& field);
};

} // namespace MatchCore::Data
