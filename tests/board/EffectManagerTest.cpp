/*
 * Drives the effect manager and checks which pooled effect it hands out, on which layer, and when
 * the effect goes back to its pool. The fixtures write small JSON templates, the tests show an
 * effect from them, and the step helpers let time pass for delayed returns. Whether an effect has
 * been returned is read from the pool's list of despawned objects, not from the effect itself. The
 * second fixture follows the play state of a butler component that sits on the same object as the
 * pooled effect.
 */
#include "board/effects/EffectManager.hpp"

#include "board/effects/SampleEffectButler.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"

#include "support/BoardModelSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class EffectManagerTest : public BoardTest::BoardFixture {
protected:
    EffectManagerTest()
    {
        // Spark turns automatic release off, so it stays shown until a test hides it. Its
        // two-number farAway is where a hidden effect is parked, with z left at 0.
        WriteAsset("MatchCoreEffects/Spark.json",
            R"({"components": [{"type": "BaseEffect", "autoRelase": false, "farAway": [500, 5],
                                       "layerObjects": [""]}]})");
        // Puff leaves automatic release at its default, which is on, so its 0.3 second delay alone
        // sends it back.
        WriteAsset("MatchCoreEffects/Puff.json",
            R"({"components": [{"type": "BaseEffect", "delay": 0.3, "layerObjects": [""]}]})");
    }

    // Compares pointers in the pool found by the effect's own key, so a second instance of the
    // same effect doesn't count. The pool must exist, which holds for effects that were shown
    // before.
    static bool Waiting(const BaseEffect* effect)
    {
        const BaseObjectPool* pool = ObjectPoolManager::Instance().GetPool(effect->key());
        for (const auto& ref : pool->disspawnObjects())
            if (ref.Get() == effect)
                return true;
        return false;
    }

    EffectManager& effects = EffectManager::Instance();
};

TEST_F(EffectManagerTest, ShowTakesTheEffectOnTheNamedLayer)
{
    BaseEffect* spark = effects.ShowEffect("Spark", "UI", 600);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->key(), "MatchCoreEffects/Spark");
    EXPECT_EQ(spark->gameObject().layer(), Engine::Layers::kUI);
    EXPECT_EQ(effects.ShownEffectCount(), 1u);

    TestSupport::LogCapture log;
    EXPECT_EQ(effects.ShowUIEffect("Missing", "UI"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreEffects/Missing 未找到该预制体" }));
}

TEST_F(EffectManagerTest, HideAtOnceOrAfterTheDelay)
{
    BaseEffect* now = effects.ShowEffect("Spark", "Item", -1);
    effects.HideEffect(now, 0.f);
    EXPECT_TRUE(Waiting(now));
    EXPECT_EQ(now->gameObject().layer(), Engine::Layers::kUnrender);

    BaseEffect* later = effects.ShowEffect("Spark", "Item", -1);
    // The returned instance is reused, so the delayed hide below acts on an object that has
    // already been through the pool once.
    EXPECT_EQ(later, now);
    effects.HideEffect(later, 0.5f);
    // Stops just short of the 0.5 second delay, so the single frame that follows must be the one
    // that hands the effect back.
    StepSeconds(0.48);
    EXPECT_FALSE(Waiting(later));
    StepFrames(1);
    EXPECT_TRUE(Waiting(later));
    EXPECT_EQ(effects.ShownEffectCount(), 0u);
}

TEST_F(EffectManagerTest, ADelayedHandBackLeavesALaterUseAlone)
{
    BaseEffect* first = effects.ShowEffect("Spark", "Item", -1);
    effects.HideEffect(first, 0.5f);
    effects.HideEffect(first, 0.f); // handed back early...
    BaseEffect* again = effects.ShowEffect("Spark", "Item", -1); // ...and taken again
    ASSERT_EQ(again, first);
    // One second runs well past the 0.5 seconds of the first hide. If that pending hand-back still
    // acted on the reused object, it would now be waiting in the pool and off the Item layer.
    StepSeconds(1.0);
    EXPECT_FALSE(Waiting(again));
    EXPECT_EQ(again->gameObject().layer(), Engine::Layers::kItem);
}

TEST_F(EffectManagerTest, AutoReleasingEffectsReturnAfterTheirDelay)
{
    BaseEffect* puff = effects.ShowEffect("Puff", "Item", -1);
    ASSERT_NE(puff, nullptr);
    EXPECT_TRUE(puff->autoRelase());
    StepSeconds(0.28);
    EXPECT_FALSE(Waiting(puff));
    StepFrames(1);
    EXPECT_TRUE(Waiting(puff));
}

TEST_F(EffectManagerTest, HideAllParksAndHandsBackEveryShownEffect)
{
    BaseEffect* a = effects.ShowEffect("Spark", "Item", -1);
    BaseEffect* b = effects.ShowEffect("Spark", "Item", -1);
    effects.HideAllEffect();
    EXPECT_TRUE(Waiting(a));
    EXPECT_TRUE(Waiting(b));
    EXPECT_EQ(a->transform().position(), (Engine::Vector3 { 500.f, 5.f, 0.f }));
    EXPECT_EQ(effects.ShownEffectCount(), 0u);
}

} // namespace

namespace {

using MatchCore::SampleEffectButler;

class SampleEffectButlerTest : public BoardTest::BoardFixture {
protected:
    // Puts the pooled effect and the butler on one object and gives it the child that effectRoot
    // names. Automatic release is off so that the pool can't take the object back while its states
    // are watched. The result is null when the effect or the component is missing, so callers
    // assert it first.
    SampleEffectButler* Make(float delay, float duration)
    {
        nlohmann::json butler = { { "type", "SampleEffectButler" }, { "delay", delay },
            { "duration", duration }, { "effectRoot", "Glow" } };
        nlohmann::json pooled = { { "type", "BaseEffect" }, { "autoRelase", false } };
        nlohmann::json effect
            = { { "components", { pooled, butler } }, { "children", { { { "name", "Glow" } } } } };
        WriteAsset("MatchCoreEffects/Glow.json", effect.dump());
        BaseEffect* shown = EffectManager::Instance().ShowEffect("Glow", "Item", -1);
        return shown ? shown->gameObject().GetComponent<SampleEffectButler>() : nullptr;
    }
};

TEST_F(SampleEffectButlerTest, RestartsAfterItsDelay)
{
    SampleEffectButler* butler = Make(0.1f, 1.f);
    ASSERT_NE(butler, nullptr);
    StepFrames(1);
    EXPECT_EQ(butler->CurState(), SampleEffectButler::EffectPlayState::WaitDelay);
    // 0.2 seconds is past the 0.1 second delay but well inside the 1 second duration, so the
    // butler must be found playing.
    StepSeconds(0.2);
    EXPECT_EQ(butler->CurState(), SampleEffectButler::EffectPlayState::Playing);
    EXPECT_TRUE(butler->transform().Find("Glow")->gameObject().activeSelf());
}

TEST_F(SampleEffectButlerTest, WithoutADurationAOneShotHidesAtItsFirstRestart)
{
    SampleEffectButler* butler = Make(0.1f, 0.f);
    ASSERT_NE(butler, nullptr);
    // The same 0.2 seconds with a duration of 0 leads straight to the end state, with the child
    // switched off.
    StepSeconds(0.2);
    EXPECT_EQ(butler->CurState(), SampleEffectButler::EffectPlayState::PlayEnd);
    EXPECT_FALSE(butler->transform().Find("Glow")->gameObject().activeSelf());
}

} // namespace
