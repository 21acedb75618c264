/*
 * Turns the neighbour flags of a joined blocker into a tile key and an overlay flag per quarter of
 * its square. Each quarter is decided alone, from the horizontal, vertical and diagonal neighbour
 * that touch it.
 */
#include "blockers/JoinedTiles.hpp"

namespace MatchCore {
namespace {

struct QuarterKeys {
    std::string_view centre;
    std::string_view alongHorizontal; // only the horizontal neighbour joins
    std::string_view alongVertical; // only the vertical neighbour joins
    std::string_view corner;
};

// Rows keep the order of kQuarterNames and of `sides` below, since one index q reads them all.
constexpr std::array<QuarterKeys, 4> kKeys { {
    { "center_lefttop", "top1", "left1", "corner_lefttop" },
    { "center_righttop", "top2", "right1", "corner_righttop" },
    { "center_leftbottom", "bottom1", "left2", "corner_leftbottom" },
    { "center_rightbottom", "bottom2", "right2", "corner_rightbottom" },
} };

} // namespace

JoinedQuarters ChooseJoinedTiles(const JoinedNeighbours& n, JoinRule rule)
{
    // Per quarter: its horizontal, vertical and diagonal neighbour.
    const std::array<std::array<bool, 3>, 4> sides { {
        { n.left, n.top, n.leftTop },
        { n.right, n.top, n.rightTop },
        { n.left, n.bottom, n.leftBottom },
        { n.right, n.bottom, n.rightBottom },
    } };
    JoinedQuarters out;
    for (std::size_t q = 0; q < 4; ++q) {
        const auto [h, v, d] = sides[q];
        const QuarterKeys& keys = kKeys[q];
        if (rule == JoinRule::Coherent) {
            // With only left and leftTop joined, the left-top quarter is "center_lefttop" here but
            // "top1" under Grass, which ignores the diagonal.
            if (h)
                out.tiles[q] = v || d ? keys.centre : keys.alongHorizontal;
            else if (v)
                out.tiles[q] = d ? keys.centre : keys.alongVertical;
            else
                out.tiles[q] = keys.corner;
        } else {
            out.tiles[q] = h && v ? keys.centre
                : h               ? keys.alongHorizontal
                : v               ? keys.alongVertical
                                  : keys.corner;
        }
        // The notch appears under either rule: left and top without leftTop give the centre tile
        // plus this overlay.
        out.borders[q] = h && v && !d;
    }
    return out;
}

} // namespace MatchCore
