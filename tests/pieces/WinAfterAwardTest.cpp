#include "board/winafteraward/WinAfterAwardOperation.hpp"

#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/RemainStepScoreArgs.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "pieces/PieceKinds.hpp"

#include "support/LevelRunner.hpp"
#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;
using Stage = IWinAfterAward::WinAfterAwardState;

namespace {

// Levels won on the spot (the state is set to PreWin while playing) with the game's pieces, so
// the bonus runs from the "Completed" words to the win.
class WinAfterAwardTest : public LevelTest::LevelRunner {
protected:
    WinAfterAwardTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
        Core().SetWinAfterAward(bonus);
        Engine::MessageBus& bus = Engine::MessageBus::Instance();
        bus.AddListener(Native::GameEvent::UpdateLevelLimit, [this](const std::any&) {
            limits.push_back({ Engine::Time::Instance().GameTime(), Core().Limit() });
        });
        bus.AddListener<RemainStepScoreArgs>(
            Native::GameEvent::GetRemainStepConvertPropScore, [this](const RemainStepScoreArgs& args) {
                const auto* prop = dynamic_cast<const BaseProp*>(args.Centity.get());
                rockets.push_back(
                    { Engine::Time::Instance().GameTime(), prop ? prop->PropType() : PropType::None });
            });
        bus.AddListener(Native::GameEvent::ShowSkipWinAnimBtn, [this](const std::any&) { ++skipButtons; });
    }

    // Plays `rows` with `limit` moves, then wins at once.
    void Win(const std::vector<std::string>& rows, int limit)
    {
        Data::LevelAssetData level;
        level.Seed = 7;
        level.LimitValue = limit;
        level.Fields.push_back(TestSupport::AsciiBoard(rows));
        LevelTest::AddGoal(level, LevelTargetType::Red, 100);
        ASSERT_TRUE(Play(level));
        // Star scores of our own for the test level: 900 points earn two stars.
        GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelDataSet>()
            .LevelDataDict[kFirstTestLevel]
            .starNeedScoreList
            = { 100, 900, 1000000 };
        limits.clear();
        Core().ChangeGameState(GameState::PreWin);
    }

    bool StepUntilWon()
    {
        return StepUntil([] { return Core().GameState() == GameState::Win; });
    }

    const std::shared_ptr<WinAfterAward::WinAfterAwardOperation> bonus
        = std::make_shared<WinAfterAward::WinAfterAwardOperation>();
    std::vector<std::pair<double, int>> limits; // game time, moves left
    std::vector<std::pair<double, PropType>> rockets; // game time, kind
    int skipButtons = 0;
};

const std::vector<std::string> kFullBoard { "RBYPG", "BYPGR", "YPGRB", "PGRBY" };

TEST_F(WinAfterAwardTest, MovesLeftFlyOneIntervalApartBecomeRocketsThatFireAndTheWinReportsTheScore)
{
    Win(kFullBoard, 3);
    ASSERT_TRUE(StepUntilWon());
    ASSERT_EQ(limits.size(), 3u);
    for (std::size_t i = 0; i < limits.size(); ++i) {
        EXPECT_EQ(limits[i].second, 2 - static_cast<int>(i));
        if (i > 0) {
            EXPECT_NEAR(limits[i].first - limits[i - 1].first, 0.2, 0.03);
        }
    }
    ASSERT_EQ(rockets.size(), 3u);
    for (const auto& [time, kind] : rockets) {
        EXPECT_TRUE(kind == PropType::HorStrip || kind == PropType::VerStrip);
        EXPECT_GT(time, limits.front().first + 0.2 - 0.03); // a flight, then the change delay
    }
    EXPECT_EQ(skipButtons, 1);

    // 300 points for each move left at least, and the stars the final score earns.
    const int score = ScoreManager::Instance().CurLevelTotalScore();
    EXPECT_GE(score, 900);
    const Engine::Arguments* finish = bridge.LastArgs("FinishLevelEvent", "SendEvent");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(std::any_cast<int>(finish->at(2)), score);
    EXPECT_EQ(std::any_cast<int>(finish->at(4)), 2);
    EXPECT_EQ(bonus->State(), Stage::NoPlay);
}

TEST_F(WinAfterAwardTest, EveryMoveLeftThatBecomesARocketEarnsItsBonusCoinsReportedWithTheWin)
{
    // Fifteen rockets of one coin each (the power-up records' Bouns); the cap (50) is not reached.
    Win(kFullBoard, 15);
    ASSERT_TRUE(StepUntilWon());
    ASSERT_EQ(rockets.size(), 15u);
    EXPECT_GE(Core().Bonus(), 15);
    EXPECT_LE(Core().Bonus(), 50);
    const Engine::Arguments* finish = bridge.LastArgs("FinishLevelEvent", "SendEvent");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(std::any_cast<int>(finish->at(1)), Core().Bonus());
}

TEST_F(WinAfterAwardTest, WithNoMoveLeftThePowerUpsFireAtOnce)
{
    Win({ "RB-", "BRY" }, 1);
    Core().AddLimit(-1);
    ASSERT_TRUE(StepUntil([this] { return bonus->State() == Stage::Prop; }));
    EXPECT_TRUE(rockets.empty());
    EXPECT_EQ(skipButtons, 1);
    ASSERT_TRUE(StepUntilWon());
    EXPECT_TRUE(Core().CurrentField()->GetAllProp(false).empty());
}

TEST_F(WinAfterAwardTest, FewerPiecesThanMovesTakeARocketEachAndAPassWithoutPiecesEndsTheMoves)
{
    Win({ "R#-", "#B#" }, 5); // the row rocket is the board's one move: no reshuffle
    ASSERT_TRUE(StepUntil([this] { return rockets.size() == 2 && bonus->State() != Stage::NoPlay; }));
    EXPECT_EQ(bonus->State(), Stage::Award);
    EXPECT_EQ(Core().Limit(), 3);
    EXPECT_EQ(skipButtons, 0);
    // The rockets took both pieces: the next pass finds none and the bonus goes on to the end.
    ASSERT_TRUE(StepUntilWon());
    EXPECT_EQ(rockets.size(), 2u);
    EXPECT_EQ(skipButtons, 1);
}

} // namespace
