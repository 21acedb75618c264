// Level files arrive as downloads: a blocker or wall the board could not make, or could never
// clear again, is refused when the level is checked, naming the square.

#include "board/data/LevelDataChecker.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

TEST(BlockerLevelCheck, BlockersThatCannotBeMadeOrClearedAreRefusedWithTheirSquare)
{
    // Entity type 3 is a blocker and 4 a wall, and each has its own numbering of kinds: kind 1 is
    // a box in one and a plank in the other. The fault is matched as a part of the message.
    struct Case {
        const char* name;
        int entityType;
        int kind;
        int floor;
        bool onHole;
        const char* fault; // empty: accepted
    };
    const Case cases[] = {
        { "box", 3, 1, 2, false, "" },
        { "plank", 4, 1, 1, false, "" },
        { "no kind", 3, 0, 1, false, "blocker kind 0 has no class" },
        { "air fan", 3, 19, 1, false, "blocker kind 19 has no class" },
        { "out of range", 3, 20, 1, false, "kind 20 of entity type 3 is unknown" },
        { "wall kind 0", 4, 0, 1, false, "wall kind 0 has no class" },
        { "no layers", 3, 1, 0, false, "0 layers" },
        { "on a hole", 3, 2, 1, true, "on a hole" },
    };
    for (const Case& c : cases) {
        // Rows are counted from the bottom, so (1, 1) is the dot in the upper line.
        BlockerTest::Board board({ "R.", "BY" });
        Data::SquareData& square = board.Cell(1, 1);
        square.IsNull = c.onHole;
        Data::EntityData entry;
        entry.EntityType = c.entityType;
        entry.Type = c.kind;
        entry.Floor = c.floor;
        (c.entityType == 4 ? square.PartList : square.EntityArr).push_back(entry);
        // The tested entry was appended, so this drops one the board helper had put there. On a
        // list that was empty before, it would remove the tested entry itself.
        if (c.entityType == 3)
            square.EntityArr.erase(square.EntityArr.begin());
        const std::string fault = Data::LevelDataChecker::FindFieldFault(board.data);
        // The accepted rows need their own branch, because searching for an empty text succeeds in
        // any message.
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(fault, "") << c.name;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
            EXPECT_NE(fault.find("(1, 1)"), std::string::npos) << c.name << ": " << fault;
        }
    }
}

} // namespace
