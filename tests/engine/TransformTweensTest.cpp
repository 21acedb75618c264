/*
 * Runs tweens on real scene objects and checks the values they leave in the transforms, and what
 * becomes of them when their object is killed by target or destroyed. Each frame is 0.02 s, so a
 * 0.04 s tween is halfway after one frame and done after two.
 */
#include "engine/tween/TransformTweens.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/tween/TweenEngine.hpp"

#include "FacilityTestFixture.hpp"

using namespace Engine;

namespace {

class TransformTweensTest : public FacilityTest {
protected:
    SceneGraph& scene = SceneGraph::Instance();
};

} // namespace

TEST_F(TransformTweensTest, MoveScaleAndRotateTheirTransform)
{
    GameObject* parent = scene.CreateGameObject("parent");
    parent->transform().SetPosition({ 10.f, 0.f, 0.f });
    GameObject* child = scene.CreateGameObject("child", parent);
    GameObject* other = scene.CreateGameObject("other");

    DOScale(parent->transform(), { 2.f, 2.f, 1.f }, 0.04f)->SetEase(Ease::Linear);
    // Had this run before the scale on the second frame, it would have placed the child while the
    // parent was at 1.5, and the growth to 2 would have carried it on to about (12.67, 5.33).
    DOMove(child->transform(), { 12.f, 4.f, 0.f }, 0.04f)->SetEase(Ease::Linear);
    DORotate(other->transform(), 90.f, 0.04f)->SetEase(Ease::Linear);
    DOLocalMove(other->transform(), { 0.f, -2.f, 0.f }, 0.04f)->SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(other->transform().rotation(), 45.f, 1e-4f);
    EXPECT_NEAR(other->transform().localPosition().y, -1.f, 1e-5f);
    Frame();
    // Tweens run in the order they were made: the world move, made after the parent's scale,
    // lands exactly although the parent grows under it.
    EXPECT_EQ(child->transform().position(), Vector3(12.f, 4.f, 0.f));
    EXPECT_EQ(parent->transform().localScale(), Vector3(2.f, 2.f, 1.f));
    EXPECT_EQ(other->transform().rotation(), 90.f);
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, KillByObjectAndDestroyedObjectsEndTheirTweensQuietly)
{
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b");
    auto first = DOMove(a->transform(), { 1.f, 0.f, 0.f }, 1.f);
    auto second = DOScale(a->transform(), { 3.f, 3.f, 3.f }, 1.f);
    // Both tweens carry the target of the object, although they were made from its transform.
    EXPECT_EQ(TweenEngine::Instance().Kill(TweenTargetOf(*a)), 2);

    bool completed = false, killed = false;
    auto doomed = DOMove(b->transform(), { 5.f, 0.f, 0.f }, 0.1f);
    doomed->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Frame();
    GameObject::Destroy(b); // gone in this frame's flush
    Frame();
    // Three frames are 0.06 s of 0.1 s, so the tween cannot run out by itself. It ends in the
    // first pass that finds the transform gone, without the kill callback that a normal kill would
    // give.
    EXPECT_TRUE(doomed->IsActive());
    Frame();
    EXPECT_FALSE(doomed->IsActive());
    doomed->Complete();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    EXPECT_TRUE(Errors().empty());
}
