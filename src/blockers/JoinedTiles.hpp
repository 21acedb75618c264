#pragma once

#include <array>
#include <string_view>

namespace MatchCore {

// Which of the eight squares around a joined blocker hold a blocker it joins with.
struct JoinedNeighbours {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool leftTop = false;
    bool rightTop = false;
    bool leftBottom = false;
    bool rightBottom = false;
};

// Ice, jelly and chocolate let a diagonal neighbour fill a quarter that has one orthogonal
// neighbour; grass looks only at the two orthogonal ones.
enum class JoinRule { Coherent, Grass };

// The quarters in the order left-top, right-top, left-bottom, right-bottom.
inline constexpr std::array<std::string_view, 4> kQuarterNames { "lefttop", "righttop", "leftbottom",
    "rightbottom" };

// Each quarter's tile key and whether its inner-corner overlay ("border_" + quarter) shows.
struct JoinedQuarters {
    std::array<std::string_view, 4> tiles;
    std::array<bool, 4> borders {};
};

// The picture of one square of a joined shape from its neighbours.
JoinedQuarters ChooseJoinedTiles(const JoinedNeighbours& around, JoinRule rule);

} // namespace MatchCore
