/*
 * Checks how ChannelHelper turns the text of Config/Channel.txt into a store's package name, and
 * what the launcher records when the market is opened. The fixture asks for temporary assets, so
 * each test can write its own channel file or leave it out.
 */
#include "backend/ChannelHelper.hpp"
#include "engine/platform/Launcher.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class StoreChannelTest : public TestSupport::EngineFixture {
protected:
    StoreChannelTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        // The package name given here is the id that later appears in the market link.
        ChannelHelper::Init("org.test.game", 7);
    }
    std::string LauncherRecord() const
    {
        // If nothing has been launched and the file is missing, this gives empty text.
        std::ifstream in(dataDir() / "launcher.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(StoreChannelTest, TheChannelPicksItsStoreExactlyAndAnyOtherGetsTheDefaultStore)
{
    // Names must match exactly: "huaweimarket" in lower case, an unknown name and an empty one all
    // end at the default store.
    const struct {
        const char* channel;
        const char* market;
    } cases[] = {
        { "GooglePlayMarket", "com.android.vending" },
        { "BaiduMarket", "com.baidu.appsearch" },
        { "WdjMarket", "com.wandoujia.phoenix2" },
        { "MeizuMarket", "com.meizu.mstore" },
        { "TaptapMarket", "com.taptap" },
        { "HuaweiMarket", "com.huawei.appmarket" },
        { "VivoMarket", "com.bbk.appstore" },
        { "MiMarket", "com.xiaomi.market" },
        { "OppoMarket", "com.oppo.market" },
        { "MoMoYuMarket", "com.playgame.havefun" },
        { "360Market", "com.qihoo.appstore" },
        { "QQMarket", "com.tencent.android.qqdownloader" },
        { "huaweimarket", "com.android.vending" },
        { "desktop", "com.android.vending" },
        { "", "com.android.vending" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        // The newline must not become part of the channel id. Rewriting the file for each case
        // also requires the channel to be read afresh.
        WriteAsset("Config/Channel.txt", std::string(c.channel) + "\n");
        EXPECT_EQ(ChannelHelper::GetChannelID(), c.channel);
        EXPECT_EQ(ChannelHelper::GetMarketURL(), c.market);
    }
}

TEST_F(StoreChannelTest, AnUnreadableChannelGivesTheDefaultStore)
{
    // No channel file has been written here, so the id is empty.
    EXPECT_EQ(ChannelHelper::GetChannelID(), "");
    EXPECT_EQ(ChannelHelper::GetMarketURL(), "com.android.vending");
}

TEST_F(StoreChannelTest, OpeningTheMarketShowsTheGamesPageInTheChannelsStoreWhenItIsInstalled)
{
    WriteAsset("Config/Channel.txt", "HuaweiMarket");
    // The store must be installed before the market is opened, as the expected record names its
    // package.
    Engine::Platform::Launcher::Instance().Install("com.huawei.appmarket");
    ChannelHelper::OpenMarket();
    EXPECT_EQ(LauncherRecord(),
        "{\"view\":\"market://details?id=org.test.game\",\"package\":\"com.huawei.appmarket\"}\n");
}

} // namespace
