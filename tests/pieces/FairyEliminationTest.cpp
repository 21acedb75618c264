/*
 * Strikes, unchains and hints single coloured pieces and follows each one until it has left its
 * square, turned into a power-up or gone back to idle. A test builds a board of one to four
 * squares, acts on a piece, then steps time to just before and just after the moment something
 * should change. Results are read from the piece's state, its square, the remaining goals and the
 * effect pools, while two message bus listeners count score messages into the fixture. Tests that
 * depend on delays put their own GameAnimationData into BoardContext before building the board.
 */
#include "board/eliminate/CombineInfoArgs.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// The margin for timing checks: waiting a duration minus kStep must still show the old state, and
// 2 * kStep more lands one margin past the end.
constexpr float kStep = 0.02f;

class FairyEliminationTest : public PieceTest::PieceBoardFixture {
protected:
    FairyEliminationTest()
    {
        // The listeners write through `this`. GoogleTest constructs a new fixture for each test,
        // so both counters start from zero.
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::GetEliminateScore, [this](const std::any&) { ++scores; });
        Engine::MessageBus::Instance().AddListener(Native::GameEvent::GetCombineScoreAfterRewardState,
            [this](const std::any&) { ++afterRewardScores; });
    }

    // Strikes the piece at (col, row) with `info`; whether it took the strike.
    bool Strike(int col, int row, const std::shared_ptr<EliminateInfo>& info)
    {
        // The result starts fresh on each call, so the Fairy flag can come only from this strike.
        // A refused strike must leave it unset, which the helper checks for its callers.
        EliminateResult result;
        const bool taken = At(col, row)->Fairy()->TryEliminate(info, result);
        EXPECT_EQ(result.CheckDestroyResult(DestroyResult::Fairy), taken);
        return taken;
    }

    // A strike of type Normal without CombieInfo; tests that need a match centre or another speed
    // change the returned object before striking.
    static std::shared_ptr<EliminateInfo> Plain(bool playEffect = true)
    {
        return std::make_shared<EliminateInfo>(DestroyType::Normal, false, playEffect);
    }

    // How many instances of the effect are out of its pool now. An effect whose pool does not
    // exist counts as 0, so a test can ask about one that was never shown.
    static std::size_t Shown(const std::string& effect)
    {
        const BaseObjectPool* pool = ObjectPoolManager::Instance().GetPool("MatchCoreEffects/" + effect);
        return pool ? pool->spawnObjects().size() : 0u;
    }

    int scores = 0;
    int afterRewardScores = 0;
};

TEST_F(FairyEliminationTest, AnOpenGoalCollectsThePieceEvenWithoutItsEffect)
{
    Build({ "RR" }, { { LevelTargetType::Red, 3 } });
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    ASSERT_TRUE(Strike(0, 0, Plain(false)));
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(piece->CurState(), EntityState::Destroying);
    EXPECT_FALSE(piece->IsFinished());
    // The score message goes out with the strike, but the goal drops from 3 to 2 only once
    // "collect" has ended, so both sides of that moment are checked.
    StepSeconds(piece->GetAnimClipLength("collect") - kStep);
    EXPECT_EQ(At(0, 0)->Fairy(), piece); // "collect" still plays
    EXPECT_EQ(Remaining(LevelTargetType::Red), 3);
    StepSeconds(2 * kStep);
    EXPECT_FALSE(At(0, 0)->HasFairy());
    EXPECT_TRUE(piece->IsFinished());
    EXPECT_EQ(Remaining(LevelTargetType::Red), 2);
    EXPECT_EQ(Shown("xiaochu_die_guang_01"), 0u);
}

TEST_F(FairyEliminationTest, WithoutEffectOrGoalTheSquareStaysLockedForTheDieClipOverTheSpeed)
{
    Build({ "B" });
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    const float dieLength = piece->GetAnimClipLength("die");
    // With a length of 0 the first wait below would be negative and the lock could not be
    // observed.
    ASSERT_GT(dieLength, 0.f);
    const auto info = Plain(false);
    // Speed 2 halves the lock: a clip of 0.5 s would keep the square blocked for 0.25 s.
    info->eliminateSpeed = 2.f;
    ASSERT_TRUE(Strike(0, 0, info));
    EXPECT_FALSE(At(0, 0)->HasFairy()); // gone at once
    EXPECT_TRUE(At(0, 0)->IsBlocking());
    // The piece has left its square but finishes only when the lock ends; the test's own pointer
    // keeps it readable until then.
    EXPECT_FALSE(piece->IsFinished());
    StepSeconds(dieLength / 2.f - kStep);
    EXPECT_TRUE(At(0, 0)->IsBlocking());
    StepSeconds(2 * kStep);
    EXPECT_FALSE(At(0, 0)->IsBlocking());
    EXPECT_TRUE(piece->IsFinished());
    EXPECT_EQ(Shown("xiaochu_die_guang_02"), 0u);
}

TEST_F(FairyEliminationTest, APlainStrikeWithEffectDiesUnderItsDestructionLight)
{
    Build({ "Y" });
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    ASSERT_TRUE(Strike(0, 0, Plain()));
    EXPECT_EQ(Shown("xiaochu_die_guang_03"), 1u);
    // Unlike the strike without effect, the piece stays in its square while dying, and the square
    // itself is not blocked.
    EXPECT_TRUE(At(0, 0)->HasFairy());
    EXPECT_FALSE(At(0, 0)->IsBlocking());
    StepSeconds(piece->GetAnimClipLength("die") + kStep);
    EXPECT_FALSE(At(0, 0)->HasFairy());
    EXPECT_TRUE(piece->IsFinished());
}

TEST_F(FairyEliminationTest, AMatchCentreThatMakesNoPowerUpBlendsAndDies)
{
    Build({ "P" });
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    const auto info = Plain();
    info->CombieInfo = std::make_shared<CombineInfoArgs>();
    // CombineCenterSquare and NextPropType keep their defaults here, so the piece shows the blend
    // light but no power-up replaces it.
    info->CombieInfo->IsNormalEliminate = false;
    ASSERT_TRUE(Strike(0, 0, info));
    EXPECT_EQ(Shown("qizi_hecheng_guang_04"), 1u);
    StepSeconds(piece->GetAnimClipLength("die") + kStep);
    EXPECT_FALSE(At(0, 0)->HasMiddleEntity());
    EXPECT_TRUE(piece->IsFinished());
}

TEST_F(FairyEliminationTest, TheCentreOfAPowerUpMatchTurnsIntoItsPowerUp)
{
    GameAnimationData timing;
    // Counted from the strike, the power-up replaces the piece at 0.1 s and stays Generating for
    // another 0.2 s, so it turns Idle at 0.3 s.
    timing.blendPropAnimationData.blendDelay = 0.1f;
    timing.blendPropAnimationData.generatePropTime = 0.2f;
    timing.blendPropAnimationData.invincibleTime = 0.1f;
    BoardContext::Instance().SetGameAnimationData(timing);
    Build({ "G" }, { { LevelTargetType::Green, 5 } });
    // In PreWin the new power-up is expected to send GetCombineScoreAfterRewardState once, at the
    // moment it turns Idle.
    BoardContext::Instance().SetGameState(GameState::PreWin);
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    const auto info = Plain();
    info->CombieInfo = std::make_shared<CombineInfoArgs>();
    info->CombieInfo->IsNormalEliminate = false;
    info->CombieInfo->CombineCenterSquare = At(0, 0);
    info->CombieInfo->NextPropType = PropType::VerStrip;
    ASSERT_TRUE(Strike(0, 0, info));

    StepSeconds(0.1f - kStep);
    EXPECT_EQ(At(0, 0)->Fairy(), piece);
    StepSeconds(kStep);
    ASSERT_TRUE(At(0, 0)->HasProp());
    const std::shared_ptr<BaseProp> prop = At(0, 0)->Prop();
    EXPECT_EQ(prop->PropType(), PropType::VerStrip);
    EXPECT_EQ(prop->CurState(), EntityState::Generating);
    EXPECT_EQ(Shown("hecheng"), 1u);
    EXPECT_TRUE(piece->IsFinished());
    EXPECT_EQ(field().GetEntityCount(EntityType::Fairy, static_cast<int>(FairyType::Green)), 0);
    EXPECT_EQ(Remaining(LevelTargetType::Green), 5); // a converted piece counts toward no goal

    StepSeconds(0.2f - kStep);
    EXPECT_EQ(prop->CurState(), EntityState::Generating);
    EXPECT_EQ(afterRewardScores, 0);
    StepSeconds(kStep);
    EXPECT_EQ(prop->CurState(), EntityState::Idle);
    EXPECT_EQ(afterRewardScores, 1);
    // A further second shows that the message is not repeated.
    StepSeconds(1.f);
    EXPECT_EQ(afterRewardScores, 1);
}

TEST_F(FairyEliminationTest, AnAbsoluteStrikeSendsNoScoreAndRaisesNoPieceEvent)
{
    Build({ "RR" });
    int raised = 0;
    field().FieldDelegate().AddFieldChangeListener(
        [&](BaseFairy&, const std::shared_ptr<EliminateInfo>&) { ++raised; });
    EliminateResult result;
    const auto absolute = std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true);
    // Called directly because Strike expects the Fairy flag to match the return value, while an
    // absolute strike succeeds and leaves the flag unset.
    ASSERT_TRUE(At(0, 0)->Fairy()->TryAbsoluteEliminate(absolute, result));
    EXPECT_FALSE(result.CheckDestroyResult(DestroyResult::Fairy));
    EXPECT_EQ(At(0, 0)->Fairy()->CurState(), EntityState::Destroying);
    EXPECT_EQ(scores, 0);
    EXPECT_EQ(raised, 0);
    // The control: a plain strike on the other piece raises both counters from 0 to 1, so the
    // zeros above do not come from listeners that hear nothing.
    ASSERT_TRUE(Strike(1, 0, Plain()));
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(FairyEliminationTest, ABusyPieceRefusesEveryStrike)
{
    Build({ "B" });
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    // The state has to change before the strikes, since the refusal depends on it; both kinds of
    // strike must then leave it at Switching.
    ASSERT_TRUE(piece->ChangeState(EntityState::Switching));
    EXPECT_FALSE(Strike(0, 0, Plain()));
    EliminateResult result;
    EXPECT_FALSE(piece->TryAbsoluteEliminate(
        std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true), result));
    EXPECT_EQ(piece->CurState(), EntityState::Switching);
    EXPECT_EQ(scores, 0);
}

TEST_F(FairyEliminationTest, AnUnchainedPieceTurnsIdleUnlessDestroyedMeanwhile)
{
    GameAnimationData timing;
    timing.combineAnimData.unchainDelay = 0.1f;
    BoardContext::Instance().SetGameAnimationData(timing);
    Build({ "RB" });
    const std::shared_ptr<BaseFairy> kept = At(0, 0)->Fairy();
    const std::shared_ptr<BaseFairy> struck = At(1, 0)->Fairy();
    kept->StartUnchain();
    struck->StartUnchain();
    EXPECT_EQ(kept->CurState(), EntityState::Unchaining);
    ASSERT_TRUE(Strike(1, 0, Plain())); // an unchaining piece can be destroyed
    // At 0.12 s the 0.1 s delay has run out for both pieces. Its end must not pull the struck one
    // back from Destroying to Idle.
    StepSeconds(0.1f + kStep);
    EXPECT_EQ(kept->CurState(), EntityState::Idle);
    EXPECT_EQ(struck->CurState(), EntityState::Destroying);
}

TEST_F(FairyEliminationTest, AnUnchainedPieceThatCompletesALineIsMatched)
{
    GameAnimationData timing;
    timing.combineAnimData.unchainDelay = 0.1f;
    BoardContext::Instance().SetGameAnimationData(timing);
    Build({ "RRRB" });
    const std::shared_ptr<BaseFairy> freed = At(1, 0)->Fairy();
    // The three red pieces are in line from the start; freeing the middle one is what sets off the
    // match.
    freed->StartUnchain();
    // The delay, then the line goes piece by piece.
    StepSeconds(1.f);
    // Pieces may already have left by now, so an empty square counts as Destroying.
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(At(col, 0)->Fairy() ? At(col, 0)->Fairy()->CurState() : EntityState::Destroying,
            EntityState::Destroying)
            << col;
    EXPECT_EQ(At(3, 0)->Fairy()->CurState(), EntityState::Idle);
}

TEST_F(FairyEliminationTest, AHintRaisesThePieceAndShowsItsColoursGlowUntilItStops)
{
    Build({ "O" });
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    piece->PlayTipAnim({ 0.f, 0.f }, {});
    EXPECT_EQ(Shown("qizi_tixing_cheng"), 1u);
    piece->StopTipAnim();
    EXPECT_EQ(Shown("qizi_tixing_cheng"), 0u);
    piece->RaycastByRainbow();
    EXPECT_EQ(Shown("caihong_doudongguang_cheng"), 1u);
    EXPECT_EQ(Shown("caihong_doudongguang_shandian"), 1u);
    // Called with both rainbow lights still showing, so their return to the pool can come only
    // from the piece's removal.
    piece->DestorySelfFromSquare(); // its kept lights go with it
    EXPECT_EQ(Shown("caihong_doudongguang_cheng"), 0u);
    EXPECT_EQ(Shown("caihong_doudongguang_shandian"), 0u);
}

} // namespace
