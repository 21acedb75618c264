/*
 * Checks how transforms turn local position, rotation and scale into world values and back, and
 * how the tree around them behaves. The tests build small trees in the shared scene, set values on
 * one node and read them from another. Several start from the same turned, unevenly scaled parent,
 * because a plain one would hide a wrong order of scale, turn and move. The last test compares the
 * kept world map with point-by-point placement after changes at several levels.
 */
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

// Floats near 10 are about 1e-6 apart, so this leaves room for the rounding of a few sines and
// products.
constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

class TransformTest : public TestSupport::EngineFixture {
protected:
    Engine::SceneGraph& scene = Engine::SceneGraph::Instance();
    // A parent at (10, 5, 1), turned 90 degrees, scaled (2, 3, 1).
    Engine::Transform& MakeParent()
    {
        auto& t = scene.CreateGameObject("parent")->transform();
        t.SetLocalPosition({ 10.f, 5.f, 1.f });
        t.SetLocalRotation(90.f);
        t.SetLocalScale({ 2.f, 3.f, 1.f });
        return t;
    }
};

} // namespace

TEST_F(TransformTest, ChildPlacementGoesThroughTurnedScaledParent)
{
    auto& parent = MakeParent();
    auto& child = scene.CreateGameObject("child", &parent.gameObject())->transform();
    EXPECT_EQ(child.localPosition(), Vector3(0.f, 0.f, 0.f)); // created at local identity
    child.SetLocalPosition({ 1.f, 1.f, 2.f });
    child.SetLocalRotation(30.f);
    child.SetLocalScale({ 0.5f, 0.5f, 1.f });

    // Scale (2, 3) makes (1, 1) into (2, 3); a quarter turn makes that (-3, 2); then + (10, 5).
    ExpectNear(child.position(), { 7.f, 7.f, 3.f });
    // Angles add along the chain, 90 + 30. Scales multiply axis by axis, 2 * 0.5 and 3 * 0.5,
    // although the child is turned.
    EXPECT_NEAR(child.rotation(), 120.f, kEps);
    ExpectNear(child.lossyScale(), { 1.f, 1.5f, 1.f });
    ExpectNear(parent.InverseTransformPoint(child.position()), child.localPosition());

    // A point of the child's own space: (2, 0) -> scale 0.5 -> (1, 0) -> 30 deg -> (cos30, sin30)
    // -> + (1, 1) -> in parent space; then through the parent.
    const Vector3 inParent { 1.f + 0.8660254f, 1.f + 0.5f, 2.f };
    ExpectNear(child.TransformPoint({ 2.f, 0.f, 0.f }), parent.TransformPoint(inParent));
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({ 2.f, -3.f, 4.f })), { 2.f, -3.f, 4.f });
}

TEST_F(TransformTest, WorldSettersRoundTripThroughParent)
{
    auto& parent = MakeParent();
    auto& child = scene.CreateGameObject("child", &parent.gameObject())->transform();
    child.SetPosition({ -4.f, 8.f, 0.5f });
    child.SetRotation(45.f);
    child.SetLossyScale({ 4.f, 6.f, 2.f });
    ExpectNear(child.position(), { -4.f, 8.f, 0.5f });
    EXPECT_NEAR(child.rotation(), 45.f, kEps);
    // 45 in the world under a parent at 90 leaves 45 - 90 = -45. The local scale below is a
    // division per axis: 4 / 2, 6 / 3, 2 / 1.
    EXPECT_NEAR(child.localRotation(), -45.f, kEps);
    ExpectNear(child.localScale(), { 2.f, 2.f, 2.f });
    ExpectNear(child.lossyScale(), { 4.f, 6.f, 2.f });
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement)
{
    auto& parent = MakeParent();
    auto& a = scene.CreateGameObject("a")->transform();
    a.SetLocalPosition({ 3.f, 4.f, 0.f });
    a.SetLocalRotation(10.f);
    a.SetLocalScale({ 2.f, 6.f, 1.f });
    // By default the world placement is kept and the local values are worked out anew, so the
    // scale becomes (2 / 2, 6 / 3, 1).
    a.SetParent(&parent);
    ExpectNear(a.position(), { 3.f, 4.f, 0.f });
    EXPECT_NEAR(a.rotation(), 10.f, kEps);
    ExpectNear(a.lossyScale(), { 2.f, 6.f, 1.f });
    ExpectNear(a.localScale(), { 1.f, 2.f, 1.f });

    // With false the local values stay and the object jumps in the world. Without a parent its
    // local position, about (-0.5, 2.33, -1), is also its world position.
    a.SetParent(nullptr, false);
    ExpectNear(a.localPosition(), a.position());
    EXPECT_EQ(a.parent(), nullptr);
    ExpectNear(a.localScale(), { 1.f, 2.f, 1.f });
}

TEST_F(TransformTest, ZeroScaleParentMapsBackToZeroAndKeepsLocalAxis)
{
    auto& parent = scene.CreateGameObject("flat")->transform();
    parent.SetLocalScale({ 0.f, 1.f, 1.f });
    auto& child = scene.CreateGameObject("child", &parent.gameObject())->transform();
    child.SetLocalScale({ 3.f, 1.f, 1.f });
    // A scale of 0 has no inverse, so x maps back to 0 and not to infinity.
    ExpectNear(parent.InverseTransformPoint({ 5.f, 2.f, 0.f }), { 0.f, 2.f, 0.f });
    // No local x can give a world scale of 7 under 0, so x keeps its old 3, while y becomes 2 / 1.
    child.SetLossyScale({ 7.f, 2.f, 1.f });
    ExpectNear(child.localScale(), { 3.f, 2.f, 1.f });
}

TEST_F(TransformTest, HierarchyFindSiblingsAndCycleRefusal)
{
    TestSupport::LogCapture log;
    auto* root = scene.CreateGameObject("root");
    auto* a = scene.CreateGameObject("a", root);
    auto* b = scene.CreateGameObject("b", root);
    auto* c = scene.CreateGameObject("c", a);
    auto& rt = root->transform();

    EXPECT_EQ(rt.Find("a/c"), &c->transform());
    EXPECT_EQ(rt.Find("b"), &b->transform());
    // A path is matched name by name from the direct children, so a grandchild needs its full
    // path, and an empty part finds nothing.
    for (const char* missing : { "c", "a/x", "", "a/", "/a", "a//c" })
        EXPECT_EQ(rt.Find(missing), nullptr) << missing;
    a->SetActive(false);
    EXPECT_EQ(rt.Find("a/c"), &c->transform()) << "Transform.Find sees inactive objects";

    EXPECT_EQ(rt.childCount(), 2);
    EXPECT_EQ(rt.GetChild(1), &b->transform());
    EXPECT_EQ(rt.GetChild(2), nullptr);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    b->transform().SetAsLastSibling();
    EXPECT_EQ(rt.GetChild(1), &b->transform());
    // An index below 0 means the front; b was last just before, so the move shows.
    b->transform().SetSiblingIndex(-5);
    EXPECT_EQ(rt.GetChild(0), &b->transform());

    // root is the grandparent of c, so this would close a loop. The call logs an error and leaves
    // the tree as it was, which the checks below read from both ends.
    rt.SetParent(&c->transform());
    EXPECT_EQ(rt.parent(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "cannot go under" }));
    EXPECT_EQ(&c->transform().root(), &rt);
    EXPECT_TRUE(c->transform().IsChildOf(rt));
    EXPECT_FALSE(rt.IsChildOf(c->transform()));

    // Roots are ordered too.
    auto* other = scene.CreateGameObject("other");
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(scene.Roots().front(), other);
}

TEST_F(TransformTest, WorldMapFollowsEveryChangeUpTheChain)
{
    auto& top = MakeParent();
    auto& middle = scene.CreateGameObject("middle", &top.gameObject())->transform();
    auto& leaf = scene.CreateGameObject("leaf", &middle.gameObject())->transform();
    auto& other = scene.CreateGameObject("other")->transform();
    other.SetLocalPosition({ -4.f, 2.f, 0.f });
    leaf.SetLocalPosition({ 1.f, 2.f, 0.f });
    // The kept map must agree with the exact placement after each change, wherever it was made.
    auto expectAgrees = [&](const char* after) {
        // Three points fix a 2D affine map: the origin gives the move, the two unit points the
        // columns. That covers shear too, which appears once the middle is turned under the
        // unevenly scaled top.
        const Engine::Affine2& map = leaf.localToWorldMatrix();
        for (const Engine::Vector2 p : { Engine::Vector2 { 0.f, 0.f }, { 1.f, 0.f }, { 0.f, 1.f } }) {
            const Vector3 exact = leaf.TransformPoint({ p.x, p.y, 0.f });
            const Engine::Vector2 kept = map.Apply(p);
            EXPECT_NEAR(kept.x, exact.x, kEps) << after;
            EXPECT_NEAR(kept.y, exact.y, kEps) << after;
        }
    };
    expectAgrees("creation");
    top.SetLocalPosition({ 3.f, -1.f, 0.f });
    expectAgrees("moving the top");
    middle.SetLocalRotation(45.f);
    expectAgrees("turning the middle");
    top.SetLocalScale({ 2.f, 0.5f, 1.f });
    expectAgrees("scaling the top");
    middle.SetParent(&other, false);
    expectAgrees("moving the middle under another root");
    other.SetPosition({ 7.f, 7.f, 0.f });
    expectAgrees("placing the new root in the world");
    leaf.SetRotation(10.f);
    expectAgrees("turning the leaf in the world");
    // The middle is still a child of the destroyed object here. No frame runs before the next
    // line, so it is moved out before the flush removes its old parent.
    Engine::GameObject::Destroy(&other.gameObject());
    middle.SetParent(&top);
    top.SetLocalRotation(-30.f);
    expectAgrees("the old root destroyed, the middle back under the top");
}
