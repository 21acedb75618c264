/*
 * Runs CoreManager through whole levels and checks the states, move count, camera, pop-ups,
 * boosters, music and reports that come out. A test starts a level through the LevelRunner
 * fixture, moves time on with StepFrames or StepSeconds, then reads Core(), the recording bridge
 * and a LogCapture. Goals are met by reporting collected pieces to BoardContext, so no test here
 * has to find a match on the board. CoreManager, BoardContext, RandomSeed, the message bus and the
 * clock are shared instances, so the order of start, subscribe, step and check matters. A
 * LogCapture is created just before the part whose log lines are to be counted.
 */
#include "board/level/CoreManager.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/data/StartLevelData.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/ItemRegistry.hpp"
#include "board/level/LevelFlow.hpp"
#include "board/replay/LevelLog.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/tween/TweenManager.hpp"

#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace MatchCore;
using LevelTest::Core;
using Windows = NativeEnforceWindows;

namespace {

// Compares whole lines, so a longer message that merely contains the text is not counted. That
// makes a result of 0 or 1 exact for state names.
std::size_t CountLines(const TestSupport::LogCapture& log, std::string_view text)
{
    std::size_t count = 0;
    for (const auto& line : log.lines)
        count += line.text == text ? 1 : 0;
    return count;
}

// Keeps the state lines in the order they were logged. rfind with position 0 looks at the start of
// the line alone, so it is a prefix test. Pause writes no line and therefore does not show up in
// the result.
std::vector<std::string> States(const TestSupport::LogCapture& log)
{
    std::vector<std::string> states;
    for (const auto& line : log.lines)
        if (line.text.rfind("GameState.", 0) == 0)
            states.push_back(line.text);
    return states;
}

// Answers the at-rest question with whatever the test has set. It starts at false, so adding one
// keeps the board from coming to rest until the flag is set or the listener is removed.
class HeldListener final : public IFieldListener {
public:
    bool CheckMotionless() override { return atRest; }
    bool atRest = false;
};

// Reports the pieces one at a time, as the goal may be met in the middle of the loop and change
// the game state there. The board itself is not touched: 12 calls with Red finish level 1 with its
// pieces still in place.
void Collect(LevelTargetType kind, int count)
{
    const DoLevelTargetArgs args(static_cast<int>(kind));
    for (int i = 0; i < count; ++i)
        BoardContext::Instance().DoTarget(kind, args);
}

// Reads the transform on each call, so two calls around a step show how far the camera has flown.
Engine::Vector3 MainCameraPosition()
{
    return RenderManager::Instance().MainCamera()->gameObject().transform().position();
}

// Shipped level 1 (12 red pieces to collect in 20 moves) and small boards of the test kind.
class CoreManagerTest : public LevelTest::LevelRunner {
protected:
    CoreManagerTest()
    {
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::UpdateLevelLimit, [this](const std::any&) { ++limitEvents; });
    }

    // Level 1 up to Playing, through the pre-play pop-up.
    void PlayLevel1() { ASSERT_TRUE(Play(1)); }

    // Counts since the fixture was built, the start of a level included. A test that wants exact
    // numbers sets it to 0 once the level is playing.
    int limitEvents = 0;
};

TEST_F(CoreManagerTest, ShippedLevelLoadsBuildsItsBoardAndReachesPlayingThroughThePrePlayPopup)
{
    TestSupport::LogCapture log;
    Start(1);
    // Start runs through the first four states in one go and stops here, because the goal pop-up
    // is open and the level waits for it to close.
    EXPECT_EQ(Core().GameState(), GameState::ShowLevelTarget);
    EXPECT_EQ(bridge.Windows(), std::vector<Windows> { Windows::EnforcePrePlayWindow });
    // One frame is enough for the pop-up to be answered and for FillEmpty and GenPreProps to pass.
    // Those two can't be seen from outside between frames, so the log is used to prove they ran in
    // this order.
    StepFrames(1);
    CoreManager& core = Core();
    EXPECT_EQ(core.GameState(), GameState::Playing);
    const std::vector<std::string> expected { "GameState.InitLevel", "GameState.PreLevel",
        "GameState.PrePlay", "GameState.ShowLevelTarget", "GameState.FillEmpty", "GameState.GenPreProps",
        "GameState.Playing" };
    EXPECT_EQ(States(log), expected);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(core.CurrentLevelData().has_value());
    EXPECT_EQ(core.CurrentLevelData()->Seed, 1037);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "Level_1", "1037" }));
    EXPECT_EQ(core.Limit(), 20);
    ASSERT_EQ(core.FieldList().size(), 1u);
    EXPECT_EQ(BoardContext::Instance().CurrentField(), core.CurrentField());
    EXPECT_TRUE(core.IsSingleLevel());
    EXPECT_TRUE(core.CanMoveFairy());
    // The one board fills the camera, which stands on it.
    const Engine::Vector2 board = core.CurrentField()->GetPosition();
    EXPECT_FLOAT_EQ(MainCameraPosition().x, board.x);
    EXPECT_FLOAT_EQ(MainCameraPosition().y, board.y);
    EXPECT_FLOAT_EQ(MainCameraPosition().z, -10.f);
    EXPECT_FLOAT_EQ(RenderManager::Instance().MainCamera()->orthographicSize, core.GetCameraSiza());
}

// A build without the hot-update layer: nobody would close the pop-ups the level waits on.
class CoreManagerWithoutLayerTest : public LevelTest::LevelRunner {
protected:
    CoreManagerWithoutLayerTest()
        : LevelRunner(LevelTest::RegisterTestKinds, LevelTest::Bridge::Absent)
    {
    }
};

TEST_F(CoreManagerWithoutLayerTest, TheLevelGoesOnPastThePopupsItWouldWaitFor)
{
    TestSupport::LogCapture log;
    // No frame is stepped: with nobody to answer the pop-up, the start goes straight on to
    // Playing, where the fixture with a bridge would still stand in ShowLevelTarget.
    Start(1);
    EXPECT_EQ(Core().GameState(), GameState::Playing);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "pop-up 3", "not there yet" }));
    Collect(LevelTargetType::Red, 12);
    // The win words are due about half a second after PreWin. 0.6 s gets past that, and with no
    // layer to show them the level goes on to Win.
    StepSeconds(0.6);
    EXPECT_EQ(Core().GameState(), GameState::Win);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "FinishLevelEvent.SendEvent is not there yet" }));

    Start(1);
    // Adding the negative of what is left brings the moves to exactly 0.
    Core().AddLimit(-Core().Limit());
    Core().ChangeGameState(GameState::PreLose);
    // PreLose would wait for the out-of-moves pop-up. Without the layer it passes on to Lose
    // within the same call.
    EXPECT_EQ(Core().GameState(), GameState::Lose);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(CoreManagerTest, SameStateIsIgnoredExceptInitLevelAndPauseIsNotLogged)
{
    // Played before the log is captured, so the state lines of the start don't disturb the counts
    // below.
    PlayLevel1();
    CoreManager& core = Core();
    TestSupport::LogCapture log;
    // Already Playing: the call must neither log nor start the search for hints a second time.
    core.ChangeGameState(GameState::Playing);
    EXPECT_EQ(CountLines(log, "GameState.Playing"), 0u);
    EXPECT_EQ(CountLines(log, "StartPossibleCombines"), 0u);
    core.ChangeGameState(GameState::Pause);
    EXPECT_EQ(core.GameState(), GameState::Pause);
    // The state did change, yet no line at all was written. Code that reads the log can't see a
    // pause.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(core.GameIsCanFall());
    // Coming back from Pause is a real change, so Playing is entered again in full and the hint
    // search restarts.
    core.ChangeGameState(GameState::Playing);
    EXPECT_EQ(CountLines(log, "GameState.Playing"), 1u);
    EXPECT_EQ(CountLines(log, "StartPossibleCombines"), 1u);

    // InitLevel twice reloads twice: each time the boards go and the seed restarts.
    RandomSeed::Range(0, 10);
    core.ChangeGameState(GameState::InitLevel);
    core.ChangeGameState(GameState::InitLevel);
    EXPECT_EQ(CountLines(log, "GameState.InitLevel"), 2u);
    EXPECT_TRUE(core.FieldList().empty());
    // The draw made above would leave the count at 1 or more. 0 shows that InitLevel seeded the
    // source anew.
    EXPECT_EQ(RandomSeed::CallTimes(), 0);
    // InitLevel stays where it is until StartLevel is called. After that the level runs up to its
    // goal pop-up as on a first start.
    core.StartLevel();
    EXPECT_EQ(core.GameState(), GameState::ShowLevelTarget);
}

TEST_F(CoreManagerTest, MovesAreCountedAndStopAtZero)
{
    PlayLevel1();
    CoreManager& core = Core();
    limitEvents = 0;
    core.ConsumeLimit();
    core.ConsumeLimit();
    EXPECT_EQ(core.Limit(), 18);
    // 20 moves less 2 used leaves 18, so this reaches 0 exactly. With the two moves before it,
    // that makes three limit events.
    core.AddLimit(-18);
    EXPECT_EQ(core.Limit(), 0);
    EXPECT_EQ(limitEvents, 3);
    // At 0 there is nothing to take: the count stays at 0 instead of going to -1, and no event is
    // sent, so listeners see changes only.
    core.ConsumeLimit();
    EXPECT_EQ(core.Limit(), 0);
    EXPECT_EQ(limitEvents, 3);
    EXPECT_FALSE(core.CanMoveFairy());
    EXPECT_FALSE(core.CanUseItem());
    // Moves added at 0 open the level up again, boosters included.
    core.AddLimit(5);
    EXPECT_TRUE(core.CanUseItem());
}

TEST_F(CoreManagerTest, EachPhysicsStepInvokesTheEventOnceAndIsCounted)
{
    CoreManager& core = Core();
    // The steps are counted even before a level has started.
    StepFrames(3);
    EXPECT_EQ(core.GameRunFrame(), 3);
    // Starting a level sets the counter back, so GameRunFrame tells the steps since the start and
    // not since the program began.
    Start(1);
    EXPECT_EQ(core.GameRunFrame(), 0);
    StepFrames(1);
    int calls = 0;
    // Subscribed one frame after the start. That is why the event is seen 5 times below while the
    // counter stands at 1 + 5 = 6.
    BoardContext::Instance().onFixedUpdateEvent.Add([&] { ++calls; });
    StepFrames(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(core.GameRunFrame(), 6);
}

TEST_F(CoreManagerTest, TimeScaleFollowsTheSpeedsAndAStartResetsIt)
{
    CoreManager& core = Core();
    core.SetGameSpeed(0.5f);
    // The speeds are added to a base of 1: 1 + 0.5 gives 1.5, and the award speed below brings it
    // to 1 + 0.5 + 0.5 = 2.
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 1.5f);
    core.SetAwardSpeed(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 2.f);
    PlayLevel1();
    EXPECT_FLOAT_EQ(core.GameSpeed(), 0.f);
    // A scale of exactly 1 means that both speeds are back at 0, not the game speed alone.
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 1.f);
}

TEST_F(CoreManagerTest, ClearingALevelLeavesNoListenerRoutineOrTweenBehind)
{
    PlayLevel1();
    CoreManager& core = Core();
    BoardContext& context = BoardContext::Instance();
    // Without a subscriber here, the count of 0 after the clear would prove nothing.
    ASSERT_GT(context.onFixedUpdateEvent.Count(), 0u);
    // This listener does not come to rest, so the at-rest check started next is still running when
    // the level is cleared.
    context.AddFieldListener(std::make_shared<HeldListener>());
    core.StartCheckFallEndEvent(false, false);
    bool delayed = false;
    // This delay and the tween below are due after 0.1 s, well inside the 1 s stepped at the end.
    // If either outlived the clear, its flag would be set.
    CoroutineManager::DelayToDo(0.1f, [&] { delayed = true; });
    bool tweened = false;
    TweenManager::Delay(0.1f, [&] { tweened = true; });

    core.ClearLevel();
    EXPECT_EQ(context.onFixedUpdateEvent.Count(), 0u);
    EXPECT_TRUE(context.FieldListeners().empty());
    EXPECT_EQ(context.CurrentField(), nullptr);
    EXPECT_TRUE(core.FieldList().empty());
    // The held listener did not let the check finish. The board counts as static because the clear
    // ended the check, not because it came to rest.
    EXPECT_TRUE(core.IsFieldStatic());
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
    // The flags are local variables captured by reference. Stepping on while they still exist
    // shows that neither callback runs late.
    StepSeconds(1.0);
    EXPECT_FALSE(delayed);
    EXPECT_FALSE(tweened);
}

TEST_F(CoreManagerTest, ListenersAddedTwiceAreLoggedAndKeptTwiceAndARemovalTakesOne)
{
    PlayLevel1();
    BoardContext& context = BoardContext::Instance();
    // The level may have listeners of its own, so the sizes below are compared with this number
    // and not with 0.
    const std::size_t before = context.FieldListeners().size();
    auto listener = std::make_shared<HeldListener>();
    TestSupport::LogCapture log;
    context.AddFieldListener(listener);
    EXPECT_FALSE(log.Has(Engine::LogType::Error, { "FieldListeners重复添加，请检查" }));
    // The second entry is logged as an error but still added, so whoever adds twice must also
    // remove twice.
    context.AddFieldListener(listener);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "FieldListeners重复添加，请检查" }));
    EXPECT_EQ(context.FieldListeners().size(), before + 2);

    // Still held by the second entry: the check does not reach rest.
    context.RemoveFieldListener(*listener);
    EXPECT_EQ(context.FieldListeners().size(), before + 1);
    Core().StartCheckFallEndEvent(false, false);
    StepSeconds(0.5);
    EXPECT_FALSE(Core().IsFieldStatic());
    context.RemoveFieldListener(*listener);
    EXPECT_EQ(context.FieldListeners().size(), before);
    // With both entries gone nothing holds the check, and the one already running finishes by
    // itself. It does not have to be started again.
    StepSeconds(0.2);
    EXPECT_TRUE(Core().IsFieldStatic());
}

TEST_F(CoreManagerTest, AReleasedEntityRestartsTheRunningBoardAtRestCheck)
{
    PlayLevel1();
    CoreManager& core = Core();
    // Negative until the event arrives. Game time does not go below 0 here, so the sign tells
    // whether the board has come to rest.
    double atRest = -1.0;
    Engine::MessageBus::Instance().AddListener(Native::GameEvent::OnFieldStatic,
        [&](const std::any&) { atRest = Engine::Time::Instance().GameTime(); });
    const double start = Engine::Time::Instance().GameTime();
    core.StartCheckFallEndEvent(true, false);
    // Stops short of the check's interval of about 1 s, so that the release below falls inside it.
    StepSeconds(0.8);
    // A piece leaves the board: the check waits its whole interval again from here.
    Square* square = core.GetSquare(0, 0);
    ASSERT_TRUE(square && square->MiddleEntity());
    // Clearing the square releases its piece, and that release is what restarts the check.
    square->ClearEntity(MatchGlobalData::INDEX_MIDDLE);
    // 1.3 s after the start. A check that had not been restarted would have ended at about 1 s,
    // and atRest would already be set.
    StepSeconds(0.5);
    EXPECT_LT(atRest, 0.0) << "at rest " << atRest - start << " s after the start";
    StepSeconds(0.6);
    // 0.8 s before the release plus a full interval of 1 s gives 1.8 s. The 0.05 allows for the
    // event falling on a frame and not on the exact time.
    EXPECT_GE(atRest - start, 1.8 - 0.05);
}

TEST_F(CoreManagerTest, TheLossComesOnlyAtRestThenTheOutOfMovesPopupAndGivingUpReportsIt)
{
    PlayLevel1();
    CoreManager& core = Core();
    int statics = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::OnFieldStatic, [&](const std::any&) { ++statics; });
    auto listener = std::make_shared<HeldListener>();
    BoardContext::Instance().AddFieldListener(listener);
    // No moves are left from here on, but the state is still Playing: running out does not lose
    // the level by itself.
    core.AddLimit(-core.Limit());
    core.StartCheckFallEndEvent(false, false);
    // Much longer than a free check would need. As the listener still holds the board there is no
    // rest, no event and no loss.
    StepSeconds(1.0);
    EXPECT_FALSE(core.IsFieldStatic());
    EXPECT_EQ(statics, 0);
    EXPECT_EQ(core.GameState(), GameState::Playing);

    listener->atRest = true;
    // The check asks the listeners again while it runs, so the changed answer is picked up within
    // 0.1 s.
    StepSeconds(0.1);
    EXPECT_TRUE(core.IsFieldStatic());
    EXPECT_EQ(statics, 1);
    EXPECT_EQ(core.GameState(), GameState::Playing); // the loss comes 0.5 s after rest
    StepSeconds(0.5);
    EXPECT_EQ(core.GameState(), GameState::PreLose);
    EXPECT_EQ(bridge.Windows().back(), Windows::EnforcePreFailedWindow);

    // Buying moves plays on; the next loss test waits for the next rest.
    core.AddLimit(3);
    core.ChangeGameState(GameState::Playing);
    // Back to 0 moves, but no at-rest check is started this time. The 2 s below pass without a
    // loss because it is tied to the board coming to rest.
    core.AddLimit(-3);
    StepSeconds(2.0);
    EXPECT_EQ(core.GameState(), GameState::Playing);

    // Giving up goes straight from Playing to Lose. The finish event goes out at once, without a
    // frame in between.
    core.ChangeGameState(GameState::Lose);
    ASSERT_EQ(bridge.Count("FinishLevelEvent", "SendEvent"), 1u);
    // any_cast throws when the stored type differs, so these lines check the types of the
    // arguments as well as their values. The first is the level and the fourth says whether it was
    // won.
    const Engine::Arguments& sent = *bridge.LastArgs("FinishLevelEvent", "SendEvent");
    EXPECT_EQ(std::any_cast<int>(sent.at(0)), 1);
    EXPECT_EQ(std::any_cast<int>(sent.at(2)), 0);
    EXPECT_FALSE(std::any_cast<bool>(sent.at(3)));
    ASSERT_EQ(bridge.Windows().back(), Windows::LevelPrepareWindow);
    const auto args
        = std::any_cast<Native::LevelPrepareWindowArgs>(bridge.WindowData(Windows::LevelPrepareWindow));
    EXPECT_EQ(args.enterLevelId, 1);
    // 2 is the type after a loss. A refused finish reply opens the same window with type 1.
    EXPECT_EQ(args.levelPrepareType, 2);
}

TEST_F(CoreManagerTest, TheLastGoalWinsAtOnceEvenAtZeroMovesAndOnlyInPlaying)
{
    PlayLevel1(); // 12 red pieces to collect
    CoreManager& core = Core();
    // One short of the goal of 12, so the level must go on.
    Collect(LevelTargetType::Red, 11);
    EXPECT_EQ(core.GameState(), GameState::Playing);

    core.ChangeGameState(GameState::Pause);
    Collect(LevelTargetType::Red, 1);
    // A piece that arrives during Pause does not end the level. The state is changed by the next
    // one that arrives in Playing.
    EXPECT_EQ(core.GameState(), GameState::Pause);

    core.ChangeGameState(GameState::Playing);
    // With 0 moves and the goal met, winning comes first: the next piece goes to PreWin, not
    // towards a loss.
    core.AddLimit(-core.Limit());
    Collect(LevelTargetType::Red, 1);
    EXPECT_EQ(core.GameState(), GameState::PreWin);
    EXPECT_TRUE(core.GameIsWinAfter());
    // Unlike Pause, PreWin lets the pieces go on falling.
    EXPECT_TRUE(core.GameIsCanFall());
}

TEST_F(CoreManagerTest, AWinShowsTheWordsThenReportsTheWinAndOpensTheCompletedPopup)
{
    PlayLevel1();
    CoreManager& core = Core();
    // One move is used so that the replay log has a step count other than 0 to show.
    core.ConsumeLimit();
    Collect(LevelTargetType::Red, 12);
    ASSERT_EQ(core.GameState(), GameState::PreWin);
    // The words open between 0.4 s and 0.6 s after PreWin. Checking on both sides catches a delay
    // that is too short as well as one that is too long.
    StepSeconds(0.4);
    EXPECT_FALSE(bridge.Opened(Windows::EnforcePopupWordsWindow));
    StepSeconds(0.2);
    ASSERT_TRUE(bridge.Opened(Windows::EnforcePopupWordsWindow));
    EXPECT_EQ(std::any_cast<std::string>(bridge.WindowData(Windows::EnforcePopupWordsWindow)), "Completed");
    StepFrames(3); // the words hide, no bonus is installed: Win, the request, its reply
    EXPECT_EQ(core.GameState(), GameState::Win);
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 1.f);
    // Exactly one finish event: a second one would report the same win twice.
    ASSERT_EQ(bridge.Count("FinishLevelEvent", "SendEvent"), 1u);
    EXPECT_EQ(bridge.Windows().back(), Windows::EnforceCompletedWindow);
    EXPECT_EQ(std::any_cast<int>(bridge.WindowData(Windows::EnforceCompletedWindow)), 1);
    // The replay log has the level, its seed, its goal and the result with the moves used.
    const std::string& replay = Log::LevelLog::Instance().GetLog();
    EXPECT_NE(replay.find("当前关卡：1\n当前关卡种子：1037\n当前关卡目标：Red"), std::string::npos);
    // The level is won after a single ConsumeLimit, so the step count is 1, that is, moves used
    // and not the 19 left.
    EXPECT_NE(replay.find("游戏胜利\n结果统计：\n行动步数：1\n"), std::string::npos);
}

TEST_F(CoreManagerTest, ARefusedFinishReplyOpensTheLevelPreparePopupInsteadOfAnEmptyBoard)
{
    // Set before the level is played, as the bridge needs the answer ready when the finish event
    // reaches it.
    bridge.finishLevelReply = LevelTest::RecordingBridge::FinishLevelReply::Refuse;
    PlayLevel1();
    TestSupport::LogCapture log;
    Collect(LevelTargetType::Red, 12);
    ASSERT_TRUE(StepUntil([] { return Core().GameState() == GameState::Win; }));
    // Win has already sent the request. These frames give the refusal time to arrive and the other
    // window time to open.
    StepFrames(2);
    EXPECT_FALSE(bridge.Opened(Windows::EnforceCompletedWindow));
    ASSERT_EQ(bridge.Windows().back(), Windows::LevelPrepareWindow);
    const auto args
        = std::any_cast<Native::LevelPrepareWindowArgs>(bridge.WindowData(Windows::LevelPrepareWindow));
    EXPECT_EQ(args.enterLevelId, 1);
    // 1 here, 2 after a loss: the window can tell the two cases apart by this field.
    EXPECT_EQ(args.levelPrepareType, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "refused" }));

    // Another mask hiding later opens nothing more.
    const std::size_t opened = bridge.Windows().size();
    // The same event is broadcast once more by hand. Whatever opened the window must have stopped
    // listening, otherwise the number of windows would grow.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideLoadingMask);
    EXPECT_EQ(bridge.Windows().size(), opened);
}

TEST_F(CoreManagerTest, SkippingTheWinAnimationFreezesTheBoardAndWinsAtOnce)
{
    PlayLevel1();
    CoreManager& core = Core();
    Collect(LevelTargetType::Red, 12);
    ASSERT_EQ(core.GameState(), GameState::PreWin);
    // Starts an at-rest check right before the skip, so the static board below shows that the skip
    // ended it.
    core.StartCheckFallEndEvent(true, true);
    // Everything from here to the checks happens in one call. No time is stepped, so neither the
    // delay nor the words can have played.
    core.SkipWinAnim();
    EXPECT_EQ(core.GameState(), GameState::Win);
    EXPECT_TRUE(core.IsFieldStatic());
    EXPECT_EQ(BoardContext::Instance().onFixedUpdateEvent.Count(), 0u);
    // The skip takes a different way to Win, and the finish must still be sent once and not twice.
    EXPECT_EQ(bridge.Count("FinishLevelEvent", "SendEvent"), 1u);
}

TEST_F(CoreManagerTest, TwoBoardsArePlayedInTurnWithTheCameraFlyingBetweenThem)
{
    // Each board has a move (the hints find it), and no match.
    Data::LevelAssetData level = LevelTest::AsciiLevel({ "Y B Y", "B Y R", "R R B" }, 10);
    // The second board is a copy of the first, so any difference in play comes from the board's
    // place and its goals.
    level.Fields.push_back(level.Fields.front());
    // The last argument is the index of the board the goal belongs to: two red on the first, two
    // blue on the second.
    LevelTest::AddGoal(level, LevelTargetType::Red, 2, 0);
    LevelTest::AddGoal(level, LevelTargetType::Blue, 2, 1);
    const int id = AddLevel(level);
    TestSupport::LogCapture log;
    Start(id);
    CoreManager& core = Core();
    ASSERT_EQ(core.FieldList().size(), 2u);
    const Engine::Vector2 first = core.FieldList()[0]->GetPosition();
    const Engine::Vector2 second = core.FieldList()[1]->GetPosition();
    // Boards stand 20 units apart, far enough for the checks below to tell which one the camera is
    // on.
    EXPECT_FLOAT_EQ(second.x - first.x, 20.f);
    // From beside the last board to the first, over two seconds, then the goals.
    EXPECT_EQ(core.GameState(), GameState::PrePlay);
    // The flight covers 20 + 15 = 35 units, from the right of the last board back to the first.
    EXPECT_FLOAT_EQ(MainCameraPosition().x, second.x + 15.f);
    StepSeconds(1.0);
    EXPECT_GT(MainCameraPosition().x, first.x);
    EXPECT_EQ(core.GameState(), GameState::PrePlay);
    // With the 1 s above this allows 2.2 s: the two-second flight plus a little for the goal
    // pop-up and the states after it.
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 1.2));
    EXPECT_FLOAT_EQ(MainCameraPosition().x, first.x);
    EXPECT_TRUE(bridge.Opened(Windows::EnforcePrePlayWindow));

    // Leaves 9 of the 10 moves. The check after the flight shows that the boards share one count
    // and the change does not refill it.
    core.ConsumeLimit();
    Collect(LevelTargetType::Red, 2);
    EXPECT_EQ(core.GameState(), GameState::ChangeSubLevel);
    // The first board stays current for about 1.5 s after its goal is met. The index is still 0 at
    // 1.4 s and is 1 at 1.6 s.
    StepSeconds(1.4);
    EXPECT_EQ(core.CurrentSubLevelID(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(core.CurrentSubLevelID(), 1);
    EXPECT_EQ(BoardContext::Instance().CurrentField(), core.FieldList()[1].get());
    // 2.6 s after the goal the second board is already current, but the camera is still between
    // the two and play has not resumed.
    StepSeconds(1.0);
    EXPECT_EQ(core.GameState(), GameState::ChangeSubLevel);
    const float halfWay = MainCameraPosition().x;
    EXPECT_GT(halfWay, first.x);
    EXPECT_LT(halfWay, second.x);
    // The effect and interface cameras fly along.
    EXPECT_FLOAT_EQ(RenderManager::Instance().EffectCamera()->gameObject().transform().position().x, halfWay);
    EXPECT_FLOAT_EQ(RenderManager::Instance().UICamera()->gameObject().transform().position().x, halfWay);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 1.2));
    EXPECT_FLOAT_EQ(MainCameraPosition().x, second.x);
    EXPECT_EQ(core.Limit(), 9);
    // Still the one window from the start of the level: changing boards does not show the goals
    // again.
    EXPECT_EQ(bridge.Windows(), std::vector<Windows> { Windows::EnforcePrePlayWindow });

    // The first board's goal does not count on the second.
    Collect(LevelTargetType::Red, 2);
    EXPECT_TRUE(core.GameIsPlaying());
    Collect(LevelTargetType::Blue, 2);
    EXPECT_EQ(core.GameState(), GameState::PreWin);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// CameraSizeFor works from the two sizes alone, so this test needs neither a level nor the
// fixture.
TEST(CoreManagerCameraTest, TheCameraSizeFitsTheBoardToTheScreen)
{
    // Where the width decides, the size is the width times screen height over width, halved, plus
    // a margin that differs between boards. 9 wide at 1.78 gives 8.01 + 1 = 9.01, while 7 wide
    // gives 6.23 + 2.4 = 8.63. For the tall board it is half the height plus 1: 20 / 2 + 1 = 11.
    const struct {
        Engine::Rect board;
        Engine::Vector2 screen;
        float size;
    } cases[] = {
        // 1920 / 1080 rounds to 1.78: the width decides.
        { { 0.f, 0.f, 9.f, 9.f }, { 1080.f, 1920.f }, 9.f * 1.78f * 0.5f + 1.f },
        { { 0.f, 0.f, 7.f, 7.f }, { 1080.f, 1920.f }, 7.f * 1.78f * 0.5f + 2.4f },
        // A tall narrow board: the height decides.
        { { 0.f, 0.f, 5.f, 20.f }, { 1080.f, 1920.f }, 11.f },
        // Small boards keep the least size.
        { { 0.f, 0.f, 1.f, 1.f }, { 1920.f, 1080.f }, 6.6f + 0.28f },
        { { 0.f, 0.f, 12.f, 2.f }, { 1000.f, 1000.f }, 4.9f },
        { { 0.f, 0.f, 20.f, 2.f }, { 1920.f, 1080.f }, 3.f },
        // 1.125 rounds half to even: 1.12.
        { { 0.f, 0.f, 10.f, 1.f }, { 1600.f, 1800.f }, 10.f * 1.12f * 0.5f + 0.3f },
    };
    for (const auto& c : cases) {
        // The width differs in each row, so it is enough to name the row that failed.
        SCOPED_TRACE(c.board.width);
        EXPECT_NEAR(CoreManager::CameraSizeFor(c.board, c.screen), c.size, 1e-4f);
    }
}

TEST_F(CoreManagerTest, LevelMusicIsDrawnFromEveryLevelTrackAndAnEmptyTableStillDrawsOnce)
{
    // The table's two level tracks, in row order.
    AudioManager& audio = AudioManager::Instance();
    // The order matters: the number drawn is used as an index into this list.
    const std::vector<std::string> tracks { "game_music_2", "Match3BonusPoints_track" };
    for (const std::string& track : tracks)
        audio.LoadFinish(std::make_shared<Engine::AudioClip>(track, 1.f));
    std::set<std::string> played;
    // Tries seeds until both tracks have been played, 40 at most. The seeds are fixed, so each run
    // sees the same sequence.
    for (int seed = 1; seed <= 40 && played.size() < tracks.size(); ++seed) {
        RandomSeed::Init(seed);
        // Makes the draw the manager is about to make and keeps the result. The source is then
        // seeded again so that the manager gets the very same number.
        const int expected = RandomSeed::Range(0, static_cast<int>(tracks.size()));
        RandomSeed::Init(seed);
        // Ends the track of the previous round, so the clip checked below comes from this round.
        audio.StopBGM(true);
        Core().PlayRandomBGM();
        EXPECT_EQ(RandomSeed::CallTimes(), 1);
        ASSERT_NE(audio.BgmSource().Clip(), nullptr);
        EXPECT_EQ(audio.BgmSource().Clip()->Name(), tracks[static_cast<std::size_t>(expected)]);
        played.insert(audio.BgmSource().Clip()->Name());
    }
    EXPECT_EQ(played.size(), tracks.size());

    // No level track: one draw all the same, and no error.
    TestSupport::LogCapture log;
    GameDataModule::GameDataManager::CacheDataSet("AudioDataSet", R"({"AudioDataList": []})");
    // Follows the new table text, so that the next lookup reads the empty list and not rows cached
    // earlier.
    GameDataModule::GameDataCache::Clear();
    RandomSeed::Init(5);
    RandomSeed::Range(0, 1);
    // The second number of seed 5, taken after one draw has been thrown away. It is the reference
    // for the check at the end.
    const int second = RandomSeed::Range(0, 1000);
    RandomSeed::Init(5);
    Core().PlayRandomBGM();
    EXPECT_EQ(RandomSeed::CallTimes(), 1);
    // After the music call the next number must be the second one. Music and board draw from one
    // source, so skipping the draw when there is no track would shift all later numbers and change
    // the level.
    EXPECT_EQ(RandomSeed::Range(0, 1000), second);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(CoreManagerTest, AReshuffleShowsTheNoMovesPopupThenPlaysOn)
{
    PlayLevel1();
    TestSupport::LogCapture log;
    Core().ReGenField(true);
    EXPECT_EQ(Core().GameState(), GameState::RegenField);
    EXPECT_FALSE(Core().CanMoveFairy());
    // Up to 10 s, as the test cares that play resumes and not how long the pop-up and the new
    // pieces take.
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 10.0));
    EXPECT_TRUE(bridge.Opened(Windows::EnforceNoMovesWindow));
    EXPECT_EQ(States(log), (std::vector<std::string> { "GameState.RegenField", "GameState.Playing" }));
}

// A booster kind that records what it is asked.
class TestItem final : public BaseItem {
public:
    // Holds a reference to the caller's vector, which must outlive the item.
    explicit TestItem(ItemEffectType type, std::vector<std::pair<int, ItemEffectType>>& fired)
        : type_(type)
        , fired_(fired)
    {
    }
    ItemEffectType ItemType() const override { return type_; }
    // Notes the id next to the kind, so a test sees the order of firing and also that each item
    // was given its own id. The board is left alone.
    void Execute(Field&) override { fired_.emplace_back(ItemID(), type_); }

private:
    ItemEffectType type_;
    std::vector<std::pair<int, ItemEffectType>>& fired_;
};

class CoreManagerItemTest : public CoreManagerTest {
protected:
    // Registers three kinds only. ExtraMoves and MultipleAirPlane stay without a factory, which
    // the pre-level test relies on.
    CoreManagerItemTest()
    {
        for (ItemEffectType type :
            { ItemEffectType::MultipleBomb, ItemEffectType::MultipleStrip, ItemEffectType::SingleExplode })
            ItemRegistry::Instance().Register(
                type, [this, type] { return std::make_shared<TestItem>(type, fired); });
    }

    std::vector<std::pair<int, ItemEffectType>> fired;
};

TEST_F(CoreManagerItemTest, PreLevelBoostersFireOnTheFirstBoardInItemOrderAndUnknownKindsAreSkipped)
{
    // Handed in as 7, 3, 5, 9. Items 3 and 7 fire in ascending order of id, while 5 and 9 are
    // passed over because no factory makes their kinds.
    Start(1,
        { { 7, ItemEffectType::MultipleStrip }, { 3, ItemEffectType::MultipleBomb },
            { 5, ItemEffectType::ExtraMoves }, { 9, ItemEffectType::MultipleAirPlane } });
    // Closes the goal pop-up. GenPreProps then fires the boosters before the state reaches
    // Playing.
    StepFrames(1);
    EXPECT_TRUE(Core().GameIsPlaying());
    const std::vector<std::pair<int, ItemEffectType>> expected { { 3, ItemEffectType::MultipleBomb },
        { 7, ItemEffectType::MultipleStrip } };
    EXPECT_EQ(fired, expected);
}

TEST_F(CoreManagerItemTest, ABoosterIsArmedOnlyWithMovesLeftAndCancellingDisarmsIt)
{
    PlayLevel1();
    CoreManager& core = Core();
    core.UseItem(ItemEffectType::SingleExplode, 42, { 1.f, 2.f, 0.f });
    ASSERT_NE(core.ActivatedItem(), nullptr);
    EXPECT_EQ(core.ActivatedItem()->ItemType(), ItemEffectType::SingleExplode);
    EXPECT_EQ(core.ActivatedItem()->ItemID(), 42);
    // Arming locks the other items in the interface and shows the item's text. Cancelling must
    // undo both, hence the matching pair of checks below.
    EXPECT_EQ(bridge.Count("HotfixModule.ItemDataManager", "LockItems"), 1u);
    EXPECT_EQ(bridge.Count("HotfixModule.LevelMaskManager", "ShowItemInfoOnMaskUI"), 1u);
    core.CancelUseItem();
    EXPECT_EQ(core.ActivatedItem(), nullptr);
    EXPECT_EQ(bridge.Count("HotfixModule.ItemDataManager", "UnlockItems"), 1u);
    EXPECT_EQ(bridge.Count("HotfixModule.LevelMaskManager", "HideItemInfoOnMaskUI"), 1u);

    core.AddLimit(-core.Limit());
    // Refused before anything happens: no item is armed and LockItems still stands at the one call
    // from before. A lock sent here would have no cancel to release it.
    core.UseItem(ItemEffectType::SingleExplode, 42, {});
    EXPECT_EQ(core.ActivatedItem(), nullptr);
    EXPECT_EQ(bridge.Count("HotfixModule.ItemDataManager", "LockItems"), 1u);
}

TEST_F(CoreManagerTest, SquaresAndGoalsAreThoseOfTheBoardInPlay)
{
    CoreManager& core = Core();
    // With no level loaded the queries answer null, an empty list or "completed", so callers may
    // ask before a level starts.
    EXPECT_EQ(core.GetSquare(0, 0), nullptr);
    EXPECT_TRUE(core.GetAllSquare(true).empty());
    EXPECT_TRUE(core.IsCompletedOfTargetType(LevelTargetType::Red));
    PlayLevel1(); // 7 x 7, 12 red pieces to collect
    Square* corner = core.GetSquare(0, 0);
    ASSERT_NE(corner, nullptr);
    // The square's ID leads back to the same object, so both ways of looking it up agree.
    EXPECT_EQ(core.GetSquare(corner->ID()), corner);
    EXPECT_EQ(core.GetSquaresByCol(0).size(), 7u);
    EXPECT_EQ(core.GetSquaresByRow(6).size(), 7u);
    Collect(LevelTargetType::Red, 5);
    // The count is what is still missing: 12 - 5 = 7.
    EXPECT_EQ(core.GetCurrentFieldTargetCount(LevelTargetType::Red), 7);
    EXPECT_TRUE(core.IsLevelTargetContain(LevelTargetType::Red));
    EXPECT_FALSE(core.IsLevelTargetContain(LevelTargetType::Blue));
    EXPECT_TRUE(core.IsUncompletedOfTargetType(LevelTargetType::Red));
    EXPECT_FALSE(core.IsCompletedOfTargetType(LevelTargetType::Red));
    // A kind that is no goal counts as completed. To know whether it is a goal at all, ask
    // IsLevelTargetContain.
    EXPECT_TRUE(core.IsCompletedOfTargetType(LevelTargetType::Blue));
    EXPECT_EQ(core.GetCurrentUncompleteType(), std::vector<LevelTargetType> { LevelTargetType::Red });
}

TEST_F(CoreManagerTest, TheBonusGrowsOnlyInPreWinAndIsCapped)
{
    PlayLevel1();
    CoreManager& core = Core();
    // Ignored, because the level is still in Playing.
    core.AddPropBonus(10);
    EXPECT_EQ(core.Bonus(), 0);
    Collect(LevelTargetType::Red, 12);
    core.AddPropBonus(30);
    EXPECT_EQ(core.Bonus(), 30);
    // 30 + 30 would be 60. The sum is cut to 50 and the call is not refused.
    core.AddPropBonus(30);
    EXPECT_EQ(core.Bonus(), 50); // "MaxLevelBonus"
}

TEST_F(CoreManagerTest, TheLevelFlowIsReachedThroughItsSlot)
{
    MatchCore::LevelFlow::Register();
    ILevelFlow* flow = ServiceSlot<ILevelFlow>::Get();
    ASSERT_NE(flow, nullptr);
    // The level data travels from one call to the other as the flow made it, so the caller needs
    // no knowledge of its type.
    flow->InitLevel(flow->NewStartLevelData(1));
    flow->StartLevel();
    EXPECT_EQ(Core().CurrentLevelID(), 1);
    EXPECT_EQ(Core().GameState(), GameState::ShowLevelTarget);
    // Sends a StartLevelEvent that carries the level number. The last recorded call is therefore
    // the one to look at.
    flow->EnterLevel(2, false);
    ASSERT_EQ(bridge.Count("StartLevelEvent", "SendEvent"), 1u);
    EXPECT_EQ(std::any_cast<int>(bridge.calls.back().args.at(0)), 2);

    TestSupport::LogCapture log;
    // An empty any is logged as missing level information and does not throw.
    flow->InitLevel(std::any());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "没有关卡信息" }));
}

// Records the level reports of the statistics.
class RecordingStatistics final : public IAnalyticsServices {
public:
    // One finished attempt, with the goals reduced to kind and number left so that they can be
    // compared with a plain list.
    struct Exit {
        int levelID;
        int assetID;
        Statistics::LevelEndType endType;
        int remainStep;
        std::vector<std::pair<std::string, int>> goals;
    };

    void InitStatistics() override { }
    void InitAds() override { }
    void PreLoadAds() override { }
    void ShowBannerAd(int) override { }
    // nullopt stands for "no remote value".
    std::optional<std::string> RemoteConfig(const std::string&) override { return std::nullopt; }
    void EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict) override
    {
        entered.push_back({ levelID, assetID });
        preItems = preItemDict;
    }
    // Copies the goals out of the argument, so the record stays valid after the call. The unnamed
    // last argument is not recorded.
    void ExitLevel(int levelID, int assetID, Statistics::LevelEndType endType, int remainStep,
        const std::vector<Statistics::LevelTargetInfo>& levelTargets, int) override
    {
        Exit exit { levelID, assetID, endType, remainStep, {} };
        for (const auto& target : levelTargets)
            exit.goals.emplace_back(target.targetType, target.targetLeft);
        exited.push_back(exit);
    }
    void UseItemInLevel(
        const std::string&, int, int, int, const std::vector<Statistics::LevelTargetInfo>&) override
    {
    }

    std::vector<std::pair<int, int>> entered;
    std::map<int, std::string> preItems;
    std::vector<Exit> exited;
};

TEST_F(CoreManagerTest, EveryAttemptIsReportedToTheStatisticsWithItsEndGoalsAndMoves)
{
    auto statistics = std::make_shared<RecordingStatistics>();
    // Registered before Start, as the attempt is reported during Start itself: the next check
    // follows without a frame.
    ServiceSlot<IAnalyticsServices>::Register(statistics);
    Start(1, { { 3, ItemEffectType::MultipleBomb } });
    EXPECT_EQ(statistics->entered, (std::vector<std::pair<int, int>> { { 1, 1 } }));
    // The booster's kind is reported by name and not by number.
    EXPECT_EQ(statistics->preItems, (std::map<int, std::string> { { 3, "MultipleBomb" } }));
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    Core().ConsumeLimit();
    Core().ConsumeLimit();
    Collect(LevelTargetType::Red, 12);
    ASSERT_TRUE(StepUntil([] { return Core().GameState() == GameState::Win; }));
    ASSERT_EQ(statistics->exited.size(), 1u);
    EXPECT_EQ(statistics->exited[0].endType, Statistics::LevelEndType::Success);
    // 20 moves less the 2 used above.
    EXPECT_EQ(statistics->exited[0].remainStep, 18);
    EXPECT_EQ(statistics->exited[0].goals, (std::vector<std::pair<std::string, int>> { { "Red", 0 } }));

    // A second attempt in the same test shows that the first one's moves and goals don't leak into
    // its report.
    ASSERT_TRUE(Play(1));
    Core().ConsumeLimit();
    Collect(LevelTargetType::Red, 2);
    Core().ChangeGameState(GameState::Lose);
    ASSERT_EQ(statistics->exited.size(), 2u);
    EXPECT_EQ(statistics->exited[1].levelID, 1);
    EXPECT_EQ(statistics->exited[1].endType, Statistics::LevelEndType::Fail);
    // 20 - 1 = 19 moves and 12 - 2 = 10 red pieces left. A loss reports what was missing, where
    // the win above reported 0.
    EXPECT_EQ(statistics->exited[1].remainStep, 19);
    EXPECT_EQ(statistics->exited[1].goals, (std::vector<std::pair<std::string, int>> { { "Red", 10 } }));
}

#ifndef NDEBUG
// Compiled only when NDEBUG is not defined, like the commands it calls.
TEST_F(CoreManagerTest, DeveloperCommandsWinOrLoseTheLevelInDebugBuilds)
{
    PlayLevel1();
    // Goes to PreLose at once, although there are moves left and the board has not been checked
    // for rest.
    Core().DebugLevelFaild();
    EXPECT_EQ(Core().GameState(), GameState::PreLose);
    Core().DebugLevelComplete();
    EXPECT_EQ(Core().GameState(), GameState::PreWin);
}
#endif

// Level files that must not start, in a level table of their own.
class CoreManagerRefusalTest : public TestSupport::EngineFixture {
protected:
    // Sets up one faulty case per level: 1 leads to a file with no boards, 2 to asset 6, for which
    // no file is written, and 3 has no row in the table.
    CoreManagerRefusalTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        WriteAsset("MatchCoreJsonDatas/Level/Level_5.json",
            R"({"LevelID": 5, "Seed": 3, "LimitValue": 10, "Fields": []})");
        GameDataModule::GameDataManager::CacheDataSet("LevelDataSet",
            R"({"LevelDataList": [{"id": 1, "levelAssetId": 5}, {"id": 2, "levelAssetId": 6}]})");
    }
};

TEST_F(CoreManagerRefusalTest, AFaultyMissingOrUnlistedLevelIsLoggedAndDoesNotStart)
{
    CoreManager& core = CoreManager::Instance();
    const struct {
        int levelID;
        const char* logged;
    } cases[] = { { 1, "0 boards" }, { 2, "Level_6" }, { 3, "not in the level table" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelID);
        // A new capture for each case, so a message left from an earlier one can't satisfy this
        // check.
        TestSupport::LogCapture log;
        StartLevelData data;
        data.LevelID = c.levelID;
        core.InitLevel(&data);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { c.logged }));
        // Called even though InitLevel failed. It must refuse with an error and leave the state at
        // InitLevel, with no level data and no boards.
        core.StartLevel();
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "does not start" }));
        EXPECT_EQ(core.GameState(), GameState::InitLevel);
        EXPECT_FALSE(core.CurrentLevelData().has_value());
        EXPECT_TRUE(core.FieldList().empty());
    }
    TestSupport::LogCapture log;
    // Null is handled like missing level information: logged, with no crash.
    core.InitLevel(nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "没有关卡信息" }));
}

} // namespace
