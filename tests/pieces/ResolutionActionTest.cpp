/*
 * Drives the actions that clear a matched group, stepping the physics clock by hand and checking
 * after set numbers of steps which pieces are dying, which squares are locked and how far the
 * goals have counted down. Resolve turns one colour into a combine, has the shape rule look at it
 * and starts the plain or the power-up action; the small readers below it then inspect the board
 * between steps. The expected step counts follow from the timings in the fixture's constructor, so
 * a change there shifts them. A derived fixture adds chains and planks to check how walls are
 * struck.
 */
#include "board/combine/Combine.hpp"
#include "board/combine/CombineRules.hpp"
#include "board/combine/IEliminateCombineAction.hpp"
#include "board/combine/IPropCombineChecker.hpp"
#include "board/data/CrossPlankEntityData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

using TestChainBlock = BoardTest::TestBlock<BlockType::Chain>; // lets the piece under it be seen and struck
using TestPlankPart = BoardTest::TestWall<PartType::CrossPlank>;
using TestRopePart = BoardTest::TestWall<PartType::CrossRope>;

// Timings on the 0.02 s physics step: 5 steps between two pieces of a plain match, 10 after the
// last; a power-up match shows its trails 2 steps in, counts goals 3 steps apart and ends 15
// steps after the trails.
class ResolutionActionTest : public PieceTest::PieceBoardFixture {
protected:
    // MatchWallTest passes Yes because it writes its own block files; the other tests here keep
    // the default.
    explicit ResolutionActionTest(TestSupport::TempAssets assets = TestSupport::TempAssets::No)
        : PieceBoardFixture(assets)
    {
        GameAnimationData timing;
        timing.eliminateFairyAnimationData.eliminateInterval = 0.1f;
        timing.eliminateFairyAnimationData.eliminateTime = 0.2f;
        // With no delay the power-up stands on its square after the first step, which the
        // line-of-four test relies on.
        timing.blendPropAnimationData.blendDelay = 0.f;
        // 0.2 s is 10 steps, so a new rocket is still Generating one step after the start.
        timing.blendPropAnimationData.generatePropTime = 0.2f;
        timing.blendPropAnimationData.showTrailDelay = 0.04f;
        timing.blendPropAnimationData.trailDuration = 0.1f;
        timing.blendPropAnimationData.doTargetInterval = 0.06f;
        timing.blendPropAnimationData.blendEndDelay = 0.3f;
        BoardContext::Instance().SetGameAnimationData(timing);
        // The tests read this count before the first step, so the message has to arrive while
        // StartAction runs, and once per match rather than once per piece.
        Engine::MessageBus::Instance().AddListener<DestroyType>(
            Native::GameEvent::CastOneTimesEliminateCombo, [this](DestroyType) { ++combos; });
    }

    // Every piece of `colour`, through the registered shape rule and into the matching action,
    // started with a plain match request.
    std::shared_ptr<IEliminateCombineAction> Resolve(FairyType colour)
    {
        // Adjacency is not checked here: a stray piece of the same colour anywhere on the board
        // would join the group, so each board holds that colour only in the match under test.
        std::vector<std::shared_ptr<BaseFairy>> group;
        for (Square* square : field().GetAllSquare(false))
            if (square->HasFairy() && square->Fairy()->FairyType() == colour)
                group.push_back(square->Fairy());
        combine = Combine::ConvertToCombine(group);
        // The checker needs the combine's counts and origin first, and has to be done before
        // genPropType is read below to choose the action.
        const std::unique_ptr<IPropCombineChecker> checker = CombineRules::Instance().NewPropCombineChecker();
        checker->Init(combine->HCount, combine->VCount, combine->originPos);
        checker->SetPropInfoFromComb(*combine);
        const std::shared_ptr<IEliminateCombineAction> action = combine->genPropType == PropType::None
            ? CombineRules::Instance().NewEliminateAction()
            : CombineRules::Instance().NewCombineAction();
        action->StartAction(combine, std::make_shared<EliminateInfo>(DestroyType::Normal, false, true));
        // A caller may drop the result: the board's listener list keeps a running action alive.
        return action;
    }

    // One letter per square: 'x' for a piece being destroyed, '.' for none, the colour or power-up
    // letter otherwise.
    std::string Row(int row)
    {
        std::string line = TestSupport::Draw(field())[static_cast<std::size_t>(field().MaxRows() - 1 - row)];
        for (int col = 0; col < field().MaxCols(); ++col)
            if (IsDestroying(At(col, row)))
                line[static_cast<std::size_t>(col)] = 'x';
        return line;
    }

    // Reads from the top down and ignores colour: 'x' is dying, 'o' any other middle entity, '.'
    // an empty square. "xooo" therefore means that only the top piece has been struck.
    std::string Column(int col)
    {
        std::string line;
        for (int row = field().MaxRows() - 1; row >= 0; --row) {
            const Square* square = At(col, row);
            line += IsDestroying(square) ? 'x' : (square->HasMiddleEntity() ? 'o' : '.');
        }
        return line;
    }

    // The first test guards the second, so an empty square counts as not being destroyed.
    static bool IsDestroying(const Square* square)
    {
        return square->HasMiddleEntity() && square->MiddleEntity()->CurState() == EntityState::Destroying;
    }

    // Squares stay locked until the whole action ends, not until their own piece is gone, so this
    // count drops from all to 0 in one step.
    int LockedSquares()
    {
        int locked = 0;
        for (Square* square : field().GetAllSquare(false))
            locked += square->IsBlocking() ? 1 : 0;
        return locked;
    }

    // Compares by identity: true only while this very action is among the field's listeners.
    static bool Holds(const std::shared_ptr<IEliminateCombineAction>& action)
    {
        for (const auto& listener : BoardContext::Instance().FieldListeners())
            if (listener == action)
                return true;
        return false;
    }

    // Gives an empty list when the pool does not exist, which is the case to allow for before a
    // first trail is shown. Empty references in the pool are skipped; the pointers are borrowed,
    // not owned.
    static std::vector<BaseEffect*> Trails()
    {
        std::vector<BaseEffect*> shown;
        if (const BaseObjectPool* pool
            = ObjectPoolManager::Instance().GetPool("MatchCoreEffects/hecheng_yidong_trail"))
            for (const auto& ref : pool->spawnObjects())
                if (ref)
                    shown.push_back(ref.Get());
        return shown;
    }

    // Keeps the latest match's combine alive after Resolve returns; the next call replaces it.
    std::shared_ptr<Combine> combine;
    int combos = 0;
};

// Strikes fall at steps 0, 5 and 10; one more interval and the dying time end the action at step 5
// + 5 + 5 + 10 = 25.
TEST_F(ResolutionActionTest, APlainColumnGoesFromTheTopPieceDownOneIntervalApart)
{
    Build({ "R", "R", "R", "B" });
    std::weak_ptr<IEliminateCombineAction> weak;
    {
        // The strong reference lives only in this block, so that weak later tells when the board
        // itself has let go.
        const std::shared_ptr<IEliminateCombineAction> action = Resolve(FairyType::Red);
        weak = action;
        EXPECT_TRUE(Holds(action));
        EXPECT_FALSE(action->CheckMotionless());
    }
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(LockedSquares(), 3);
    EXPECT_EQ(Column(0), "xooo");
    // Four steps are 0.08 s, one short of the 0.1 s interval; the fifth strikes the second piece.
    StepFrames(4);
    EXPECT_EQ(Column(0), "xooo");
    StepFrames(1);
    EXPECT_EQ(Column(0), "xxoo");
    StepFrames(5);
    EXPECT_EQ(Column(0), "xxxo");
    // The last interval and the dying time: 15 steps more.
    StepFrames(14);
    ASSERT_FALSE(weak.expired());
    EXPECT_FALSE(weak.lock()->CheckMotionless());
    EXPECT_EQ(LockedSquares(), 3);
    // Step 25: all three squares are released together.
    StepFrames(1);
    EXPECT_EQ(LockedSquares(), 0);
    StepFrames(20); // the pieces have died meanwhile
    EXPECT_EQ(Column(0), "...o");
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(combos, 1);
}

// The strike order depends on the line's direction: here the column rule of top first has no
// meaning, and the leftmost red, in column 1, starts.
TEST_F(ResolutionActionTest, APlainRowGoesFromLeftToRight)
{
    Build({ "BRRR" });
    Resolve(FairyType::Red);
    EXPECT_EQ(Row(0), "BxRR");
    StepFrames(5);
    EXPECT_EQ(Row(0), "BxxR");
    StepFrames(5);
    EXPECT_EQ(Row(0), "Bxxx");
}

// Hands the request over with a callback of its own and expects 0 calls, since the action must not
// run it for the squares it strikes. The shape rule is skipped, as three in a row needs only the
// plain action.
TEST_F(ResolutionActionTest, AMatchStrikesItsSquaresAsAMatchLeavingTheRequestsPostActionsAlone)
{
    Build({ "RRRB" });
    int postActions = 0;
    std::vector<std::shared_ptr<BaseFairy>> group { At(0, 0)->Fairy(), At(1, 0)->Fairy(), At(2, 0)->Fairy() };
    combine = Combine::ConvertToCombine(group);
    auto info = std::make_shared<EliminateInfo>(DestroyType::Normal, false, true);
    info->AddPostEliminateActoin([&] { ++postActions; });
    const std::shared_ptr<IEliminateCombineAction> action = CombineRules::Instance().NewEliminateAction();
    action->StartAction(combine, info);
    // 50 steps, well past the 25 that three pieces take.
    StepSeconds(1.0);
    EXPECT_EQ(Row(0), "...B");
    EXPECT_EQ(postActions, 0);
}

// Counts fall at steps 0, 3, 6 and 9, taking the goal from 10 to 6. Trails start at step 2 and
// arrive at step 7, and the action ends at step 2 + 15 = 17.
TEST_F(ResolutionActionTest, ALineOfFourGoesAtOnceAndLeavesItsRocketWhereTheTrailsMeet)
{
    Build({ "RRRR" }, { { LevelTargetType::Red, 10 } });
    std::weak_ptr<IEliminateCombineAction> weak = Resolve(FairyType::Red);
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(Row(0), "xxxx");
    EXPECT_EQ(LockedSquares(), 4);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 9); // the first count comes at once
    StepFrames(1);
    EXPECT_EQ(Row(0), "xx|x"); // the piece on the power-up square became the column rocket
    EXPECT_EQ(At(2, 0)->Prop()->CurState(), EntityState::Generating);
    EXPECT_TRUE(Trails().empty());
    StepFrames(1);
    // Held on to so that the same trails can be measured again on arrival.
    const std::vector<BaseEffect*> trails = Trails();
    ASSERT_EQ(trails.size(), 3u); // from the three other squares
    EXPECT_EQ(Remaining(LevelTargetType::Red), 9);
    StepFrames(5);
    for (BaseEffect* trail : trails) {
        EXPECT_NEAR(trail->transform().position().x, At(2, 0)->GetPosition().x, 1e-4f);
        EXPECT_NEAR(trail->transform().position().y, At(2, 0)->GetPosition().y, 1e-4f);
    }
    // Step 7: the counts of steps 3 and 6 have come, the one of step 9 has not.
    EXPECT_EQ(Remaining(LevelTargetType::Red), 7);
    StepFrames(3);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 6); // one count per piece, no more
    // 0.3 s after the trails the action ends.
    StepFrames(6);
    // Step 16, the last one with the squares locked.
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(LockedSquares(), 4);
    StepFrames(1);
    EXPECT_EQ(LockedSquares(), 0);
    EXPECT_TRUE(weak.expired());
    StepFrames(20);
    EXPECT_EQ(TestSupport::Draw(field()), (std::vector<std::string> { "..|." }));
    EXPECT_EQ(At(2, 0)->Prop()->CurState(), EntityState::Idle);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 6);
    EXPECT_EQ(combos, 1);
}

// Four pieces but a goal of 2: the counts of steps 0 and 3 use it up, and those due at steps 6 and
// 9 must not push it below 0.
TEST_F(ResolutionActionTest, APowerUpMatchStopsCountingOnceItsGoalIsMet)
{
    Build({ "R", "R", "R", "R" }, { { LevelTargetType::Red, 2 } });
    Resolve(FairyType::Red);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 1);
    StepFrames(3);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 0);
    StepFrames(30);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 0);
    // The row rocket was made on the third square from the top and has fallen to the bottom since.
    EXPECT_EQ(TestSupport::Draw(field()), (std::vector<std::string> { ".", ".", ".", "-" }));
}

TEST_F(ResolutionActionTest, OutsidePlayingAPowerUpMatchCountsNoGoal)
{
    Build({ "RR", "RR" }, { { LevelTargetType::Red, 5 } });
    // Has to be set before Resolve, because the first count would come during the start itself.
    BoardContext::Instance().SetGameState(GameState::PreWin);
    Resolve(FairyType::Red);
    StepFrames(40);
    EXPECT_EQ(Remaining(LevelTargetType::Red), 5);
    int planes = 0;
    // HasProp goes first so that Prop() is only read where there is one.
    for (Square* square : field().GetAllSquare(false))
        planes += square->HasProp() && square->Prop()->PropType() == PropType::AirPlane ? 1 : 0;
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(LockedSquares(), 0);
}

// Adds a chain block and recording planks to the fixture; its files have to be in place before a
// test builds its board.
class MatchWallTest : public ResolutionActionTest {
protected:
    MatchWallTest()
        : ResolutionActionTest(TestSupport::TempAssets::Yes)
    {
        // PrefabName here and the name of the prefab file written next have to agree.
        WriteAsset("MatchCoreJsonDatas/Block/Chain.json",
            R"({"BlockType": 9, "Order": 3, "PrefabName": "ChainBlock", "IsFairyVisible": true})");
        WriteAsset("MatchCorePrefabs/Block/ChainBlock.json",
            R"({"components": [{"type": "BaseEffect", "autoRelase": false, "layerObjects": [""]},
                                      {"type": "CoreObject"}]})");
        EntityKindRegistry::Instance().Register<TestChainBlock>("MatchCore.ChainBlock");
        UseWalls<TestPlankPart, TestRopePart>();
    }

    // An empty result can mean a plank not struck yet or no such plank on that side.
    static std::vector<Direction> StrikesOn(const Square* square, RelativeLocation side)
    {
        const auto wall = std::dynamic_pointer_cast<TestPlankPart>(square->GetBasePart(side));
        return wall ? wall->strikes : std::vector<Direction> {};
    }
};

// The plank between columns 0 and 1 touches two squares of the match, yet must record a single
// strike, from the left square towards the right.
TEST_F(MatchWallTest, TheWallsAroundAMatchAreStruckOnceEachAfterItsLastSquareExceptByAChain)
{
    Data::FieldData data = TestSupport::AsciiBoard({ "BBBB", "RRRB" });
    TestSupport::AddWall(data, 0, 0, PartType::CrossPlank, RelativeLocation::Up);
    TestSupport::AddWall(
        data, 0, 0, PartType::CrossPlank, RelativeLocation::Right); // between two squares of the match
    TestSupport::AddWall(data, 2, 0, PartType::CrossPlank, RelativeLocation::Up);
    Build(std::move(data));
    // The chain is put on after the board is built; the red under it still joins the match, since
    // Resolve asks only for a piece.
    ASSERT_NE(At(2, 0)->GenBlock(BlockType::Chain, 1, {}), nullptr);
    ASSERT_TRUE(At(2, 0)->HasChain());

    Resolve(FairyType::Red);
    // The first square is already struck at this point, but the walls wait for the last one.
    EXPECT_TRUE(StrikesOn(At(0, 0), RelativeLocation::Up).empty());
    // 30 steps cover the 25 of a three-piece match.
    StepFrames(30);
    EXPECT_EQ(StrikesOn(At(0, 0), RelativeLocation::Up), (std::vector<Direction> { Direction::Up }));
    EXPECT_EQ(StrikesOn(At(0, 0), RelativeLocation::Right), (std::vector<Direction> { Direction::Right }));
    EXPECT_TRUE(StrikesOn(At(2, 0), RelativeLocation::Up).empty()); // its square holds a chain
}

} // namespace
