#include "board/effects/SpriteManager.hpp"

#include "engine/render/Sprite.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class SpriteManagerTest : public TestSupport::EngineFixture {
protected:
    SpriteManagerTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        std::string sprites;
        for (const char* name : { "fairy_hong", "Ice", "Ice_3", "Jelly_1", "prop_zhadan" })
            sprites += std::string(sprites.empty() ? "" : ",") + R"({"name": "MatchCoreAtlas_Core-)" + name
                + R"(", "width": 8, "height": 8})";
        WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core.atlas.json",
            R"({"name": "MatchCoreAtlas_Core", "pages": [{"file": "MatchCoreAtlas_Core_0.png", "width": 64,
                       "height": 64}], "sprites": [)"
                + sprites + "]}");
        WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core_0.png", "png");
        WriteAsset("MatchCoreJsonDatas/Fairy/Red.json", R"({"IconName": "fairy_hong"})");
        WriteAsset("MatchCoreJsonDatas/Prop/Bomb.json", R"({"IconName": "prop_zhadan"})");
        WriteAsset("MatchCoreJsonDatas/Block/Jelly.json", R"({"IconName": "Jelly"})");
    }

    static std::string NameOf(const std::shared_ptr<const Engine::Sprite>& sprite)
    {
        return sprite ? sprite->name : "none";
    }

    SpriteManager& sprites = SpriteManager::Instance();
};

TEST_F(SpriteManagerTest, SpritesResolveByIconNameInTheBoardAtlas)
{
    EXPECT_EQ(NameOf(sprites.GetFairySprite("fairy_hong")), "MatchCoreAtlas_Core-fairy_hong");
    EXPECT_EQ(NameOf(sprites.LoadSprite("fairy_lan")), "none");
    EXPECT_EQ(NameOf(sprites.GetBlockSprite("Ice", 3)), "MatchCoreAtlas_Core-Ice_3");
    EXPECT_EQ(NameOf(sprites.GetBlockSprite("Ice", 2)), "MatchCoreAtlas_Core-Ice");
}

TEST_F(SpriteManagerTest, GoalIconsComeFromTheKindRecords)
{
    EXPECT_EQ(NameOf(sprites.GetLevelTargetSprite(LevelTargetType::Red)), "MatchCoreAtlas_Core-fairy_hong");
    EXPECT_EQ(NameOf(sprites.GetLevelTargetSprite(LevelTargetType::Bomb)), "MatchCoreAtlas_Core-prop_zhadan");
    EXPECT_EQ(NameOf(sprites.GetLevelTargetSprite(LevelTargetType::Jelly)), "MatchCoreAtlas_Core-Jelly_1");
    EXPECT_EQ(NameOf(sprites.GetLevelTargetSprite(LevelTargetType::None)), "none");
}

} // namespace
