// Every shipped level can be won: a player who always takes the hinted move wins it within its
// moves, on the level's own seed, with a score that earns at least one star; every template and
// effect the board asks for on the way is there.

#include "board/data/EnumNames.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "pieces/PieceKinds.hpp"

#include "HintBot.hpp"
#include "support/LevelRunner.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kShippedLevels = 30;
// The levels of power-up set-ups: airplanes with their partners and rainbows, pairs set out to be
// swapped.
constexpr int kPairLevels[] = { 45, 46, 47 };
// A play under the sanitizers is about ten times slower: there the first ten levels (every fall
// direction, holes, several boards, fixed pieces), every level in the other builds.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLevelsPlayed = 10;
#else
constexpr int kLevelsPlayed = kShippedLevels;
#endif
// Ten minutes of play in physics steps: far more than any level needs.
constexpr int kMaxFrames = 30000;

class ShippedLevelWinTest : public LevelTest::LevelRunner, public ::testing::WithParamInterface<int> {
protected:
    ShippedLevelWinTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
    }

    // ", goals left on board N: Kind count ..." for the board in play.
    static std::string GoalsLeft()
    {
        const MatchCore::Field* field = LevelTest::Core().CurrentField();
        if (!field)
            return {};
        std::string text
            = ", goals left on board " + std::to_string(LevelTest::Core().CurrentSubLevelID()) + ":";
        for (const MatchCore::Data::LevelTargetData& goal : field->FieldData().LevelTargetDatas)
            text += " " + MatchCore::EnumName(goal.LevelTargetType()) + " "
                + std::to_string(
                    MatchCore::BoardContext::Instance().LevelTargetCounter().GetCurrentFieldCount(
                        *field, goal.LevelTargetType()));
        return text;
    }
};

TEST_P(ShippedLevelWinTest, IsWonWithinItsMovesByTakingTheHints)
{
    const int level = GetParam();
    TestSupport::LogCapture log;
    ASSERT_TRUE(Play(level));
    LevelTest::HintBot bot;
    const LevelTest::HintBot::Result result = bot.PlayToEnd([this] { StepFrames(1); }, kMaxFrames);
    const std::string summary = "level " + std::to_string(level) + ": " + (result.won ? "won" : "not won")
        + " with " + std::to_string(result.movesMade) + " moves made, " + std::to_string(result.movesLeft)
        + " left, score " + std::to_string(result.score) + ", " + std::to_string(result.frames) + " steps";
    std::cout << summary << GoalsLeft() << "\n";
    EXPECT_TRUE(result.won) << summary << ", ended in " << MatchCore::EnumName(result.state) << GoalsLeft();

    const GameDataModule::LevelData* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            level);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->starNeedScoreList.empty());
    EXPECT_GE(result.score, row->starNeedScoreList.front()) << summary;
    for (const TestSupport::LogCapture::Line& line : log.lines)
        EXPECT_EQ(line.text.find("no template"), std::string::npos) << "level " << level << ": " << line.text;
}

std::vector<int> LevelsPlayed()
{
    std::vector<int> levels;
    for (int level = 1; level <= kLevelsPlayed; ++level)
        levels.push_back(level);
    levels.insert(levels.end(), std::begin(kPairLevels), std::end(kPairLevels));
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelWinTest, ::testing::ValuesIn(LevelsPlayed()),
    [](const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); });

} // namespace
