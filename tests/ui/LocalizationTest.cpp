/*
 * Checks text lookup by language and key, first against two tiny tables written to a temporary
 * asset folder and then against the tables that ship with the game. The fixture's tests go through
 * the Localization singleton and switch its language as they run, so the order of the steps within
 * a test matters. The last test needs no fixture: it parses the shipped JSON and compares the key
 * sets directly.
 */
#include "engine/ui/Localization.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

using Engine::UI::Localization;

namespace {

class LocalizationTest : public TestSupport::EngineFixture {
protected:
    LocalizationTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        // Neither table has the key "TryAgain", which the first test uses as its missing key.
        WriteAsset("Localization/English.json", R"({"Play": "Play", "LevelName": "Level {0}"})");
        WriteAsset("Localization/Chinese.json", R"({"Play": "开始", "LevelName": "第{0}关"})");
    }
};

TEST_F(LocalizationTest, TextsComeFromTheChosenLanguageAndAMissingKeyIsLoggedAndGivesItselfWhenAsked)
{
    auto& texts = Localization::Instance();
    EXPECT_EQ(texts.GetText("Play"), "Play");
    texts.SetLanguage("Chinese");
    EXPECT_EQ(texts.GetText("Play"), "开始");
    // Format puts the argument in place of {0}, so "第{0}关" with "12" gives "第12关".
    EXPECT_EQ(Localization::Format(texts.GetText("LevelName"), "12"), "第12关");
    // Naming a language reads that table for this call only; the warning checked below still names
    // Chinese as the chosen one.
    EXPECT_EQ(texts.GetText("Play", "English", false), "Play");

    TestSupport::LogCapture log;
    // The flag decides what a missing key gives: the key itself when true, an empty string when
    // false.
    EXPECT_EQ(texts.GetText("TryAgain", true), "TryAgain");
    EXPECT_EQ(texts.GetText("TryAgain", false), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "TryAgain", "Chinese" }));
    // There is no table for this language, so the error names the file looked for. The lookup
    // afterwards gives "Play", which is both the key and the English text.
    texts.SetLanguage("Klingon");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Klingon.json" }));
    EXPECT_EQ(texts.GetText("Play"), "Play");
}

TEST_F(LocalizationTest, ATemplatesFixedTextFollowsTheLanguageWhenItShows)
{
    WriteAsset(
        "UIPrefabs/Sign.json", R"({"name": "Sign", "layer": "UI", "components": [{"type": "RectTransform"},
        {"type": "Text", "text": "Play"}, {"type": "LocalizedText", "key": "Play"}]})");
    Localization::Instance().SetLanguage("Chinese");
    Engine::GameObject* sign = ResourceManager::AssetLoader().LoadObj("UIPrefabs/Sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->GetComponent<Engine::UI::Text>()->text(), "开始");
    // The language changes while the object is inactive, so the text has to be brought up to date
    // by the time it is active again.
    sign->SetActive(false);
    Localization::Instance().SetLanguage("English");
    sign->SetActive(true);
    EXPECT_EQ(sign->GetComponent<Engine::UI::Text>()->text(), "Play");
}

// Every shipped language holds every key of the English table.
TEST(ShippedLocalization, EveryLanguageHasEveryKey)
{
    const auto folder = Engine::ShippedAssetsDir() / "Localization";
    const auto read = [&](const char* language) {
        // Parsing runs with exceptions off: a missing or malformed file gives a discarded value,
        // which is not an object, so the assertions below fail instead of the test throwing.
        std::ifstream file(folder / (std::string(language) + ".json"));
        return nlohmann::json::parse(file, nullptr, false);
    };
    const nlohmann::json english = read("English");
    ASSERT_TRUE(english.is_object());
    for (const char* language : { "Chinese", "ChineseTraditional" }) {
        const nlohmann::json table = read(language);
        ASSERT_TRUE(table.is_object()) << language;
        // The check runs one way only: a key that a translation has and English lacks passes
        // unnoticed.
        for (const auto& [key, text] : english.items())
            EXPECT_TRUE(table.contains(key) && table[key].is_string()) << language << " lacks " << key;
    }
}

} // namespace
