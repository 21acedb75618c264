/*
 * Checks the rule that picks four quarter tiles for a square from the neighbours it is joined to.
 * A table lists neighbour sets with the expected tiles and border overlays, and one loop compares
 * every quarter of every case.
 */
#include "blockers/JoinedTiles.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace MatchCore;

namespace {

struct Case {
    const char* name;
    JoinedNeighbours around;
    JoinRule rule;
    // This order is shared by the tiles, the borders and the quarter names, so one index q
    // addresses the same quarter in all three.
    std::array<const char*, 4> tiles; // left-top, right-top, left-bottom, right-bottom
    std::array<bool, 4> borders;
};

// Sets only the flags that are named, through pointers to members; the others keep their default
// value.
JoinedNeighbours With(std::initializer_list<bool JoinedNeighbours::*> joined)
{
    JoinedNeighbours n;
    for (bool JoinedNeighbours::*flag : joined)
        n.*flag = true;
    return n;
}

TEST(JoinedTiles, QuarterTilesFollowTheNeighbours)
{
    using N = JoinedNeighbours;
    // Each quarter looks at its two adjoining sides and the diagonal between them. For a pair
    // joined to the right, the right-top quarter has a right neighbour but none above and takes
    // "top2", while the left-top quarter has neither and stays a corner. In the L, right and
    // bottom are both joined but the diagonal is not, so that quarter takes the centre tile plus a
    // border overlay. A diagonal alone changes nothing under either rule.
    const Case cases[] = {
        { "single", {}, JoinRule::Coherent,
            { "corner_lefttop", "corner_righttop", "corner_leftbottom", "corner_rightbottom" }, {} },
        // The left square of a horizontal pair.
        { "pair left", With({ &N::right }), JoinRule::Coherent,
            { "corner_lefttop", "top2", "corner_leftbottom", "bottom2" }, {} },
        { "pair right", With({ &N::left }), JoinRule::Coherent,
            { "top1", "corner_righttop", "bottom1", "corner_rightbottom" }, {} },
        // A of an L: B to its right, C below it, nothing diagonal.
        { "L corner", With({ &N::right, &N::bottom }), JoinRule::Coherent,
            { "corner_lefttop", "top2", "left2", "center_rightbottom" }, { false, false, false, true } },
        { "diagonal only", With({ &N::rightBottom }), JoinRule::Coherent,
            { "corner_lefttop", "corner_righttop", "corner_leftbottom", "corner_rightbottom" }, {} },
        { "diagonal only, grass", With({ &N::rightBottom }), JoinRule::Grass,
            { "corner_lefttop", "corner_righttop", "corner_leftbottom", "corner_rightbottom" }, {} },
        // Right and right-top, nothing above: the diagonal fills the quarter for ice, not for grass.
        { "right and diagonal", With({ &N::right, &N::rightTop }), JoinRule::Coherent,
            { "corner_lefttop", "center_righttop", "corner_leftbottom", "bottom2" }, {} },
        { "right and diagonal, grass", With({ &N::right, &N::rightTop }), JoinRule::Grass,
            { "corner_lefttop", "top2", "corner_leftbottom", "bottom2" }, {} },
        { "vertical with diagonal", With({ &N::top, &N::leftTop }), JoinRule::Coherent,
            { "center_lefttop", "right1", "corner_leftbottom", "corner_rightbottom" }, {} },
        { "surrounded",
            With({ &N::left, &N::right, &N::top, &N::bottom, &N::leftTop, &N::rightTop, &N::leftBottom,
                &N::rightBottom }),
            JoinRule::Grass,
            { "center_lefttop", "center_righttop", "center_leftbottom", "center_rightbottom" }, {} },
    };
    for (const Case& c : cases) {
        const JoinedQuarters got = ChooseJoinedTiles(c.around, c.rule);
        for (std::size_t q = 0; q < 4; ++q) {
            // The case name and the quarter name go into the message, since all cases run in one
            // test and a bare mismatch would not show which one failed.
            EXPECT_EQ(got.tiles[q], c.tiles[q]) << c.name << ", quarter " << kQuarterNames[q];
            EXPECT_EQ(got.borders[q], c.borders[q]) << c.name << ", overlay " << kQuarterNames[q];
        }
    }
}

} // namespace
