#include "frame/assets/ResourceManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "frame/assets/TextAsset.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

class ResourceManagerTest : public TestSupport::EngineFixture {
protected:
    ResourceManagerTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        WriteAsset("UIPrefabs/Tip.json", R"({ "name": "Tip" })");
    }

    TestSupport::LogCapture log;
};

TEST_F(ResourceManagerTest, LoaderServesBeforeInitAndInitStartsAFreshOne)
{
    AssetBaseLoader& first = ResourceManager::AssetLoader();
    ASSERT_TRUE(first.LoadObj("UIPrefabs/Tip"));
    int late = 0;
    first.LoadObjAsync("UIPrefabs/Other", [&](Engine::GameObject*) { ++late; });

    ResourceManager::Init(false);
    StepFrames(2);
    EXPECT_EQ(late, 0) << "the replaced loader's pending load is dropped";
    EXPECT_FALSE(ResourceManager::AssetLoader().GetObjContainer("UIPrefabs/Tip"));
    EXPECT_TRUE(ResourceManager::AssetLoader().LoadObj("UIPrefabs/Tip"));
}

TEST_F(ResourceManagerTest, BundlesSwitchToTheLoaderOverBundles)
{
    ResourceManager::Init(true);
    EXPECT_FALSE(ResourceManager::AssetLoader().LoadAsset<TextAsset>("UIPrefabs/Tip"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Load Bundle Failed: UIPrefabs" }));
}

// A callback that replaces the loader it came from must not leave that loader running.
TEST_F(ResourceManagerTest, InitFromInsideALoadCallbackIsSafe)
{
    Engine::GameObject* got = nullptr;
    ResourceManager::AssetLoader().LoadObjAsync("UIPrefabs/Tip", [&](Engine::GameObject* obj) {
        got = obj;
        ResourceManager::Init(false);
    });
    StepFrames(2);
    EXPECT_TRUE(got);
    EXPECT_FALSE(ResourceManager::AssetLoader().GetObjContainer("UIPrefabs/Tip"));
}

} // namespace
