/*
 * Checks how a power-up answers a strike: whether it accepts it, which effect it fires and with
 * which partner, what is scored, and when it leaves the board or counts toward a goal. Most cases
 * install an effect factory that only records, build a board, strike a power-up with an
 * EliminateInfo and then read the firings and scores gathered by the fixture. The factory is set
 * on BaseProp itself rather than on one power-up, so each case that depends on it sets it before
 * building its board.
 */
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/IPropAction.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// An effect that only records how it was fired.
class RecordingAction final : public IPropAction {
public:
    struct Firing {
        PropType kind;
        std::shared_ptr<CoreEntity> self;
        // Null when the overload without a partner was called.
        std::shared_ptr<CoreEntity> other;
    };

    RecordingAction(PropType kind, std::vector<Firing>& log)
        : kind_(kind)
        , log_(log)
    {
    }

    // The effect does nothing over time, so it reports itself at rest at once.
    bool CheckMotionless() override { return true; }
    void ExecuteAction(
        const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>& self) override
    {
        // Only logs: self is not taken off its square, which lets a test see what the strike alone
        // has done.
        log_.push_back({ kind_, self, nullptr });
    }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override
    {
        log_.push_back({ kind_, self, other });
    }

private:
    PropType kind_;
    // Refers to the fixture's list, so the firings of all power-ups on a board land in one place,
    // in the order they happened.
    std::vector<Firing>& log_;
};

class PropEliminationTest : public PieceTest::PieceBoardFixture {
protected:
    PropEliminationTest()
    {
        Engine::MessageBus::Instance().AddListener<EliminateScoreArgs>(Native::GameEvent::GetEliminateScore,
            [this](const EliminateScoreArgs& args) { scores.push_back(args); });
    }

    void UseRecordingEffects()
    {
        BaseProp::SetPropEffectFactory(
            [this](PropType kind) { return std::make_shared<RecordingAction>(kind, firings); });
    }

    // Strikes once and also checks that the result carries the Props flag exactly when the strike
    // was taken. It suits TryEliminate only; an absolute strike succeeds without setting that
    // flag.
    bool Strike(const std::shared_ptr<BaseProp>& prop, const std::shared_ptr<EliminateInfo>& info)
    {
        EliminateResult result;
        const bool taken = prop->TryEliminate(info, result);
        EXPECT_EQ(result.CheckDestroyResult(DestroyResult::Props), taken);
        return taken;
    }

    // A new request each time, so a partner or rainbow mark set on one does not reach the next
    // strike.
    static std::shared_ptr<EliminateInfo> Plain() { return std::make_shared<EliminateInfo>(); }

    std::vector<EliminateScoreArgs> scores;
    std::vector<RecordingAction::Firing> firings;
};

TEST_F(PropEliminationTest, AStrikeFiresTheEffectWithTheSwapPartnerWhenThereIsOne)
{
    UseRecordingEffects();
    // A bomb in column 0, a red piece in column 1 and a row rocket in column 2.
    Build({ "*R-" });
    const std::shared_ptr<BaseProp> bomb = At(0, 0)->Prop();
    const std::shared_ptr<BaseProp> rocket = At(2, 0)->Prop();
    const auto swap = Plain();
    // The partner in the request decides which ExecuteAction overload runs; the rocket's request
    // below has none.
    swap->SwitchEntity = At(1, 0)->Fairy();
    ASSERT_TRUE(Strike(bomb, swap));
    ASSERT_TRUE(Strike(rocket, Plain()));
    ASSERT_EQ(firings.size(), 2u);
    EXPECT_EQ(firings[0].kind, PropType::Bomb);
    EXPECT_EQ(firings[0].self, bomb);
    EXPECT_EQ(firings[0].other, At(1, 0)->Fairy());
    EXPECT_EQ(firings[1].kind, PropType::HorStrip);
    EXPECT_EQ(firings[1].other, nullptr);
    EXPECT_EQ(bomb->CurState(), EntityState::Destroying);
    EXPECT_EQ(At(0, 0)->Prop(), bomb); // the effect takes it off the board, not the strike
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].CEntity, bomb);
    EXPECT_EQ(scores[0].calRatioType, ScoreCalculateRatioType::ExplosionEliminateType);
}

TEST_F(PropEliminationTest, AnAbsoluteStrikeFiresAloneEvenWithAPartnerAndScoresNothing)
{
    UseRecordingEffects();
    Build({ "AR" });
    const auto absolute = std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true);
    // A partner is given on purpose, to show that the absolute strike passes it over.
    absolute->SwitchEntity = At(1, 0)->Fairy();
    EliminateResult result;
    ASSERT_TRUE(At(0, 0)->Prop()->TryAbsoluteEliminate(absolute, result));
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(firings[0].other, nullptr);
    EXPECT_FALSE(result.CheckDestroyResult(DestroyResult::Props));
    EXPECT_TRUE(scores.empty());
}

TEST_F(PropEliminationTest, AFreshPowerUpIsInvincibleForItsTime)
{
    UseRecordingEffects();
    Build({ "@" });
    const std::shared_ptr<BaseProp> rainbow = At(0, 0)->Prop();
    rainbow->SetInvincibleTime(0.1f);
    // The two waits lie on either side of the 0.1 seconds: after four frames the strike is still
    // refused, after six it is taken.
    StepFrames(4);
    EXPECT_FALSE(Strike(rainbow, Plain()));
    // A refused strike must leave the state alone, or the later one could not be told from a
    // second hit.
    EXPECT_EQ(rainbow->CurState(), EntityState::Idle);
    StepFrames(2);
    EXPECT_TRUE(Strike(rainbow, Plain()));
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(PropEliminationTest, APowerUpWaitingForARainbowTakesOnlyTheRainbowsStrikes)
{
    UseRecordingEffects();
    Build({ "|R" });
    const std::shared_ptr<BaseProp> rocket = At(0, 0)->Prop();
    rocket->SetWaitRainbowEliminate(true);
    const auto swap = Plain();
    swap->SwitchEntity = At(1, 0)->Fairy();
    EXPECT_FALSE(Strike(rocket, Plain()));
    // Being part of a swap does not lift the wait; only the FromRainbow mark does.
    EXPECT_FALSE(Strike(rocket, swap));
    const auto fromRainbow = Plain();
    fromRainbow->FromRainbow = true;
    EXPECT_TRUE(Strike(rocket, fromRainbow));
    // One firing for three strikes: the two refused ones never reached the effect.
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(PropEliminationTest, WithoutAnEffectAStruckPowerUpLeavesTheBoard)
{
    // An empty factory leaves the power-up without an action, so the strike itself has to remove
    // it, unlike the recorded cases where it stays on its square.
    BaseProp::SetPropEffectFactory({});
    Build({ "*" });
    const std::shared_ptr<BaseProp> bomb = At(0, 0)->Prop();
    EXPECT_EQ(bomb->PropAction(), nullptr);
    ASSERT_TRUE(Strike(bomb, Plain()));
    EXPECT_FALSE(At(0, 0)->HasMiddleEntity());
    EXPECT_EQ(field().GetEntityCount(EntityType::Prop, static_cast<int>(PropType::Bomb)), 0);
}

TEST_F(PropEliminationTest, ReleasingCountsTowardItsGoalOnlyWhilePlaying)
{
    Build({ "**" }, { { LevelTargetType::Bomb, 2 } });
    At(0, 0)->Prop()->DestorySelfFromSquare();
    EXPECT_EQ(Remaining(LevelTargetType::Bomb), 1);
    // The first release took the goal from 2 to 1 while playing. From PreWin on, the second bomb
    // still goes but the count stays at 1.
    BoardContext::Instance().SetGameState(GameState::PreWin);
    At(1, 0)->Prop()->DestorySelfFromSquare();
    EXPECT_EQ(Remaining(LevelTargetType::Bomb), 1);
}

} // namespace
