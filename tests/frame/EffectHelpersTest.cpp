// The small components effect templates carry: tint, real-time spin and line width.
#include "engine/anim/LineRenderer.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/render/EffectRotate.hpp"
#include "frame/render/LineRendererController.hpp"
#include "frame/render/MaterialColorChanger.hpp"
#include "frame/render/RenderTemplateTypes.hpp"
#include "frame/render/StressReceiver.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

class EffectHelpersTest : public TestSupport::EngineFixture {
protected:
    EffectHelpersTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
    Engine::GameObject* Make(const char* name)
    {
        return Engine::SceneGraph::Instance().CreateGameObject(name);
    }
};

TEST_F(EffectHelpersTest, TintGoesToTheRenderersOwnMaterialEachFrame)
{
    Engine::GameObject* glow = Make("Glow");
    auto* renderer = glow->AddComponent<Engine::SpriteRenderer>();
    auto shared = std::make_shared<Engine::Material>("Sprites/Additive");
    renderer->SetSharedMaterial(shared);
    auto* changer = glow->AddComponent<MaterialColorChanger>();
    changer->color = { 1.f, 0.5f, 0.f, 0.25f };
    StepFrames(1);
    EXPECT_EQ(renderer->material().GetColor("_TintColor"), (Engine::Color { 1.f, 0.5f, 0.f, 0.25f }));
    EXPECT_FALSE(shared->HasProperty("_TintColor")) << "other users of the shared material keep theirs";
    changer->color = Engine::Color::White();
    StepFrames(1);
    EXPECT_EQ(renderer->material().GetColor("_TintColor"), Engine::Color::White());
}

TEST_F(EffectHelpersTest, SpinUsesRealTimeAndWidthFollowsTheController)
{
    auto* rotate = Make("Spin")->AddComponent<EffectRotate>();
    rotate->SpeedZ = 90.f;
    Engine::Time::Instance().SetTimeScale(0.f);
    StepFrames(10, 0.05f);
    EXPECT_NEAR(rotate->transform().localRotation(), 45.f, 1e-3f) << "turns while the game is paused";

    Engine::GameObject* beam = Make("Beam");
    auto* line = beam->AddComponent<Engine::LineRenderer>();
    auto* controller = beam->AddComponent<LineRendererController>();
    controller->width = 0.4f;
    StepFrames(1);
    EXPECT_EQ(line->startWidth, 0.4f);
    EXPECT_EQ(line->endWidth, 0.4f);
}

TEST_F(EffectHelpersTest, EffectTemplatesCarryTheHelpers)
{
    RegisterRenderTemplateTypes(Engine::ComponentFactory::Instance());
    WriteAsset("MatchCoreEffects/Test.json", R"({"components": [
        {"type": "EffectRotate", "SpeedZ": 30},
        {"type": "MaterialColorChanger", "color": [1, 0, 0, 1]},
        {"type": "StressReceiver", "MaximumAngularShake": [1, 2, 3],
         "FadeCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}],
        "children": [{"components": [{"type": "LineRenderer"}, {"type": "LineRendererController", "width": 2}]}]})");
    Engine::GameObject* effect = Engine::TemplateLibrary::Instance().Instantiate("MatchCoreEffects/Test");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetComponent<EffectRotate>()->SpeedZ, 30.f);
    EXPECT_EQ(effect->GetComponent<MaterialColorChanger>()->color, (Engine::Color { 1.f, 0.f, 0.f, 1.f }));
    auto* shake = effect->GetComponent<StressReceiver>();
    EXPECT_EQ(shake->MaximumAngularShake, (Engine::Vector3 { 1.f, 2.f, 3.f }));
    EXPECT_FLOAT_EQ(shake->FadeCurve.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(effect->GetComponentInChildren<LineRendererController>()->width, 2.f);
}

} // namespace
