// The guides of the shipped table as a new player meets them: the first level's swap guide, its
// gate on the board, the wait before the next guide and the overlay drawn over the board.
#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/data/ItemEffectType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/field/Square.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/level/LevelFlow.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "map/InterfaceServices.hpp"
#include "map/guide/BaseGuide.hpp"
#include "map/guide/GuideManager.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "pieces/PieceKinds.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include "support/LevelRunner.hpp"
#include "support/LogCapture.hpp"
#include "support/SwapBoardSupport.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using LevelTest::Core;

namespace {

// Brings up the whole game start in its constructor, so a test begins one second of stepping after
// the start scene opened and can enter a level straight away. Derived fixtures vary it through two
// arguments: a guide table of their own, or drawing turned on.
class GuideLevelTest : public LevelTest::LevelRunner {
protected:
    // `guideTable` replaces the shipped guide table when given.
    explicit GuideLevelTest(bool headless = true, const std::string& guideTable = {})
        : LevelRunner(MatchCore::RegisterPieceKinds, LevelTest::Bridge::Absent, headless)
    {
        // The replacement goes into both the asset and the cached data set, ahead of the start-up
        // calls below, so code that reads either one finds the same rows.
        if (!guideTable.empty()) {
            WriteAsset("JsonData/GuideDataSet.json", guideTable);
            GameDataModule::GameDataManager::CacheDataSet("GuideDataSet", guideTable);
        }
        // Registration and initialisation come before StartScene::Open, so the scene finds them
        // done when it opens. The second of stepping afterwards lets the opening run before a test
        // acts.
        BackendTypes::Register();
        InterfaceServices::Register();
        MatchCore::LevelFlow::Register();
        AtlasManager::Init();
        UIManager::Init();
        PersistantData::InitData();
        StartScene::Open();
        StepSeconds(1.0);
    }

    // A new player goes straight into the first level; its swap guide runs once it is in play.
    void EnterTheFirstLevel()
    {
        // Entering the level and starting its guide take many frames, so the guide is polled for
        // up to 30 seconds. ASSERT_TRUE inside a helper returns from the helper alone; the calling
        // test goes on to its next line.
        HotfixAdapter::EnterLevelWhenNewUser(1);
        ASSERT_TRUE(StepUntil([] { return Running(kSwapGuide); }, 30.0));
    }

    // Can be null, which Running checks first so that it may be polled at any time. The tests
    // dereference the result directly only after some guide has been seen running, when the table
    // is known to be loaded.
    static BaseGuide* Guide(int id) { return GuideManager::Instance().GetBaseGuideByID(id); }
    static bool Running(int id) { return Guide(id) && Guide(id)->CurGuideState() == GuideState::Excuting; }
    // The square is dereferenced at once, so a level must be in play and the coordinates must lie
    // on its board.
    static MatchCore::Square& At(int col, int row) { return *Core().GetSquare(col, row); }
    // Gives the bare address of the piece for comparison by identity: the same pointer before and
    // after a swipe shows that the piece stayed where it was.
    static const MatchCore::CoreEntity* PieceAt(int col, int row)
    {
        return At(col, row).CurrentEntity().get();
    }

    static constexpr int kSwapGuide = 1001; // level 1: swap (2,0) and (2,1) to line up three reds
    // Follows kSwapGuide in the shipped table, but starts only after a wait and with the board at
    // rest.
    static constexpr int kGoalGuide = 1002;
};

TEST_F(GuideLevelTest, TheFirstLevelsSwapGuideTakesOnlyItsSwapInEitherDirection)
{
    EnterTheFirstLevel();
    const int moves = Core().Limit();
    const MatchCore::CoreEntity* left = PieceAt(3, 3);
    SwapTest::Swipe(At(3, 3), At(4, 3)); // a matching swap, but not the guided one
    // A full second gives a wrongly accepted swap time to move the pieces and use up a move, so
    // the three checks below cannot pass merely by looking too early.
    StepSeconds(1.0);
    EXPECT_EQ(PieceAt(3, 3), left);
    EXPECT_EQ(Core().Limit(), moves);
    EXPECT_TRUE(Running(kSwapGuide));

    SwapTest::Swipe(At(2, 1), At(2, 0)); // the guided pair, upwards against the hand
    EXPECT_EQ(Guide(kSwapGuide)->CurGuideState(), GuideState::Completed);
    // The guide is already Completed here, yet the gate still answers true: it covers the gap
    // between two chained guides as well as a running one. Code that needs to know about the guide
    // itself must ask for its state.
    EXPECT_TRUE(MatchCore::GuideInLevelHelper::Instance().IsGuideExcuting()) << "waiting for the next guide";
    // The used move is checked after half a second of stepping, while the guide's completion above
    // is checked as soon as Swipe returns.
    StepSeconds(0.5);
    EXPECT_EQ(Core().Limit(), moves - 1);
}

TEST_F(GuideLevelTest, TheNextGuideWaitsForTheBoardToRestAndRefusesSwapsMeanwhile)
{
    EnterTheFirstLevel();
    SwapTest::Swipe(At(2, 0), At(2, 1));
    ASSERT_EQ(Guide(kSwapGuide)->CurGuideState(), GuideState::Completed);
    // Taken after the guided swap has completed its guide, so the comparison below is about the
    // second swipe alone. That swipe is the same matching swap the running guide refuses in the
    // test above.
    const int moves = Core().Limit();
    SwapTest::Swipe(At(3, 3), At(4, 3));
    EXPECT_EQ(Core().Limit(), moves) << "refused while the next guide is awaited";

    // The tally starts at three fixed steps instead of zero, so the loop itself has to run for 0.6
    // seconds less those three steps to meet the lower bound below. The cap of 10 seconds ends the
    // loop if the guide does not start, and the ASSERT after it then fails.
    double waited = 3 * Engine::Time::kFixedDeltaTime;
    bool restSeen = false;
    while (!Running(kGoalGuide) && waited < 10.0) {
        // Sampled before the frame is stepped, so it records a board already at rest while the
        // goal guide was not yet running. Once true it stays true, even if the board moves again.
        restSeen = restSeen || Core().IsFieldStatic();
        StepFrames(1);
        waited += Engine::Time::kFixedDeltaTime;
    }
    ASSERT_TRUE(Running(kGoalGuide));
    EXPECT_GE(waited, 0.6);
    EXPECT_TRUE(restSeen);
    EXPECT_TRUE(Core().IsFieldStatic());
    EXPECT_FALSE(UIManager::IsCanUIOperation()) << "the goal guide shields the windows";
}

TEST_F(GuideLevelTest, TheFifthLevelsGuideButtonArmsTheHammerForTheHammerGuide)
{
    for (int id = 1; id < 5; ++id) // levels 1 to 4 won: the hammer is unlocked and in stock
        PersistantData::levelDataDict()[id] = { id, 100, 0, 1, 1 };
    // Two of item 201, the id the hammer tests below pass along with SingleExplode. Both this
    // stock and the level records have to be in place before level 5 is entered.
    PersistantData::itemDict()[201] = 2;
    HotfixAdapter::EnterLevelWhenNewUser(5);
    ASSERT_TRUE(StepUntil([] { return Running(4001); }, 30.0));
    // Presses the component directly instead of injecting a pointer event, so the test does not
    // depend on where the button lies on the screen.
    LevelMaskManager::Instance().GuideButton()->GetComponent<UIButton>()->Press();
    ASSERT_NE(Core().ActivatedItem(), nullptr) << "the slot pressed for the player arms the hammer";
    ASSERT_TRUE(StepUntil([] { return Running(4002); }, 5.0));
}

// The goal guide of the first level chains into a hammer guide on square (3, 3).
class HammerGuideTest : public GuideLevelTest {
protected:
    // Guide 1 starts on entering level 1 (params1) and names guide 2 as its successor. Guide 2
    // names the square (3, 3) in params2 and ends the chain with nextGuideId 0. A timeLimit of -1
    // means that neither is skipped by time.
    HammerGuideTest()
        : GuideLevelTest(true, R"({"GuideDataList": [
            {"id": 1, "guideType": 103, "nextGuideId": 2, "params1": ["1"], "params2": ["null"], "params3": ["null"],
             "dialogContentKey": "null", "dialogWorldPosition": "0,0", "timeLimit": -1, "desc": "", "isRepeatTrigger": false},
            {"id": 2, "guideType": 402, "nextGuideId": 0, "params1": ["8"], "params2": ["3,3"], "params3": ["null"],
             "dialogContentKey": "null", "dialogWorldPosition": "0,0", "timeLimit": -1, "desc": "", "isRepeatTrigger": false}]})")
    {
    }
};

TEST_F(HammerGuideTest, TheHammerGuideRefusesEverySwapAndEndsOnlyOnTheHammer)
{
    HotfixAdapter::EnterLevelWhenNewUser(1);
    ASSERT_TRUE(StepUntil([] { return Running(1); }, 30.0));
    LevelMaskManager::Instance().GuideButton()->GetComponent<UIButton>()->Press();
    // The hammer has to be armed between the press that completes guide 1 and the start of guide
    // 2. If nothing is armed by then, guide 2 is given up, as the next test shows.
    Core().UseItem(MatchCore::ItemEffectType::SingleExplode, 201, {}); // the hammer armed, as its slot does
    ASSERT_TRUE(StepUntil([] { return Running(2); }, 5.0));

    const int moves = Core().Limit();
    // This is the swap that the shipped guide of the same level asks for, so it would match; the
    // refusal can come only from the hammer guide.
    SwapTest::Swipe(At(2, 0), At(2, 1));
    StepSeconds(1.0);
    EXPECT_EQ(Core().Limit(), moves) << "a matching swap is refused";
    auto& gate = MatchCore::GuideInLevelHelper::Instance();
    // The gate compares the square with the one in params2: (2, 2) is refused and (3, 3) let
    // through. The power-up check refuses even (3, 3), because this guide waits for the hammer and
    // nothing else.
    EXPECT_FALSE(gate.CheckIsUseSingleExplodeItemForGuide({ 2, 2 }));
    EXPECT_TRUE(gate.CheckIsUseSingleExplodeItemForGuide({ 3, 3 }));
    EXPECT_FALSE(gate.CheckIsCanUsePropItemForGuide({ 3, 3 })) << "no power-up tap either";

    auto& bus = Engine::MessageBus::Instance();
    // The finish event is sent by hand, so no square has to be smashed. The effect type is cast to
    // int because std::any_cast needs the exact type: a payload holding the enum could not be read
    // as an int.
    bus.Broadcast(
        Native::GameEvent::UseItemInLevelFinish, static_cast<int>(MatchCore::ItemEffectType::AreaExplode));
    EXPECT_TRUE(Running(2)) << "another booster does not end it";
    bus.Broadcast(
        Native::GameEvent::UseItemInLevelFinish, static_cast<int>(MatchCore::ItemEffectType::SingleExplode));
    // Completed as soon as Broadcast returns, with no frame stepped. As no guide follows, the gate
    // opens at once instead of staying closed for a successor, and (2, 2), refused above, is now
    // accepted.
    EXPECT_EQ(Guide(2)->CurGuideState(), GuideState::Completed);
    EXPECT_FALSE(gate.IsGuideExcuting()) << "the gate is open again";
    EXPECT_TRUE(gate.CheckIsUseSingleExplodeItemForGuide({ 2, 2 }));
}

TEST_F(HammerGuideTest, TheHammerGuideWithoutAnArmedBoosterEndsAndFreesTheBoard)
{
    HotfixAdapter::EnterLevelWhenNewUser(1);
    ASSERT_TRUE(StepUntil([] { return Running(1); }, 30.0));
    // Begins capturing once guide 1 is running, so the line looked for below comes from the
    // attempt to go on to guide 2.
    TestSupport::LogCapture log;
    LevelMaskManager::Instance().GuideButton()->GetComponent<UIButton>()->Press();
    ASSERT_TRUE(StepUntil([] { return !MatchCore::GuideInLevelHelper::Instance().IsGuideExcuting(); }, 5.0));
    // Back to WaitExcute and not Completed: a guide that was given up does not count as done.
    EXPECT_EQ(Guide(2)->CurGuideState(), GuideState::WaitExcute);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "id为2的引导无法继续", "no booster is armed" }));
    StepSeconds(0.5);
    // The half second before this lets the board settle, and the baseline is then taken afresh. An
    // accepted matching swap brings the limit down by exactly one.
    const int moves = Core().Limit();
    SwapTest::Swipe(At(3, 3), At(4, 3));
    StepSeconds(1.0);
    EXPECT_EQ(Core().Limit(), moves - 1) << "the player can swap again";
}

TEST_F(HammerGuideTest, AHammerPutAwayUnusedEndsTheHammerGuideAndOpensTheGate)
{
    HotfixAdapter::EnterLevelWhenNewUser(1);
    ASSERT_TRUE(StepUntil([] { return Running(1); }, 30.0));
    LevelMaskManager::Instance().GuideButton()->GetComponent<UIButton>()->Press();
    Core().UseItem(MatchCore::ItemEffectType::SingleExplode, 201, {});
    ASSERT_TRUE(StepUntil([] { return Running(2); }, 5.0));

    // The lit square loses its pieces: the hammer finds nothing to smash there and is put away.
    for (int layer = MatchCore::MatchGlobalData::INDEX_BOTTOMMOST;
         layer <= MatchCore::MatchGlobalData::INDEX_TOPMOST; ++layer)
        At(3, 3).ClearEntity(layer);
    TestSupport::LogCapture log;
    // Press and release on the same square make a tap, which sends the armed hammer at the square
    // just emptied.
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Press, At(3, 3));
    SwapTest::PointerAt(Engine::PointerEvent::Kind::Release, At(3, 3));
    ASSERT_EQ(Core().ActivatedItem(), nullptr) << "the hammer was put away unused";
    // Asks only that the guide no longer runs; which state it falls back to is left open here.
    EXPECT_NE(Guide(2)->CurGuideState(), GuideState::Excuting);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "id为2的引导无法继续" }));
    auto& gate = MatchCore::GuideInLevelHelper::Instance();
    EXPECT_FALSE(gate.IsGuideExcuting()) << "the booster bar and the board are open again";
    EXPECT_TRUE(gate.CheckIsUseSingleExplodeItemForGuide({ 2, 2 }));
}

// Drawn for real through the offscreen driver.
class GuideLevelFrameTest : public GuideLevelTest {
protected:
    // Passing false for headless is what gives ReadFrame a drawn picture to return; the other
    // fixtures here run without one.
    GuideLevelFrameTest()
        : GuideLevelTest(false)
    {
    }
};

TEST_F(GuideLevelFrameTest, TheSwapGuidesHandIsDrawnOverTheGuidedPiece)
{
    EnterTheFirstLevel();
    StepFrames(2);
    Engine::GameObject* hand = LevelMaskManager::Instance().Hand();
    ASSERT_TRUE(hand && hand->activeInHierarchy());
    const Engine::Camera* ui = RenderManager::Instance().UICamera();
    // The hand lives in the interface camera's space and the piece in the board's, so their world
    // positions cannot be compared directly. Both are turned into screen pixels first and may
    // differ by up to two.
    const Engine::Vector2 tip = ui->WorldToScreenPoint(hand->transform().position()).XY();
    const Engine::Vector2 piece = SwapTest::ScreenOf(At(2, 0));
    EXPECT_NEAR(tip.x, piece.x, 2.f);
    EXPECT_NEAR(tip.y, piece.y, 2.f);

    const Engine::Image frame = Engine::RenderSystem::Instance().Backend().ReadFrame();
    // Inside the finger, a little below its tip: the hand's light skin over the dimmed board.
    const auto& finger = frame.AtScreen(static_cast<int>(tip.x), static_cast<int>(tip.y) - 40);
    EXPECT_GT(finger.r, 200);
    EXPECT_GT(finger.g, 190);
    EXPECT_GT(finger.b, 170);
    // Far from the lit squares the board is dimmed: darker than the same spot drawn bright.
    EXPECT_TRUE(LevelMaskManager::Instance().DimLayer()->activeInHierarchy());
    EXPECT_EQ(LevelMaskManager::Instance().LitSquares().size(), 4u);
}

} // namespace
