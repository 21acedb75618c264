// Two power-ups swapped together with grass under one of them: the combined effect spreads grass
// to every square it strikes, and both power-ups' squares receive grass.
#include "board/entity/BoardContext.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace MatchCore;

namespace {

// One pair of power-ups as board-text symbols: moving goes to column 2 and partner to column 3 of
// the middle row.
struct GrassCase {
    const char* name;
    char moving;
    char partner;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GrassCase; a failing case then prints its name instead of raw bytes.
void PrintTo(const GrassCase& pair, std::ostream* out)
{
    *out << pair.name;
}

class PairGrassTest : public BlockerTest::BlockerBoardFixture,
                      public testing::WithParamInterface<GrassCase> { };

TEST_P(PairGrassTest, SpreadsGrassToEveryStruckSquareAndBothPowerUpSquares)
{
    const GrassCase& pair = GetParam();
    // Each row shifts the three colours by one, so no three equal ones stand in line and nothing
    // matches before the swap.
    std::vector<std::string> rows { "RBYRBYR", "YRBYRBY", "BYRBYRB", "RBYRBYR", "YRBYRBY", "BYRBYRB",
        "RBYRBYR" };
    rows[3][2] = pair.moving;
    rows[3][3] = pair.partner;
    BlockerTest::Board board(rows);
    board.Put(3, 3, BlockType::Grass); // under the partner, which the moving one swaps with
    Build(board);
    std::set<std::pair<int, int>> struck;
    // Counts only pieces hit with the explosion ratio. An entity that is null or has no square is
    // skipped, and the set merges repeated hits on one square.
    Engine::MessageBus::Instance().AddListener<EliminateScoreArgs>(
        Native::GameEvent::GetEliminateScore, [&struck](const EliminateScoreArgs& args) {
            const Square* at = args.CEntity ? args.CEntity->square() : nullptr;
            if (at && args.CEntity->EntityType() == EntityType::Fairy
                && args.calRatioType == ScoreCalculateRatioType::ExplosionEliminateType)
                struck.insert({ at->Col(), at->Row() });
        });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(2, 3), At(3, 3));
    StepSeconds(12.0);
    // Without this guard an empty set would let the loop below pass without checking anything.
    // More than 8 means at least nine different squares.
    ASSERT_GT(struck.size(), 8u);
    for (const auto& [col, row] : struck)
        EXPECT_TRUE(At(col, row)->HasGrass()) << col << "," << row;
    // Checked apart from the loop, because the listener records only Fairy entities and so need
    // not have seen the power-ups' own squares.
    EXPECT_TRUE(At(2, 3)->HasGrass());
    EXPECT_TRUE(At(3, 3)->HasGrass());
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairGrassTest,
    testing::Values(GrassCase { "TwoBombs", '*', '*' }, GrassCase { "TwoRockets", '-', '|' },
        GrassCase { "RocketAndBomb", '*', '-' }, GrassCase { "TwoRainbows", '@', '@' },
        GrassCase { "TwoAirplanes", 'A', 'A' }),
    [](const testing::TestParamInfo<GrassCase>& info) { return std::string(info.param.name); });

} // namespace
