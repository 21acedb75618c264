#include "engine/physics/Physics2D.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "support/EngineFixture.hpp"

#include <string>

namespace {

using Engine::GameObject;
using Engine::Physics2D;
using Engine::Vector2;

class Physics2DTest : public TestSupport::EngineFixture {
protected:
    GameObject* Box(
        const std::string& name, Vector2 at, Vector2 size, int layer = Engine::Layers::kItem, float z = 0.f)
    {
        GameObject* o = Engine::SceneGraph::Instance().CreateGameObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition({ at.x, at.y, z });
        o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        return o;
    }
    std::string NameAt(Vector2 p, int mask = Physics2D::kAllLayers)
    {
        auto* c = Physics2D::Instance().OverlapPoint(p, mask);
        return c ? c->gameObject().name() : "";
    }
};

TEST_F(Physics2DTest, BoxesFollowTheirPlacementAndLayers)
{
    GameObject* square = Box("square", { 0.f, 0.f }, { 1.f, 1.f });
    GameObject* turned = Box("turned", { 5.f, 0.f }, { 2.f, 1.f });
    turned->transform().SetRotation(90.f); // now 1 wide, 2 tall
    GameObject* scaled = Box("scaled", { 0.f, 5.f }, { 1.f, 1.f }, Engine::Layers::kDefault);
    scaled->transform().SetLocalScale({ 3.f, 1.f, 1.f });
    square->GetComponent<Engine::BoxCollider2D>()->SetOffset({ 0.f, 0.25f });

    const int item = 1 << Engine::Layers::kItem;
    struct Case {
        Vector2 point;
        int mask;
        std::string expected;
    };
    const Case cases[] = {
        { { 0.f, 0.f }, item, "square" },
        { { 0.f, 0.74f }, item, "square" },
        { { 0.f, -0.3f }, item, "" },
        { { 0.5f, 0.75f }, item, "square" },
        { { 5.f, 0.9f }, item, "turned" },
        { { 5.9f, 0.f }, item, "" },
        { { 1.4f, 5.f }, Physics2D::kAllLayers, "scaled" },
        { { 1.4f, 5.f }, item, "" },
        { { 1.6f, 5.f }, Physics2D::kAllLayers, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameAt(c.point, c.mask), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(Physics2DTest, CirclesStayRoundAndLowestZWins)
{
    GameObject* ball = Engine::SceneGraph::Instance().CreateGameObject("ball");
    ball->transform().SetLocalScale({ 2.f, 0.5f, 1.f });
    ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(1.f); // world radius 2
    EXPECT_EQ(NameAt({ 0.f, 1.9f }), "ball");
    EXPECT_EQ(NameAt({ 1.5f, 1.5f }), "");

    Box("back", { 0.f, 0.f }, { 1.f, 1.f }, Engine::Layers::kDefault, 1.f);
    Box("front", { 0.f, 0.f }, { 1.f, 1.f }, Engine::Layers::kDefault, -1.f);
    EXPECT_EQ(NameAt({ 0.f, 0.f }), "front");
    auto all = Physics2D::Instance().OverlapPointAll({ 0.f, 0.f });
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->gameObject().name(), "ball");
    EXPECT_EQ(all[2]->gameObject().name(), "back");
}

TEST_F(Physics2DTest, OnlyLiveCollidersAreFound)
{
    GameObject* a = Box("a", { 0.f, 0.f }, { 1.f, 1.f });
    a->SetActive(false);
    EXPECT_EQ(NameAt({ 0.f, 0.f }), "");
    a->SetActive(true);
    EXPECT_EQ(NameAt({ 0.f, 0.f }), "a");
    a->GetComponent<Engine::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(NameAt({ 0.f, 0.f }), "");
}

} // namespace

namespace {

class Physics2DTemplateTest : public TestSupport::EngineFixture {
protected:
    Physics2DTemplateTest()
        : TestSupport::EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
};

TEST_F(Physics2DTemplateTest, TemplatesCarryColliders)
{
    WriteAsset("MatchCorePrefabs/Square.json", R"({"layer": "Item", "position": [2, 3],
        "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0.25, 0]}],
        "children": [{"name": "Ball", "components": [{"type": "CircleCollider2D", "radius": 0.1}]}]})");
    ASSERT_TRUE(Engine::TemplateLibrary::Instance().Instantiate("MatchCorePrefabs/Square"));
    const int item = 1 << Engine::Layers::kItem;
    auto* hit = Physics2D::Instance().OverlapPoint({ 2.45f, 3.2f }, item);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Square");
    EXPECT_FALSE(Physics2D::Instance().OverlapPoint({ 1.95f, 3.f }, item)) << "the offset moves the box";
    EXPECT_EQ(Physics2D::Instance().OverlapPointAll({ 2.f, 3.05f }).size(), 2u)
        << "the box's edge and the ball";
    EXPECT_EQ(Physics2D::Instance().OverlapPointAll({ 2.f, 3.05f }, item).size(), 1u)
        << "the ball lies on layer 0";
}

} // namespace
