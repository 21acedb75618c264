#include "board/input/CoreTouchHandler.hpp"

#include "board/entity/BaseFairy.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/input/InputManager.hpp"
#include "board/input/TouchArea.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/ItemRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include "support/LevelRunner.hpp"
#include "support/SwapBoardSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

using CoreTouchHandlerTest = SwapTest::SwapBoardFixture;

// A booster that records the squares it was used on; aimed with one square or with a pair.
class TestItem final : public BaseItem {
public:
    explicit TestItem(bool single, std::vector<Vector2Int>& used)
        : used_(used)
    {
        _isSingleExecute = single;
    }
    ItemEffectType ItemType() const override { return ItemEffectType::SingleExplode; }
    void Execute(Square& square) override { used_.push_back(square.GetFieldPosition()); }
    void Execute(Square& square, Square& other) override
    {
        used_.push_back(square.GetFieldPosition());
        used_.push_back(other.GetFieldPosition());
    }

private:
    std::vector<Vector2Int>& used_;
};

// Swapping (1, 0) up makes the red row; any other swap of this board makes no match.
const std::vector<std::string> kBoard { "P B G", "B P Y", "R Y R", "P R G" };
const std::vector<std::string> kDrawn { "PBG", "BPY", "RYR", "PRG" };

TEST_F(CoreTouchHandlerTest, SwipeThatMatchesUsesAMove)
{
    Play(kBoard, 5);
    Swipe(1, 0, 1, 1);
    Settle();
    EXPECT_EQ(Moves(), 4);
    EXPECT_EQ(Drawn(), (std::vector<std::string> { "...", "PBG", "BPY", "PYG" }));
}

TEST_F(CoreTouchHandlerTest, SwipeWithoutMatchGoesBack)
{
    Play(kBoard, 5);
    Swipe(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Drawn(), kDrawn);
}

TEST_F(CoreTouchHandlerTest, DragReportsOncePerPressInTheDirectionOfTheLargerAxis)
{
    Play(kBoard, 5);
    std::vector<Engine::Vector2> drags;
    InputManager::Instance().TouchMoveCallBack
        = [&](Engine::Vector2 direction) { drags.push_back(direction); };
    Press(0, 0);
    SwapTest::PointerAt(
        Engine::PointerEvent::Kind::Drag, SwapTest::ScreenOf(*At(0, 0)) + Engine::Vector2 { 5.f, 0.f });
    EXPECT_TRUE(drags.empty()) << "still over the pressed square";
    DragTo(1, 0);
    DragTo(2, 0);
    DragTo(2, 1);
    Release(2, 1);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], (Engine::Vector2 { 1.f, 0.f }));
    Press(0, 0);
    DragTo(0, 1);
    Release(0, 1);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1], (Engine::Vector2 { 0.f, 1.f }));
}

TEST_F(CoreTouchHandlerTest, TapThenTapOnASideNeighbourSwapsTheFirst)
{
    Play(kBoard, 5);
    Tap(1, 0);
    EXPECT_EQ(CoreTouchHandler::Instance().LastSelectSquare(), At(1, 0));
    Tap(1, 1);
    EXPECT_EQ(CoreTouchHandler::Instance().LastSelectSquare(), nullptr);
    Settle();
    EXPECT_EQ(Moves(), 4);
    EXPECT_EQ(Drawn(), (std::vector<std::string> { "...", "PBG", "BPY", "PYG" }));
}

TEST_F(CoreTouchHandlerTest, TapOnAFarOrDiagonalSquareSelectsItInstead)
{
    Play(kBoard, 5);
    CoreTouchHandler& touch = CoreTouchHandler::Instance();
    Tap(0, 0);
    StepSeconds(0.5);
    Tap(2, 2);
    EXPECT_EQ(touch.LastSelectSquare(), At(2, 2));
    StepSeconds(0.5);
    Tap(1, 1);
    EXPECT_EQ(touch.LastSelectSquare(), At(1, 1)) << "a diagonal neighbour is no swap";
    Settle();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Drawn(), kDrawn);
}

TEST_F(CoreTouchHandlerTest, DoubleTapOnAPowerUpFiresItWithinTheRealTimeLimit)
{
    Play({ "R B Y", "B * R", "* Y B" }, 5);
    // Game time runs twice as fast: the gap is measured in real time all the same.
    Engine::Time::Instance().SetTimeScale(2.f);
    // A tap takes two frames: the second release comes 0.35 s after the first.
    Tap(1, 1);
    StepSeconds(0.35 - 2 * Engine::Time::kFixedDeltaTime);
    Tap(1, 1);
    Settle();
    EXPECT_TRUE(At(1, 1)->HasProp());
    EXPECT_EQ(Moves(), 5);
    // 0.25 s apart.
    StepSeconds(1.0);
    Tap(0, 0);
    StepSeconds(0.25 - 2 * Engine::Time::kFixedDeltaTime);
    Tap(0, 0);
    EXPECT_FALSE(At(0, 0)->HasProp());
    EXPECT_EQ(Moves(), 4);
    Engine::Time::Instance().SetTimeScale(1.f);
    Settle();
}

TEST_F(CoreTouchHandlerTest, InputIsRefusedOutsidePlayingAndWithoutMoves)
{
    Play(kBoard, 5);
    struct Case {
        GameState state;
        int moves;
    };
    for (const Case& c :
        { Case { GameState::Pause, 5 }, Case { GameState::PreWin, 5 }, Case { GameState::Playing, 0 } }) {
        BoardContext::Instance().SetGameState(c.state);
        CoreManager::Instance().AddLimit(c.moves - Moves());
        Swipe(1, 0, 1, 1);
        Tap(1, 0);
        Tap(1, 1);
        Settle();
        EXPECT_EQ(Moves(), c.moves);
        EXPECT_EQ(Drawn(), kDrawn);
        EXPECT_EQ(CoreTouchHandler::Instance().LastTouchSquare(), nullptr);
    }
}

TEST_F(CoreTouchHandlerTest, PressThatSelectedAnInterfaceElementIsIgnoredWithItsRelease)
{
    Play(kBoard, 5);
    int presses = 0;
    int releases = 0;
    InputManager& input = InputManager::Instance();
    input.LeftTouchDownCallBack = [&](const TouchArea&) { ++presses; };
    input.LeftTouchUpCallBack = [&](const TouchArea&) { ++releases; };
    // A button over square (0, 0).
    Engine::SceneGraph& scene = Engine::SceneGraph::Instance();
    Engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::CanvasScaler>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject* button = scene.CreateGameObject("Button", canvas);
    auto* rect = button->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({ 0.f, 0.f });
    rect->SetAnchorMax({ 0.f, 0.f });
    rect->SetSizeDelta({ 60.f, 60.f });
    rect->SetAnchoredPosition(SwapTest::ScreenOf(*At(0, 0)));
    button->AddComponent<Engine::UI::Image>();
    button->AddComponent<Engine::UI::Button>();
    Tap(0, 0);
    EXPECT_EQ(Engine::UI::EventSystem::Instance().currentSelectedGameObject(), button);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(releases, 0);
    Tap(2, 0); // the press elsewhere drops the button's selection
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(CoreTouchHandlerTest, GuideGateRefusesEveryOtherSwipe)
{
    Play(kBoard, 5);
    GuideInLevelHelper::Instance().SetMovableSquare({ { 1, 0 }, { 1, 1 } });
    Swipe(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(Drawn(), kDrawn);
    Swipe(1, 0, 1, 1);
    Settle();
    EXPECT_EQ(Moves(), 4);
}

TEST_F(CoreTouchHandlerTest, SingleSquareBoosterTakesTheReleaseOnAnAllowedSquareOnly)
{
    Play({ "R B Y", "B * R", "* Y B" }, 5);
    std::vector<Vector2Int> used;
    ItemRegistry::Instance().Register(
        ItemEffectType::SingleExplode, [&] { return std::make_shared<TestItem>(true, used); });
    CoreManager& core = CoreManager::Instance();
    core.UseItem(ItemEffectType::SingleExplode, -1, {});
    ASSERT_NE(core.ActivatedItem(), nullptr);
    Swipe(0, 2, 1, 2); // a drag does nothing, nor does its release
    GuideInLevelHelper::Instance().SetSingleExplodOnlyClickPos({ { 2, 2 } });
    Tap(0, 0); // outside the guide's squares: still armed
    EXPECT_TRUE(used.empty());
    ASSERT_NE(core.ActivatedItem(), nullptr);
    Tap(1, 1);
    Tap(1, 1); // no double tap while a booster is armed
    EXPECT_TRUE(At(1, 1)->HasProp());
    Tap(2, 2);
    EXPECT_EQ(used, (std::vector<Vector2Int> { { 2, 2 } }));
    EXPECT_EQ(core.ActivatedItem(), nullptr);
    Settle();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Drawn(), (std::vector<std::string> { "RBY", "B*R", "*YB" }));
}

TEST_F(CoreTouchHandlerTest, PairBoosterTakesASwipeInsteadOfTheSwap)
{
    Play(kBoard, 5);
    std::vector<Vector2Int> used;
    ItemRegistry::Instance().Register(
        ItemEffectType::AreaExplode, [&] { return std::make_shared<TestItem>(false, used); });
    CoreManager& core = CoreManager::Instance();
    core.UseItem(ItemEffectType::AreaExplode, -1, {});
    Swipe(1, 0, 1, 1);
    EXPECT_EQ(used, (std::vector<Vector2Int> { { 1, 0 }, { 1, 1 } }));
    EXPECT_EQ(core.ActivatedItem(), nullptr);
    Settle();
    EXPECT_EQ(Drawn(), kDrawn) << "the booster took the swipe: nothing swapped";
    EXPECT_EQ(Moves(), 5);
    // A press beside the squares cancels an armed booster.
    core.UseItem(ItemEffectType::AreaExplode, -1, {});
    CoreTouchHandler::Instance().OnLeftTouchDownOnEmptySpace();
    EXPECT_EQ(core.ActivatedItem(), nullptr);
}

// Through the level controller: a level of test pieces whose matches are struck at once.
class TouchLevelTest : public LevelTest::LevelRunner {
protected:
    TouchLevelTest()
        : LevelRunner([] {
            LevelTest::RegisterTestKinds();
            SwapTest::RegisterStrikeAll();
        })
    {
    }

    static Square* At(int col, int row) { return LevelTest::Core().CurrentField()->GetSquare(col, row); }
    bool AtRest()
    {
        return StepUntil([] {
            return LevelTest::Core().IsFieldStatic() && LevelTest::Core().CurrentField()->IsMotionless();
        });
    }
};

TEST_F(TouchLevelTest, SwipesInAPlayedLevelUseAMoveOnlyWhenTheyMatch)
{
    // As kBoard; nothing spawns.
    ASSERT_TRUE(Play(LevelTest::AsciiLevel(kBoard, 10, FillType::NoFill)));
    CoreManager& core = LevelTest::Core();
    SwapTest::Swipe(*At(0, 0), *At(1, 0));
    StepSeconds(1.0);
    ASSERT_TRUE(AtRest());
    EXPECT_EQ(core.Limit(), 10);
    EXPECT_EQ(Board(), kDrawn);
    SwapTest::Swipe(*At(1, 0), *At(1, 1));
    StepSeconds(0.5);
    ASSERT_TRUE(AtRest());
    EXPECT_EQ(core.Limit(), 9);
    EXPECT_EQ(Board(), (std::vector<std::string> { "...", "PBG", "BPY", "PYG" }));
    EXPECT_EQ(core.GameState(), GameState::Playing);
}

} // namespace
