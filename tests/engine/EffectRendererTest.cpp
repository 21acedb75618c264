/*
 * Runs particle, trail and line renderers through engine frames and checks their state and how
 * many items they put in a draw list. Tests build objects in the scene, set public fields, step
 * time and then call Emit on a fresh list. A second fixture writes a template asset and
 * instantiates it, checking that the JSON fields reach the components.
 */
#include "engine/anim/LineRenderer.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/TrailRenderer.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "support/EngineFixture.hpp"

#include <variant>

namespace {

using Engine::ParticleSystem;

class EffectRendererTest : public TestSupport::EngineFixture {
protected:
    Engine::GameObject* Make(const char* name, Engine::GameObject* parent = nullptr)
    {
        return Engine::SceneGraph::Instance().CreateGameObject(name, parent);
    }
    template <class R> std::size_t Drawn(R& renderer)
    {
        Engine::DrawList list;
        renderer.Emit(list);
        return list.Size();
    }
};

TEST_F(EffectRendererTest, ParticlesEmitForTheirDurationThenPlayOut)
{
    auto* fx = Make("Effect");
    auto* burst = fx->AddComponent<ParticleSystem>(); // plays on awake
    burst->duration = 0.5f;
    burst->rateOverTime = 10.f;
    burst->startLifetime = 0.3f;
    EXPECT_TRUE(burst->isPlaying());
    // Six frames of 0.05 s at 10 particles a second make 3; the first is born around 0.1 s, so
    // none has reached its 0.3 s lifetime yet.
    StepSeconds(0.3, 0.05f); // half a particle a frame
    EXPECT_TRUE(burst->isEmitting());
    EXPECT_EQ(burst->particleCount(), 3);
    EXPECT_EQ(Drawn(*burst), 3u);
    // Now at 0.6 s: emission ended at 0.5 s, but a particle born near then lives until about 0.8
    // s. The next step, to 0.9 s, is past them all.
    StepSeconds(0.3, 0.05f);
    EXPECT_FALSE(burst->isEmitting()) << "past its duration";
    EXPECT_TRUE(burst->isPlaying()) << "its particles still fly";
    StepSeconds(0.3, 0.05f);
    EXPECT_TRUE(burst->isStopped());
    EXPECT_EQ(Drawn(*burst), 0u);
}

TEST_F(EffectRendererTest, StopAndClearReachChildSystems)
{
    auto* root = Make("Effect");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* child = Make("Spark", root)->AddComponent<ParticleSystem>();
    // Looping keeps the systems from ending by duration, so a stop below can come only from the
    // calls.
    for (ParticleSystem* s : { parent, child })
        s->loop = true;
    StepSeconds(0.2);
    ASSERT_GT(child->particleCount(), 0);
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
    EXPECT_FALSE(child->isEmitting());
    // A system that no longer emits still counts as playing while particles are left.
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 0);
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying()) << "without children";
    // Clear drops the particles but leaves emission running, unlike the Stop above.
    parent->Clear();
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->isEmitting());
}

TEST_F(EffectRendererTest, TrailsFollowAndFadeAndLinesDrawTheirPoints)
{
    auto* mover = Make("Mover");
    auto* trail = mover->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.1f;
    for (int i = 1; i <= 4; ++i) {
        mover->transform().SetPosition({ 0.5f * static_cast<float>(i), 0.f, 0.f });
        StepFrames(1);
    }
    // Each frame of movement added a point, and n points make n - 1 segments.
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(Drawn(*trail), 3u);
    StepFrames(5);
    EXPECT_EQ(trail->positionCount(), 1) << "old points went; the one under the object stays";
    trail->Clear();
    // Switched off before the next frame, which would otherwise add the point under the object
    // again.
    trail->emitting = false;
    StepFrames(1);
    EXPECT_EQ(trail->positionCount(), 0);

    auto* line = Make("Line")->AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, { 1.f, 0.f, 0.f });
    line->SetPosition(2, { 1.f, 1.f, 0.f });
    line->SetPosition(7, { 9.f, 9.f, 0.f }); // ignored
    line->startColor = { 1.f, 0.f, 0.f, 1.f };
    line->endColor = { 0.f, 0.f, 1.f, 1.f };
    Engine::DrawList list;
    line->Emit(list);
    // Three points give two segments, the first in exactly startColor; setting loop below adds a
    // third that closes the shape.
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Items()[0].color, (Engine::Color { 1.f, 0.f, 0.f, 1.f }));
    const auto& second = std::get<Engine::LineShape>(list.Items()[1].shape);
    EXPECT_EQ(second.to, (Engine::Vector2 { 1.f, 1.f }));
    line->loop = true;
    EXPECT_EQ(Drawn(*line), 3u);
}

} // namespace

namespace {

class EffectTemplateTest : public TestSupport::EngineFixture {
protected:
    EffectTemplateTest()
        : TestSupport::EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
};

TEST_F(EffectTemplateTest, TemplatesCarryEffectRenderers)
{
    // startColor has three numbers, so alpha must default to 1; the positions array also sets the
    // point count.
    WriteAsset("MatchCoreEffects/Ray.json", R"({"components": [
        {"type": "ParticleSystem", "loop": true, "playOnAwake": false, "startColor": [1, 0.5, 0], "sortingOrder": 600},
        {"type": "TrailRenderer", "time": 2, "emitting": false},
        {"type": "LineRenderer", "positions": [[0, 0], [1, 2, 3]], "loop": true}]})");
    Engine::GameObject* ray = Engine::TemplateLibrary::Instance().Instantiate("MatchCoreEffects/Ray");
    ASSERT_TRUE(ray);
    auto* particles = ray->GetComponent<ParticleSystem>();
    EXPECT_TRUE(particles->loop);
    // playOnAwake has to be applied before the component awakes, or it would already be playing
    // here.
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(particles->sortingOrder(), 600);
    EXPECT_EQ(particles->startColor, (Engine::Color { 1.f, 0.5f, 0.f, 1.f }));
    EXPECT_FALSE(ray->GetComponent<Engine::TrailRenderer>()->emitting);
    auto* line = ray->GetComponent<Engine::LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Engine::Vector3 { 1.f, 2.f, 3.f }));
}

} // namespace
