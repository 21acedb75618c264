#include "bundlepack/BundlePacker.hpp"

#include "engine/io/Files.hpp"
#include "frame/bundles/AssetBundle.hpp"
#include "frame/bundles/AssetBundleManifest.hpp"
#include "frame/bundles/BundleChecksum.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::LogType;

class BundlePackerTest : public ::testing::Test {
protected:
    void Write(const std::filesystem::path& relative, const std::string& text)
    {
        const auto path = temp.Path() / "in" / relative;
        std::filesystem::create_directories(path.parent_path());
        Engine::Files::WriteTextAtomic(path, text);
    }
    bool Pack() { return BundlePacker::Pack(temp.Path() / "in", out(), "12"); }
    std::filesystem::path out() const { return temp.Path() / "out"; }

    TestSupport::TempFolder temp;
    TestSupport::LogCapture log;
};

TEST_F(BundlePackerTest, WritesBundlesManifestAndVersionFile)
{
    Write("Common/Hello.json", "{}");
    Write("Common/Click.wav", std::string("RIFF\0\0", 6));
    Write("UI/Tip.json", R"({"name": "Tip"})");
    Write("UI/bundle.json", R"({"LoadStage": 1, "Permanent": true, "Dependencies": ["Common"]})");
    ASSERT_TRUE(Pack());

    auto info = BundlesVersionInfo::Read(*Engine::Files::ReadText(out() / "BundlesVersionInfo.json"), "out");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "12");
    ASSERT_EQ(info->bundleInfos.size(), 3u);
    for (const char* name : { "common", "ui" }) {
        const std::string bytes = *Engine::Files::ReadText(out() / name);
        EXPECT_EQ(info->Find(name)->Hash, BundleChecksum::Md5Hex(bytes)) << name;
        EXPECT_EQ(info->Find(name)->CRC, BundleChecksum::Crc32(bytes)) << name;
    }
    EXPECT_EQ(info->Find("ui")->LoadStage, 1);
    EXPECT_TRUE(info->Find("ui")->Permanent);
    EXPECT_EQ(info->Find("android")->Hash, BundleChecksum::kZeroHash);

    auto ui = AssetBundle::LoadFromFile("ui", out() / "ui");
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->Find("Tip.json"));
    EXPECT_FALSE(ui->Find("bundle.json")) << "the settings are not packed";
    auto manifestBundle = AssetBundle::LoadFromFile("android", out() / "android");
    ASSERT_TRUE(manifestBundle);
    auto manifest = AssetBundleManifest::FromBundle(*manifestBundle);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllDependencies("ui"), std::vector<std::string> { "common" });
}

TEST_F(BundlePackerTest, ProblemsOfTheInputAreNamedAndNothingIsWritten)
{
    Write("ui/Tip.json", "{}");
    Write("ui/Deeper/Other.json", "{}");
    Write("fx/bundle.json", R"({"Dependencies": ["nowhere"]})");
    Write("Android/X.json", "{}");
    EXPECT_FALSE(Pack());
    EXPECT_TRUE(log.Has(LogType::Error, { "Deeper", "only files" }));
    EXPECT_TRUE(log.Has(LogType::Error, { "nowhere" }));
    EXPECT_TRUE(log.Has(LogType::Error, { "\"android\" cannot name a bundle" }));
    EXPECT_FALSE(std::filesystem::exists(out()));
}

} // namespace
