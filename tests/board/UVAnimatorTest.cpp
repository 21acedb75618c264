#include "board/effects/UVAnimator.hpp"

#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

#include "support/BoardModelSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// A piece template whose picture wobbles: curves that are constant 1 over the whole push.
class UVAnimatorTest : public BoardTest::BoardFixture {
protected:
    UVAnimatorTest()
    {
        WriteAsset("MatchCorePrefabs/Fairy/Wobbly.json", R"({
            "components": [{"type": "BaseEffect", "autoRelase": false, "layerObjects": [""]}, {"type": "CoreObject"}],
            "children": [{"name": "Icon", "components": [
                {"type": "SpriteRenderer"},
                {"type": "UVAnimator",
                 "BounceCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]},
                 "BoomCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}}]}]
        })");
        BaseEffect* effect = ObjectPoolManager::Instance().GetObject("MatchCorePrefabs/Fairy/Wobbly");
        animator = effect->gameObject().GetComponent<CoreObject>()->UVAnimator();
        animator->Init();
        renderer = animator->spriteRenderer();
        rest = renderer->sharedMaterial();
    }

    float OffsetX()
    {
        return renderer->sharedMaterial() ? renderer->sharedMaterial()->GetFloat("_BoomOffsetX") : 0.f;
    }
    float OffsetY()
    {
        return renderer->sharedMaterial() ? renderer->sharedMaterial()->GetFloat("_BoomOffsetY") : 0.f;
    }

    UVAnimator* animator = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    std::shared_ptr<Engine::Material> rest;
};

TEST_F(UVAnimatorTest, PushesAddUpForEightTenthsThenTheMaterialAtRestReturns)
{
    ASSERT_NE(renderer, nullptr);
    animator->BoomMove({ 0.f, 0.f }, { 1.f, 0.f }, 1000.f);
    EXPECT_TRUE(animator->isDirty());
    StepFrames(1);
    EXPECT_FLOAT_EQ(OffsetX(), 1.f);
    EXPECT_FLOAT_EQ(OffsetY(), 0.f);
    EXPECT_NE(renderer->sharedMaterial(), rest); // the renderer's own copy
    animator->BoomMove({ 0.f, 0.f }, { 2.f, 0.f }, 1000.f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(OffsetX(), 2.f);

    StepFrames(37); // the first push is in its 39th step
    EXPECT_FLOAT_EQ(OffsetX(), 2.f);
    StepFrames(1); // the first push ends at 0.8 s
    EXPECT_FLOAT_EQ(OffsetX(), 1.f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(OffsetX(), 0.f); // the second has ended too; nothing is summed
    StepFrames(1);
    EXPECT_EQ(renderer->sharedMaterial(), rest);
    EXPECT_FALSE(animator->isDirty());
}

TEST_F(UVAnimatorTest, BouncesPushAgainstTheFallDirectionOnly)
{
    animator->BounceMove({}, 1000.f, { 0.f, -1.f }); // falling down pushes up: y is negated on the material
    StepFrames(1);
    EXPECT_FLOAT_EQ(OffsetX(), 0.f);
    EXPECT_FLOAT_EQ(OffsetY(), -1.f);
    animator->InitShaderParams();

    animator->BounceMove({}, 1000.f, { 1.f, 1.f });
    StepFrames(1);
    EXPECT_FLOAT_EQ(OffsetX(), 0.f);
    EXPECT_FLOAT_EQ(OffsetY(), 0.f);

    animator->BoomMove({ 3.f, 3.f }, { 3.f, 3.f }, 1000.f); // blast and piece in one place
    StepSeconds(1.0);
    EXPECT_FALSE(animator->isDirty());
}

} // namespace
