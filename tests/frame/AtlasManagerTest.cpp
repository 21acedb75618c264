#include "frame/render/AtlasManager.hpp"

#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Engine::LogType;

class AtlasManagerTest : public TestSupport::EngineFixture {
protected:
    AtlasManagerTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        WriteAtlas("MatchCoreAtlas/MatchCoreAtlas_Core", "MatchCoreAtlas_Core",
            { "MatchCoreAtlas_Core-ItemIcon_Coin" });
        WriteAtlas("Solo/Solo", "Solo", { "Solo-a" });
    }

    // An atlas index of 8 x 8 sprites on one page; the page's pixels are not read headless.
    void WriteAtlas(
        const std::string& key, const std::string& name, std::initializer_list<const char*> sprites)
    {
        std::string json = R"({"name": ")" + name + R"(", "pages": [{"file": ")" + name
            + R"(_0.png", "width": 64, "height": 64}], "sprites": [)";
        bool first = true;
        for (const char* sprite : sprites) {
            json += std::string(first ? "" : ",") + R"({"name": ")" + sprite
                + R"(", "width": 8, "height": 8})";
            first = false;
        }
        WriteAsset(key + ".atlas.json", json + "]}");
        WriteAsset(std::filesystem::path(key).parent_path() / (name + "_0.png"), "png");
    }

    TestSupport::LogCapture log;
};

TEST_F(AtlasManagerTest, SpriteNamesTellTheirAtlasKey)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        { "MatchCoreAtlas_Core-ItemIcon_Coin", "MatchCoreAtlas/MatchCoreAtlas_Core" },
        { "Solo-a", "Solo/Solo" },
        { "A_b_c-x-y", "A/A_b_c" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AtlasManager::AtlasKeyOf(c.name), std::optional<std::string>(c.key)) << c.name;

    auto sprite = AtlasManager::LoadSprite("MatchCoreAtlas_Core-ItemIcon_Coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "MatchCoreAtlas_Core-ItemIcon_Coin");
    EXPECT_TRUE(AtlasManager::IsCached("MatchCoreAtlas/MatchCoreAtlas_Core"));
    EXPECT_FALSE(AtlasManager::LoadSprite("MatchCoreAtlas_Core-ItemIcon_None"));
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

TEST_F(AtlasManagerTest, MalformedNamesAndMissingAtlasesGiveNothingAndOneWarning)
{
    EXPECT_FALSE(AtlasManager::LoadSprite("NoDash"));
    EXPECT_TRUE(log.Has(LogType::Warning, { "ImageName Error!! NoDash" }));
    EXPECT_FALSE(AtlasManager::LoadSprite("Gone_Atlas-x"));
    EXPECT_TRUE(log.Has(LogType::Warning, { "LoadSprite Failed， No Atlas：Gone/Gone_Atlas" }));
    EXPECT_FALSE(AtlasManager::IsCached("Gone/Gone_Atlas"));

    int calls = 0;
    AtlasManager::LoadSpriteAsync("Gone_Atlas-x", [&](auto) { ++calls; });
    AtlasManager::LoadSpriteAsync("NoDash", [&](auto) { ++calls; });
    StepFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Has(LogType::Error, { "No atlas: Gone/Gone_AtlasimageName: Gone_Atlas-x" }));
}

TEST_F(AtlasManagerTest, ASecondLoadUsesTheCacheUntilReleased)
{
    ASSERT_TRUE(AtlasManager::LoadSprite("Solo-a"));
    std::filesystem::remove(assetsDir() / "Solo/Solo.atlas.json");
    EXPECT_TRUE(AtlasManager::LoadSprite("Solo-a")) << "not read again";

    AtlasManager::ReleaseAtlas("Solo/Solo");
    EXPECT_TRUE(log.Has(LogType::Log, { "Release Atlas: Solo/Solo" }));
    EXPECT_FALSE(ResourceManager::AssetLoader().GetResourceContainer("Solo/Solo"))
        << "released in the loader too";
    EXPECT_FALSE(AtlasManager::LoadSprite("Solo-a"));
}

TEST_F(AtlasManagerTest, AtlasesLoadedAsynchronouslyStayInTheLoaderOnly)
{
    std::shared_ptr<Engine::SpriteAtlas> got;
    AtlasManager::LoadAtlasAsync("Solo/Solo", [&](auto atlas) { got = atlas; });
    EXPECT_FALSE(got) << "arrives on a later frame";
    StepFrames(2);
    ASSERT_TRUE(got);
    EXPECT_FALSE(AtlasManager::IsCached("Solo/Solo"));

    AtlasManager::ReleaseAtlas("Solo/Solo");
    EXPECT_FALSE(log.Has(LogType::Log, { "Release Atlas" })) << "not this manager's key";
    EXPECT_TRUE(ResourceManager::AssetLoader().GetResourceContainer("Solo/Solo"));

    // The permanent list: the common load caches what arrives and reports what does not.
    AtlasManager::PermanentAtlasPathList() = { "Solo/Solo", "Gone/Gone" };
    AtlasManager::LoadCommonAtlasAsync();
    StepFrames(2);
    EXPECT_TRUE(AtlasManager::IsCached("Solo/Solo"));
    EXPECT_TRUE(log.Has(LogType::Error, { "No atlas: Gone/Gone" }));
    AtlasManager::ReleaseAll();
    EXPECT_FALSE(AtlasManager::IsCached("Solo/Solo"));
    EXPECT_FALSE(ResourceManager::AssetLoader().GetResourceContainer("Solo/Solo"));
}

TEST_F(AtlasManagerTest, RenderSpritesArriveLaterAndTemplatesResolveNames)
{
    auto* object = Engine::SceneGraph::Instance().CreateGameObject("Piece");
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto* gone
        = Engine::SceneGraph::Instance().CreateGameObject("Gone")->AddComponent<Engine::SpriteRenderer>();
    AtlasManager::SetRenderSprite(*renderer, "Solo-a");
    AtlasManager::SetRenderSprite(*gone, "Solo-a");
    Engine::GameObject::Destroy(&gone->gameObject());
    StepFrames(3);
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->name, "Solo-a");

    AtlasManager::Init();
    EXPECT_EQ(Engine::RenderSystem::Instance().ResolveSprite("MatchCoreAtlas_Core-ItemIcon_Coin")->name,
        "MatchCoreAtlas_Core-ItemIcon_Coin");
}

} // namespace
