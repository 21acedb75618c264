// A level played headless by scripted swipes and taps, then replayed from its log.
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/level/CoreManager.hpp"
#include "board/replay/LevelLog.hpp"
#include "pieces/PieceKinds.hpp"

#include "pieces/HintBot.hpp"
#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace MatchCore;
using LevelTest::Core;
using MatchCore::Log::LevelLog;

namespace {

struct Swipe {
    Vector2Int from;
    Engine::Vector2 direction;
};

// Whether the drawn board holds three pieces of one colour in a line.
bool HasLine(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    for (int y = 0; y < height; ++y) {
        const int width = static_cast<int>(rows[y].size());
        for (int x = 0; x < width; ++x) {
            const char c = rows[y][x];
            if (c == '.' || c == '#')
                continue;
            if (x + 2 < width && rows[y][x + 1] == c && rows[y][x + 2] == c)
                return true;
            if (y + 2 < height && rows[y + 1][x] == c && rows[y + 2][x] == c)
                return true;
        }
    }
    return false;
}

// The first swipe, squares in column then row order, right before up, that lines up three.
std::optional<Swipe> FindSwipe(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    for (int col = 0; col < static_cast<int>(rows.front().size()); ++col)
        for (int row = 0; row < height; ++row)
            for (const Vector2Int step : { Vector2Int { 1, 0 }, Vector2Int { 0, 1 } }) {
                const int x = col + step.x;
                const int y = row + step.y;
                if (x >= static_cast<int>(rows.front().size()) || y >= height)
                    continue;
                std::vector<std::string> swapped = rows;
                // Rows are drawn top row first.
                std::swap(swapped[height - 1 - row][col], swapped[height - 1 - y][x]);
                if (HasLine(swapped))
                    return Swipe { { col, row }, { static_cast<float>(step.x), static_cast<float>(step.y) } };
            }
    return std::nullopt;
}

std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class ReplayRoundTripTest : public LevelTest::LevelRunner {
protected:
    static constexpr int kSwapFrames = 30;

    ReplayRoundTripTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
    }

    static bool AtRest() { return Core().IsFieldStatic() && Core().CurrentField()->IsMotionless(); }
    // Ready for the next turn, or the level is over; a reshuffle (no move left) is waited out.
    static bool ReadyOrOver()
    {
        const GameState state = Core().GameState();
        return state == GameState::Playing ? AtRest() : state != GameState::RegenField;
    }

    // Up to `turns` turns: fire a power-up on the board with a double tap, else swipe the first
    // swap that lines up three; each turn waits (up to `turnSeconds`) for the board to rest first.
    void PlayTurns(int turns, double turnSeconds = 20.0)
    {
        for (int turn = 0; turn < turns; ++turn) {
            ASSERT_TRUE(StepUntil(ReadyOrOver, turnSeconds));
            if (!Core().GameIsPlaying())
                return;
            Field& field = *Core().CurrentField();
            Square* power = nullptr;
            for (Square* square : field.GetAllSquare(false))
                if (!power && square->HasProp())
                    power = square;
            if (power) {
                CoreTouchHandler::Instance().DoubleClick(power, true);
                CoreTouchHandler::Instance().DoubleClick(power, true);
            } else if (const std::optional<Swipe> swipe = FindSwipe(Board())) {
                CoreTouchHandler::Instance().SwitchDirection(
                    field.GetSquare(swipe->from.x, swipe->from.y), swipe->direction);
            } else {
                return;
            }
            // A swap is not yet held by the rest check while it animates.
            StepFrames(kSwapFrames);
        }
    }
};

TEST_F(ReplayRoundTripTest, APlayedLevelReplaysFromItsLogToTheSameLogLineForLine)
{
    // The swipe of (2, 1) upwards lines up four red pieces in row 2: a rocket, fired in a later
    // turn; refills come from the generators on top and draw from the level's seed.
    Data::LevelAssetData level = LevelTest::AsciiLevel(
        {
            "B^ G^ Y^ P^ R^",
            "G  Y  P  R  B ",
            "R  R  B  R  G ",
            "Y  P  R  G  Y ",
            "P  B  G  Y  P ",
        },
        20, FillType::FillEmpty, 1234);
    LevelTest::AddGoal(level, LevelTargetType::Blue, 40);
    ASSERT_TRUE(Play(level));
    CoreTouchHandler::Instance().SwitchDirection(Core().CurrentField()->GetSquare(2, 1), { 0.f, 1.f });
    StepFrames(kSwapFrames);
    PlayTurns(8);
    ASSERT_TRUE(StepUntil(ReadyOrOver, 20.0));
    const std::string logged = LevelLog::Instance().GetLog();
    EXPECT_NE(logged.find("双击格子"), std::string::npos) << logged;
    ASSERT_GE(LineCount(logged), 8u) << logged;

    int levelID = 0;
    int seed = 0;
    ASSERT_TRUE(LevelLog::Instance().TestLevelByLog(logged, levelID, seed));
    EXPECT_EQ(seed, 1234);
    CoreManager::TestLevel(levelID, seed, false);
    StepFrames(1);
    ASSERT_TRUE(StepUntil(
        [&] {
            return LevelLog::Instance().OperationCount() == 0
                && LineCount(LevelLog::Instance().GetLog()) >= LineCount(logged) && ReadyOrOver();
        },
        60.0));
    EXPECT_EQ(LevelLog::Instance().GetLog(), logged);
}

TEST_F(ReplayRoundTripTest, ALevelWithAirplanesAndARainbowReplaysFromItsLogToTheSameLog)
{
    // Level 45's fixed airplanes, bomb, rocket and rainbow are fired one by one (a chain through
    // the rainbow's slow rays takes some 20 s): the planes draw their targets and the rainbow its
    // ray order from the level's seed.
    ASSERT_TRUE(Play(45));
    PlayTurns(8, 60.0);
    ASSERT_TRUE(StepUntil(ReadyOrOver, 60.0));
    const Field& board = *Core().CurrentField();
    EXPECT_EQ(board.GetEntityCount(EntityType::Prop, static_cast<int>(PropType::Rainbow)), 0);
    EXPECT_EQ(board.GetEntityCount(EntityType::Prop, static_cast<int>(PropType::AirPlane)), 0);
    const std::string logged = LevelLog::Instance().GetLog();
    EXPECT_NE(logged.find("(AirPlane)"), std::string::npos) << logged;

    int levelID = 0;
    int seed = 0;
    ASSERT_TRUE(LevelLog::Instance().TestLevelByLog(logged, levelID, seed));
    EXPECT_EQ(levelID, 45);
    CoreManager::TestLevel(levelID, seed, false);
    StepFrames(1);
    ASSERT_TRUE(StepUntil(
        [&] {
            return LevelLog::Instance().OperationCount() == 0
                && LineCount(LevelLog::Instance().GetLog()) >= LineCount(logged) && ReadyOrOver();
        },
        60.0));
    EXPECT_EQ(LevelLog::Instance().GetLog(), logged);
}

TEST_F(ReplayRoundTripTest, OperationsReplayAtTheirLoggedStepsWhenAFrameHoldsSeveralSteps)
{
    // Recorded one step a frame by taking the hints; replayed three steps a frame, so most logged
    // steps fall inside a frame rather than at its end. The first move waits until the slower
    // start of the replay (its flow counts frames) is surely over.
    ASSERT_TRUE(Play(29));
    StepFrames(200);
    LevelTest::HintBot bot;
    for (int move = 0; move < 6;) {
        ASSERT_TRUE(StepUntil(ReadyOrOver, 30.0));
        if (!Core().GameIsPlaying())
            break;
        StepFrames(1);
        if (bot.TakeHint()) {
            ++move;
            StepFrames(30);
        }
    }
    ASSERT_TRUE(StepUntil(ReadyOrOver, 30.0));
    const std::string logged = LevelLog::Instance().GetLog();
    ASSERT_GE(LineCount(logged), 8u) << logged;

    int levelID = 0;
    int seed = 0;
    ASSERT_TRUE(LevelLog::Instance().TestLevelByLog(logged, levelID, seed));
    CoreManager::TestLevel(levelID, seed, false);
    constexpr float kThreeSteps = 3 * Engine::Time::kFixedDeltaTime;
    for (int frame = 0; frame < 3000 && LevelLog::Instance().OperationCount() > 0; ++frame)
        StepFrames(1, kThreeSteps);
    const auto steps = [](const std::string& log) {
        std::vector<int> found;
        for (const std::string_view line : LevelLog::GetLines(log))
            if (const std::optional<int> step = LevelLog::GetOperationTime(line))
                found.push_back(*step);
        return found;
    };
    EXPECT_EQ(steps(LevelLog::Instance().GetLog()), steps(logged)) << LevelLog::Instance().GetLog();
}

} // namespace
