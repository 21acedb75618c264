/*
 * Writes small atlas index files into a temporary asset folder, loads them through RenderSystem
 * and checks the sprites and the number of logged problems. LoadIndex replaces the same index each
 * time, so a test can load several versions in turn. The page image is plain text, as only the
 * index matters here.
 */
#include "engine/render/SpriteAtlas.hpp"

#include "engine/render/RenderSystem.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

class SpriteAtlasTest : public TestSupport::EngineFixture {
protected:
    SpriteAtlasTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        WriteAsset("Pack/Pack_0.png", "not read headless");
    }

    std::shared_ptr<SpriteAtlas> LoadIndex(const std::string& json)
    {
        WriteAsset("Pack/Pack_Main.atlas.json", json);
        return RenderSystem::Instance().LoadAtlasResource("Pack/Pack_Main");
    }
    // Warnings count as well as errors, so a test need not know which of the two a bad entry
    // causes.
    std::size_t Problems() const { return log_.Count(LogType::Error) + log_.Count(LogType::Warning); }

    TestSupport::LogCapture log_;
};

TEST_F(SpriteAtlasTest, SpritesAreFoundByWholeNameWithTheirGeometry)
{
    auto atlas = LoadIndex(R"({"name": "Pack_Main", "pixelsPerUnit": 128,
        "pages": [{"file": "Pack_0.png", "width": 256, "height": 256}],
        "sprites": [{"name": "Pack_Main-a", "x": 0, "y": 0, "width": 128, "height": 64, "pivotY": 0,
                     "borderLeft": 10},
                    {"name": "Pack_Main-b", "x": 128, "y": 0, "width": "64", "height": 64, "pixelsPerUnit": 32}]})");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "Pack_Main");
    EXPECT_EQ(atlas->SpriteCount(), 2);
    auto a = atlas->GetSprite("Pack_Main-a");
    ASSERT_TRUE(a);
    // 128 x 64 pixels at 128 per unit make 1 x 0.5 units. The pivot defaults to the middle across,
    // giving -0.5, while pivotY 0 puts the lower edge at 0.
    EXPECT_EQ(a->LocalBounds(), (Rect { -0.5f, 0.f, 1.f, 0.5f }));
    EXPECT_EQ(a->border.left, 10.f);
    // The sprite's own 32 pixels per unit overrides the atlas's 128, so 64 pixels become 2 units.
    // Its width is also written as a string, which is accepted.
    EXPECT_EQ(atlas->GetSprite("Pack_Main-b")->UnitSize(), (Vector2 { 2.f, 2.f }));
    EXPECT_FALSE(atlas->GetSprite("a")) << "names are whole, prefix included";
    EXPECT_EQ(Problems(), 0u);
}

TEST_F(SpriteAtlasTest, BadEntriesAreSkippedAndBadFilesRefused)
{
    auto atlas = LoadIndex(R"({"name": "Pack_Main",
        "pages": [{"file": "Pack_0.png", "width": 256, "height": 256}, {"file": "../outside.png"}],
        "sprites": [{"name": "ok", "width": 8, "height": 8},
                    {"name": "ok", "width": 8, "height": 8},
                    {"name": "off-page", "x": 250, "width": 8, "height": 8},
                    {"name": "missing-page", "page": 1, "width": 8, "height": 8},
                    {"name": "", "width": 8, "height": 8}]})");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->SpriteCount(), 1);
    // The bad sprites are a repeated name, one ending at 250 + 8 = 258 on a page 256 wide, one on
    // the refused page and one without a name.
    EXPECT_EQ(Problems(), 5u) << "the outside page and four bad sprites";

    const std::size_t before = Problems();
    EXPECT_FALSE(LoadIndex("{ not json"));
    EXPECT_FALSE(LoadIndex(R"({"name": "x", "pages": []})"));
    EXPECT_FALSE(RenderSystem::Instance().LoadAtlasResource("../Pack/Pack_Main"));
    EXPECT_FALSE(RenderSystem::Instance().LoadAtlasResource("Pack/None"));
    // At least one message for each of the four failed loads; a load may log more than one.
    EXPECT_GE(Problems() - before, 4u);
}

} // namespace
