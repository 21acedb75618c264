#include "BundleFixture.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/assets/TextAsset.hpp"
#include "frame/bundles/AssetBundle.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::LogType;

// Bundles packaged with the game, loaded on a first start: "ui" needs "common"; "later" comes
// with the stage-1 load after the base finish.
class LoaderViaBundleTest : public BundleFixture {
protected:
    void SetUp() override
    {
        const std::string wav = *Engine::Files::ReadText(Engine::ShippedAssetsDir() / "Audio/SE/Drop.wav");
        AddBundle("common",
            { { "Hello.json", "hello from a bundle" }, { "Click.wav", wav },
                { "Icons.atlas.json",
                    R"({"name": "Icons", "pages": [{"file": "Icons_0.png", "width": 64, "height": 64}],
                                         "sprites": [{"name": "Icons-star", "width": 32, "height": 32}]})" },
                { "Icons_0.png", "not read headless" } });
        AddBundle("ui", { { "Tip.json", R"({"name": "Tip", "children": [{"name": "Label"}]})" } },
            { 0, false, { "common" } });
        AddBundle("later", { { "Late.json", R"({"name": "Late"})" } }, { 1, false, {} });
        Pack("1", assetsDir() / "bundles" / "android");
        ResourceManager::Init(true);
    }

    static AssetBaseLoader& Loader() { return ResourceManager::AssetLoader(); }

    bool StageOneDone()
    {
        return DriveUntil(
            [&] { return log.Has(LogType::Log, { "Addition Download Bundle Success Finish" }); });
    }
};

TEST_F(LoaderViaBundleTest, FirstStartLoadsEachKindFromThePackagedBundles)
{
    Start(0, ResourceServer::Local);
    ASSERT_TRUE(DriveUntil([&] { return finishes == 1; }));
    EXPECT_EQ(Engine::PlayerPrefs::Instance().GetInt("BundleVersion", -1), 0);

    Engine::GameObject* tip = Loader().LoadObj("ui/Prefabs/Tip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->name(), "Tip");
    EXPECT_EQ(tip->transform().childCount(), 1);
    EXPECT_TRUE(log.Has(LogType::Log, { "ui需要加载依赖：common" }));
    EXPECT_NE(Loader().LoadObj("ui/Prefabs/Tip"), tip) << "a second instance from the same pool";

    auto text = Loader().LoadAsset<TextAsset>("common/Texts/Hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello from a bundle");
    auto clip = Loader().LoadAsset<Engine::AudioClip>("common/Sounds/Click");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Length(), 0.f);
    auto atlas = Loader().LoadAsset<Engine::SpriteAtlas>("common/Icons");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("Icons-star"));
}

TEST_F(LoaderViaBundleTest, KeysThatNameNoAssetYieldNothing)
{
    Start(0, ResourceServer::Local);
    ASSERT_TRUE(DriveUntil([&] { return finishes == 1; }));

    EXPECT_FALSE(Loader().LoadObj("missing/Prefabs/Tip"));
    EXPECT_TRUE(log.Has(LogType::Error, { "Load Bundle Failed: missing" }));
    EXPECT_FALSE(Loader().LoadAsset<TextAsset>("ui")) << "a bundle and no asset";
    EXPECT_FALSE(Loader().LoadObj("ui/Nothing"));
    EXPECT_TRUE(log.Has(LogType::Error, { "Nothing", "ui" }));
    EXPECT_FALSE(Loader().GetObjContainer("ui/Nothing")) << "a failed direct load keeps nothing";
}

TEST_F(LoaderViaBundleTest, AsyncLoadWaitsForItsBundleToArrive)
{
    Engine::GameObject* late = nullptr;
    int calls = 0;
    Loader().LoadObjAsync("later/Late", [&](Engine::GameObject* obj) {
        late = obj;
        ++calls;
    });
    Start(0, ResourceServer::Local);
    ASSERT_TRUE(DriveUntil([&] { return finishes == 1; }));
    EXPECT_EQ(calls, 0) << "the stage-1 bundle is not in yet";

    ASSERT_TRUE(StageOneDone());
    ASSERT_TRUE(DriveUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->name(), "Late");
}

TEST_F(LoaderViaBundleTest, ReleasingAKeyUnloadsItsBundle)
{
    Start(0, ResourceServer::Local);
    ASSERT_TRUE(DriveUntil([&] { return finishes == 1; }));
    ASSERT_TRUE(Loader().LoadObj("ui/Prefabs/Tip"));
    auto opened = AssetBundleManager::GetAssetBundle("ui");

    Loader().ReleaseObj("ui/Prefabs/Tip");
    EXPECT_FALSE(Loader().GetObjContainer("ui/Prefabs/Tip"));
    EXPECT_NE(AssetBundleManager::GetAssetBundle("ui"), opened);
}

} // namespace
