// The shipped art against the shipped data and the board code: every board and interface sprite
// the data names or the board asks for is in the atlases, and the atlases load without a complaint.
#include "board/effects/SpriteManager.hpp"
#include "board/generator/GeneratorStyle.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "frame/render/AtlasManager.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Every match of `pattern` (its first group) in the .json files below `folder`.
std::set<std::string> NamesIn(const std::filesystem::path& folder, const std::regex& pattern)
{
    // A set, so a name that many files repeat is checked once.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // The iterator refers into `s`, which therefore has to be a named string that outlives the
        // loop; a default-built iterator marks the end.
        for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

class ShippedAtlasesTest : public TestSupport::EngineFixture {
protected:
    // Captures from before the test body starts, so the closing counts cover every load the body
    // makes.
    TestSupport::LogCapture log;
};

TEST_F(ShippedAtlasesTest, EverySpriteTheDataNamesIsDrawn)
{
    const std::filesystem::path assets = assetsDir();
    std::set<std::string> wanted
        = NamesIn(assets / "JsonData", std::regex("\"(MatchCoreAtlas_Core-[A-Za-z0-9_]+)\""));
    // These files store the icon name bare, so the atlas prefix is added here to get the same form
    // as the names found in JsonData.
    for (const char* kind : { "Fairy", "Prop" })
        for (const std::string& icon :
            NamesIn(assets / "MatchCoreJsonDatas" / kind, std::regex("\"IconName\"\\s*:\\s*\"([^\"]+)\"")))
            wanted.insert("MatchCoreAtlas_Core-" + icon);
    // Keeps the loop below from passing on nothing, should the patterns stop matching the data's
    // format.
    ASSERT_GT(wanted.size(), 20u);
    for (const std::string& name : wanted)
        EXPECT_TRUE(AtlasManager::LoadSprite(name)) << name;

    for (const char* key : { "MatchCoreAtlas/MatchCoreAtlas_Core", "MatchCoreAtlas/MatchCoreAtlas_Background",
             "UIAtlas/UIAtlas_Common" })
        EXPECT_TRUE(AtlasManager::LoadSpriteAtlas(key)) << key;
    EXPECT_EQ(AtlasManager::LoadSpriteAtlas("MatchCoreAtlas/MatchCoreAtlas_Background")->SpriteCount(), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ShippedAtlasesTest, EverySpriteTheBoardAsksForIsDrawn)
{
    std::set<std::string> wanted { "item_spot_01", "item_spot_02", "teleport_01_001", "teleport_01_002",
        "teleport_02_001", "teleport_02_002" };
    // An empty icon means the style has none. Scanning up to 300 picks up styles with gaps between
    // their numbers, and the set folds styles that share an icon.
    for (int style = 0; style <= 300; ++style)
        if (const std::string_view icon = MatchCore::GeneratorStyleIcon(style); !icon.empty())
            wanted.insert(std::string(icon));
    // Six fixed names are listed above, so the styles have to contribute exactly 30 more distinct
    // ones; a new style icon means raising this number.
    ASSERT_EQ(wanted.size(), 36u);
    for (const std::string& name : wanted)
        EXPECT_TRUE(MatchCore::SpriteManager::Instance().LoadSprite(name)) << name;
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
}

} // namespace
