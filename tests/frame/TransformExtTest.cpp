#include "frame/tools/TransformExt.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

class TransformExtTest : public TestSupport::EngineFixture {
protected:
    Engine::GameObject* Make(const char* name, Engine::GameObject* parent = nullptr)
    {
        return Engine::SceneGraph::Instance().CreateGameObject(name, parent);
    }
};

} // namespace

TEST_F(TransformExtTest, MatchesIgnoringCaseAndAfterTheFirstColon)
{
    Engine::GameObject* root = Make("Window");
    Engine::GameObject* prefixed = Make("Root:Icon", root);
    Engine::GameObject* upper = Make("ICON2", root);
    Engine::GameObject* twoColons = Make("a:b:c", root);
    upper->SetActive(false); // inactive objects are searched too

    EXPECT_EQ(TransformExt::FindTransform(root->transform(), "icon"), &prefixed->transform());
    EXPECT_EQ(TransformExt::FindTransform(root->transform(), "Icon2"), &upper->transform());
    EXPECT_EQ(TransformExt::FindTransform(root->transform(), "b:C"), &twoColons->transform());
    EXPECT_EQ(TransformExt::FindTransform(root->transform(), "c"), nullptr);
    EXPECT_EQ(TransformExt::FindTransform(root->transform(), "root"), nullptr);
    EXPECT_EQ(TransformExt::FindTransform(root->transform(), "WINDOW"), &root->transform());
}

TEST_F(TransformExtTest, PreOrderFindsTheMatchOfTheEarlierSubtreeFirst)
{
    Engine::GameObject* root = Make("Root");
    Engine::GameObject* first = Make("First", root);
    Engine::GameObject* deep = Make("Target", Make("Inner", first));
    Engine::GameObject* later = Make("Target", root);
    EXPECT_EQ(TransformExt::FindChildTransform(root->transform(), "target"), &deep->transform());
    EXPECT_EQ(TransformExt::FindTransform(later->transform(), "target"), &later->transform());

    const auto children = TransformExt::GetChildren(root->transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &first->transform());
    EXPECT_EQ(children[1], &later->transform());
}
