#include "engine/prefs/PlayerPrefs.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {
class PlayerPrefsTest : public ::testing::Test {
protected:
    // Each call is a fresh run of the game over the same data folder.
    Engine::Runtime& NewRun()
    {
        rt.reset();
        Engine::RuntimeOptions options;
        options.dataDir = temp.Path();
        rt.emplace(options);
        return *rt;
    }
    void TearDown() override { rt.reset(); }
    fs::path File() const { return temp.Path() / "prefs.json"; }

    TestSupport::TempFolder temp;
    std::optional<Engine::Runtime> rt;
};
} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestartWithoutAnExplicitSave)
{
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetInt("JsonVersion", 7);
    prefs.SetFloat("MusicVolume", -80.f);
    prefs.SetFloat("Ratio", 0.1f);
    prefs.SetString("Name", "玩家 \"one\"");
    prefs.SetInt("Gone", 1);
    prefs.DeleteKey("Gone");

    NewRun();
    auto& again = Engine::PlayerPrefs::Instance();
    EXPECT_EQ(again.GetInt("JsonVersion"), 7);
    EXPECT_EQ(again.GetFloat("MusicVolume"), -80.f);
    EXPECT_EQ(again.GetFloat("Ratio"), 0.1f);
    EXPECT_EQ(again.GetString("Name"), "玩家 \"one\"");
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_TRUE(again.HasKey("JsonVersion"));

    again.DeleteAll();
    EXPECT_TRUE(again.Save());
    NewRun();
    EXPECT_FALSE(Engine::PlayerPrefs::Instance().HasKey("JsonVersion"));
}

TEST_F(PlayerPrefsTest, WrongTypeAndMissingKeysGiveTheDefault)
{
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetInt("i", 3);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "x");
    EXPECT_EQ(prefs.GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetInt("none", 9), 9);
    prefs.SetString("i", "now text"); // a set replaces a value of another type
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, SaveIsAtomicAndLeavesOnlyTheFile)
{
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save());
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(temp.Path()))
        entries.push_back(e.path().filename());
    EXPECT_EQ(entries, std::vector<fs::path> { "prefs.json" });
    auto text = Engine::Files::ReadText(File());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"a\": 2"), std::string::npos);
}

TEST_F(PlayerPrefsTest, BrokenFilesAreMovedAsideAndLogged)
{
    struct Broken {
        const char* text;
    };
    const Broken cases[]
        = { { "{\"JsonVersion\": 7, \"Name\": \"ab" }, { "" }, { "[1, 2]" }, { "\x01\x02 garbage" } };
    for (const auto& c : cases) {
        rt.reset();
        for (const auto& e : fs::directory_iterator(temp.Path()))
            fs::remove(e.path());
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(File(), c.text));
        TestSupport::LogCapture log;
        NewRun();
        auto& prefs = Engine::PlayerPrefs::Instance();
        EXPECT_FALSE(prefs.HasKey("JsonVersion")) << c.text;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { File().string(), "prefs.json.corrupt" })) << c.text;
        EXPECT_EQ(Engine::Files::ReadText(temp.Path() / "prefs.json.corrupt"), c.text);
        EXPECT_FALSE(fs::exists(File()));

        prefs.SetInt("JsonVersion", 8); // the next save starts a new file
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Engine::Files::ReadText(temp.Path() / "prefs.json.corrupt"), c.text);
    }
}

TEST_F(PlayerPrefsTest, AnEarlierCorruptCopyIsKept)
{
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(temp.Path() / "prefs.json.corrupt", "first"));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(File(), "second"));
    TestSupport::LogCapture log;
    NewRun();
    Engine::PlayerPrefs::Instance();
    EXPECT_EQ(Engine::Files::ReadText(temp.Path() / "prefs.json.corrupt"), "first");
    EXPECT_EQ(Engine::Files::ReadText(temp.Path() / "prefs.json.corrupt.1"), "second");
}

TEST_F(PlayerPrefsTest, UnusableValuesAreDroppedOneByOne)
{
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(File(),
        R"({"ok": 5, "flag": true, "list": [1], "huge": 99999999999, "neg": -3, "big": 18446744073709551615})"));
    TestSupport::LogCapture log;
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    EXPECT_EQ(prefs.GetInt("ok"), 5);
    EXPECT_EQ(prefs.GetInt("neg"), -3);
    EXPECT_FALSE(prefs.HasKey("flag"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { File().string(), "\"flag\"" }));
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, AFileNestedTooDeepIsMovedAsideAndTheGameStarts)
{
    const std::string text
        = "{\"JsonVersion\": 3, \"x\": " + std::string(60000, '[') + std::string(60000, ']') + "}";
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(File(), text));
    TestSupport::LogCapture log;
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    EXPECT_FALSE(prefs.HasKey("JsonVersion"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "nested deeper than" }));
    EXPECT_EQ(Engine::Files::ReadText(temp.Path() / "prefs.json.corrupt"), text);
}

TEST_F(PlayerPrefsTest, FloatsThatAreNotFiniteAreRefused)
{
    ASSERT_TRUE(
        Engine::Files::WriteTextAtomic(File(), R"({"MusicVolume": 1e39, "SoundVolume": -1e300, "ok": 0.5})"));
    TestSupport::LogCapture log;
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    EXPECT_FALSE(prefs.HasKey("MusicVolume"));
    EXPECT_FALSE(prefs.HasKey("SoundVolume"));
    EXPECT_EQ(prefs.GetFloat("ok"), 0.5f);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "\"MusicVolume\"", "dropped" }));

    prefs.SetFloat("MusicVolume", std::numeric_limits<float>::infinity());
    prefs.SetFloat("SoundVolume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(prefs.HasKey("MusicVolume"));
    EXPECT_FALSE(prefs.HasKey("SoundVolume"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Engine::Files::ReadText(File())->find("null"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherTypeIsLoggedOnce)
{
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(File(), R"({"UserID": 5})"));
    TestSupport::LogCapture log;
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    EXPECT_EQ(prefs.GetString("UserID", "d"), "d");
    EXPECT_EQ(prefs.GetString("UserID", "d"), "d");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "\"UserID\"", "holds an int", "read as a string" }));
}

TEST_F(PlayerPrefsTest, AStringThatIsNotUtf8IsSavedWithoutThrowing)
{
    NewRun();
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetString("Name", "ab\xff\xfe");
    EXPECT_TRUE(prefs.Save());
    NewRun();
    EXPECT_TRUE(Engine::PlayerPrefs::Instance().HasKey("Name"));
}
