#include "board/level/CoreManager.hpp"
#include "board/score/ScoreManager.hpp"
#include "board/score/SquarePopScoreInfo.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "pieces/PieceKinds.hpp"

#include "support/LevelRunner.hpp"
#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;

namespace {

// The score of whole turns with the game's pieces, the shipped score table and constants.
class ScoreMatchTest : public LevelTest::LevelRunner {
protected:
    ScoreMatchTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
        Engine::MessageBus::Instance().AddListener<SquarePopScoreInfo>(Native::GameEvent::SHOW_SCORE,
            [this](const SquarePopScoreInfo& info) { shown.push_back(info.ShowScoreValue); });
    }

    std::vector<int> shown;
};

TEST_F(ScoreMatchTest, AMatchOfThreeScoresEachPieceOnceAtTheFirstComboStep)
{
    Data::LevelAssetData level;
    level.Seed = 7;
    level.LimitValue = 5;
    level.Fields.push_back(TestSupport::AsciiBoard({ "BYB", "YBY", "RRR" }));
    LevelTest::AddGoal(level, LevelTargetType::Blue, 10);
    ASSERT_TRUE(Play(level)); // the match left on the board resolves as the level starts
    ASSERT_TRUE(StepUntil([] { return Core().IsFieldStatic(); }, 10.0));
    // Red is no goal here: its normal score, at the first entry of the match ratios.
    EXPECT_EQ(shown, (std::vector<int> { 20, 20, 20 }));
    EXPECT_EQ(ScoreManager::Instance().CurLevelTotalScore(), 60);
    EXPECT_EQ(ScoreManager::Instance().CurComboCount(), 1);
}

} // namespace
