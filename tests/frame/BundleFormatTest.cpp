#include "frame/bundles/BundleFormat.hpp"
#include "frame/bundles/AssetBundle.hpp"
#include "frame/bundles/AssetBundleManifest.hpp"
#include "frame/bundles/BundleChecksum.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::LogType;

TEST(BundleChecksumTest, KnownValues)
{
    EXPECT_EQ(BundleChecksum::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(BundleChecksum::Crc32("123456789"), 0xCBF43926u);
    EXPECT_TRUE(BundleChecksum::Matches("abc", BundleChecksum::kZeroHash, 0))
        << "nothing named, nothing checked";
    EXPECT_TRUE(BundleChecksum::Matches("abc", BundleChecksum::Md5Hex("abc"), BundleChecksum::Crc32("abc")));
    EXPECT_FALSE(BundleChecksum::Matches("abd", BundleChecksum::Md5Hex("abc"), 0));
    EXPECT_FALSE(BundleChecksum::Matches("abd", BundleChecksum::kZeroHash, BundleChecksum::Crc32("abc")));
}

TEST(BundleFormatTest, EntriesSurviveTheRoundTrip)
{
    const std::string binary("\0\1\2\xff", 4);
    const std::vector<BundleEntry> entries { { "Tip.json", "{}" }, { "Click.wav", binary },
        { "Empty.txt", "" } };
    auto read = BundleFormat::Read(BundleFormat::Write(entries), "test");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*read)[i].name, entries[i].name);
        EXPECT_EQ((*read)[i].data, entries[i].data);
    }
}

TEST(BundleFormatTest, MalformedFilesAreRefusedWithTheirFault)
{
    const std::string good = BundleFormat::Write({ { "A.json", "{}" } });
    struct Case {
        const char* what;
        std::string bytes;
        const char* logged;
    };
    const std::vector<Case> cases {
        { "not a bundle", "PK\3\4 zip file", "not a bundle file" },
        { "cut in the header", good.substr(0, 10), "header cut short" },
        { "cut in an entry", good.substr(0, good.size() - 1), "cut short" },
        { "trailing bytes", good + "x", "after the last entry" },
        { "entry leaving its folder", BundleFormat::Write({ { "../A.json", "{}" } }),
            "not a distinct file name" },
        { "repeated entry", BundleFormat::Write({ { "A.json", "1" }, { "A.json", "2" } }),
            "not a distinct file name" },
        { "huge length",
            good.substr(0, 16) + std::string("\6\0\0\0A.json\xff\xff\xff\xff\xff\xff\xff\xff", 18),
            "cut short" },
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(BundleFormat::Read(c.bytes, "bundle-under-test")) << c.what;
        EXPECT_TRUE(log.Has(LogType::Error, { "bundle-under-test", c.logged })) << c.what;
    }
}

TEST(BundlesVersionInfoTest, ReadsTheFileAndAnswersForMissingBundles)
{
    TestSupport::LogCapture log;
    const std::string hash(32, 'A');
    auto info = BundlesVersionInfo::Read(R"({"version": "7", "bundleInfos": {"UI": {"Name": "UI", "Hash": ")"
            + hash + R"(", "CRC": 4294967295, "LoadStage": 1, "Permanent": true}}})",
        "online");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "7");
    EXPECT_EQ(info->GetBundleHash("ui"), std::string(32, 'a')) << "keys lowercased, hashes kept lowercase";
    EXPECT_EQ(info->GetBundleCRC("ui"), 4294967295u);
    EXPECT_TRUE(info->Find("ui")->Permanent);
    EXPECT_EQ(info->GetBundleHash("other"), BundleChecksum::kZeroHash);
    EXPECT_EQ(info->GetBundleCRC("other"), 0u);
    EXPECT_TRUE(log.Has(LogType::Error, { "No Bundle Info for other" }));

    auto again = BundlesVersionInfo::Read(info->ToJson(), "written");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Find("ui")->CRC, 4294967295u);
    EXPECT_FALSE(BundlesVersionInfo::Read("[1, 2]", "array"));
    EXPECT_FALSE(BundlesVersionInfo::Read("{", "cut"));
}

TEST(AssetBundleManifestTest, AllDependenciesNearestFirstAndCyclesEnd)
{
    AssetBundleManifest manifest;
    manifest.dependencies
        = { { "ui", { "Common", "fx" } }, { "fx", { "common", "ui" } }, { "common", { "fonts" } } };
    EXPECT_EQ(manifest.GetAllDependencies("UI"), (std::vector<std::string> { "common", "fx", "fonts" }));
    EXPECT_EQ(manifest.GetAllDependencies("fx"), (std::vector<std::string> { "common", "ui", "fonts" }));
    EXPECT_TRUE(manifest.GetAllDependencies("fonts").empty());
}

} // namespace
