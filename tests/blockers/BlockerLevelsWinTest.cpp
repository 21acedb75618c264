// Every shipped level with blockers can be won: a player who always takes the hinted move wins it
// within its moves, on the level's own seed, with a score that earns at least one star.

#include "blockers/BlockerKinds.hpp"
#include "board/data/EnumNames.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "pieces/PieceKinds.hpp"

#include "pieces/HintBot.hpp"
#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

// Both ends are inclusive.
constexpr int kFirstBlockerLevel = 31;
constexpr int kLastBlockerLevel = 44;
// Caps the steps of one playthrough, so a level that never reaches an end fails the test instead
// of hanging it.
constexpr int kMaxFrames = 30000;

class BlockerLevelWinTest : public LevelTest::LevelRunner, public ::testing::WithParamInterface<int> {
protected:
    // The registration is handed to the base as a callable because the base is constructed before
    // this class's own body runs.
    BlockerLevelWinTest()
        : LevelRunner([] {
            MatchCore::RegisterPieceKinds();
            MatchCore::RegisterBlockerKinds();
        })
    {
    }

    // Describes what is still missing, for the printed summary and the failure message. The counts
    // come from the live target counter, not from the amounts in the level data, and the text is
    // empty when there is no current field.
    static std::string GoalsLeft()
    {
        const MatchCore::Field* field = LevelTest::Core().CurrentField();
        if (!field)
            return {};
        std::string text = ", goals left:";
        for (const MatchCore::Data::LevelTargetData& goal : field->FieldData().LevelTargetDatas)
            text += " " + MatchCore::EnumName(goal.LevelTargetType()) + " "
                + std::to_string(
                    MatchCore::BoardContext::Instance().LevelTargetCounter().GetCurrentFieldCount(
                        *field, goal.LevelTargetType()));
        return text;
    }
};

TEST_P(BlockerLevelWinTest, IsWonWithinItsMovesByTakingTheHints)
{
    const int level = GetParam();
    ASSERT_TRUE(Play(level));
    LevelTest::HintBot bot;
    // The bot decides when time passes: each call of the lambda advances the game by one frame.
    const LevelTest::HintBot::Result result = bot.PlayToEnd([this] { StepFrames(1); }, kMaxFrames);
    const std::string summary = "level " + std::to_string(level) + ": " + (result.won ? "won" : "not won")
        + " with " + std::to_string(result.movesMade) + " moves made, " + std::to_string(result.movesLeft)
        + " left, score " + std::to_string(result.score) + ", " + std::to_string(result.frames) + " steps";
    std::cout << summary << GoalsLeft() << "\n";
    EXPECT_TRUE(result.won) << summary << ", ended in " << MatchCore::EnumName(result.state) << GoalsLeft();
    const GameDataModule::LevelData* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            level);
    // Stops here when the level has no data row, as the next line reads through the pointer.
    ASSERT_NE(row, nullptr);
    // The front entry is the score for the first star, so winning the level below that score still
    // fails.
    EXPECT_GE(result.score, row->starNeedScoreList.front()) << summary;
}

// Range leaves out its end, hence the + 1: the tests run from Level_31 to Level_44. The name uses
// an underscore because GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Shipped, BlockerLevelWinTest,
    ::testing::Range(kFirstBlockerLevel, kLastBlockerLevel + 1),
    [](const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); });

} // namespace
