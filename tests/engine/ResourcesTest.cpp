/*
 * Checks how resource keys turn into files and how the data folders come into being, using a
 * runtime whose asset and data paths lie in a temporary folder. Put writes files below that
 * folder, and the tests then load them by key without an extension.
 */
#include "engine/io/Resources.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest()
        : rt(Options())
    {
    }
    Engine::RuntimeOptions Options()
    {
        fs::create_directories(temp.Path() / "assets" / "Configs");
        Engine::RuntimeOptions options;
        options.assetsDir = temp.Path() / "assets";
        options.dataDir = temp.Path() / "data";
        return options;
    }
    void Put(const fs::path& relative, const std::string& text)
    {
        // A failed ASSERT in a helper leaves only the helper; the test itself carries on and fails
        // at its own checks.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(temp.Path() / relative, text));
    }
    // Must stay above the runtime: members are initialised in the order of declaration, and
    // Options() already uses this folder while the runtime is being built. It is also destroyed
    // last.
    TestSupport::TempFolder temp;
    Engine::Runtime rt;
};
} // namespace

TEST_F(ResourcesTest, ExtensionsAreTriedInOrder)
{
    Put("assets/Configs/ConfigSettings.txt", "txt");
    Put("assets/Configs/ConfigSettings.bytes", "bytes");
    EXPECT_EQ(Engine::Resources::LoadText("Configs/ConfigSettings"), "txt");
    Put("assets/Configs/ConfigSettings.json", "{}");
    // The new file wins at once, so the earlier "txt" answer is not reused. The order is json,
    // txt, bytes.
    EXPECT_EQ(Engine::Resources::LoadText("Configs/ConfigSettings"), "{}");
    Put("assets/Blob.bytes", "raw");
    EXPECT_EQ(Engine::Resources::LoadText("Blob"), "raw");
    EXPECT_FALSE(Engine::Resources::LoadText("Missing"));
}

TEST_F(ResourcesTest, KeysOutsideThePackageAreRefused)
{
    // The file really exists with a known extension, so the empty results below come from refusing
    // the key, for relative and absolute paths alike.
    Put("secret.json", "outside");
    TestSupport::LogCapture log;
    EXPECT_FALSE(Engine::Resources::LoadText("../secret"));
    EXPECT_FALSE(Engine::Resources::LoadText((temp.Path() / "secret").string()));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "../secret" }));
}

TEST_F(ResourcesTest, WritableFoldersAreMadeOnDemand)
{
    auto& folders = Engine::DataFolders::Instance();
    // Options() made only the assets folder; asking for the data path is what creates this one.
    EXPECT_FALSE(fs::exists(temp.Path() / "data"));
    EXPECT_EQ(folders.PersistentDataPath(), temp.Path() / "data");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "data"));
    EXPECT_TRUE(fs::is_directory(folders.TemporaryCachePath()));
    EXPECT_EQ(folders.TemporaryCachePath(), temp.Path() / "data" / "cache");
    EXPECT_TRUE(fs::is_directory(folders.ExternalStoragePath()));
    EXPECT_EQ(folders.PackagePath(), temp.Path() / "assets");
}
