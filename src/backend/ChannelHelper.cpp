#include "backend/ChannelHelper.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"
#include "engine/platform/Launcher.hpp"
#include "frame/runtime/LogManager.hpp"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, const char*>, 12> kMarkets { {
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
} };

ChannelHelper& State()
{
    return Engine::Service<ChannelHelper>();
}

} // namespace

void ChannelHelper::Init(const std::string& bundleIdentifier, int appID)
{
    auto& self = State();
    self._bundleIdentifier = bundleIdentifier;
    self._appID = appID;
}

std::string ChannelHelper::GetChannelID()
{
    // Progress lines at info level: at error level every start would report errors.
    LogManager::Log("channel0");
    const auto text = Engine::Resources::LoadText(kChannelKey);
    LogManager::Log("channel111111");
    if (!text) {
        LogManager::LogError(std::string("GetChannleID error:") + kChannelKey + " cannot be read");
        return std::string();
    }
    LogManager::Log("channel222222");
    std::string channel = text->substr(0, text->find_first_of("\r\n"));
    LogManager::Log("channel333333");
    LogManager::Log("Channel:" + channel);
    return channel;
}

std::string ChannelHelper::MarketOf(const std::string& channel)
{
    for (const auto& [name, market] : kMarkets)
        if (channel == name)
            return market;
    return kDefaultMarket;
}

std::string ChannelHelper::GetMarketURL()
{
    std::string market = MarketOf(GetChannelID());
    LogManager::Log("channel:" + market);
    return market;
}

void ChannelHelper::SwitchToMarket(const std::string& appPkg, const std::string& marketPkg)
{
    LogManager::Log("进入 " + marketPkg + " 打开" + appPkg);
    auto& launcher = Engine::Platform::Launcher::Instance();
    if (launcher.StartView("market://details?id=" + appPkg, marketPkg))
        return;
    LogManager::LogWarning("The store " + marketPkg + " is not installed; the default store page opens");
    launcher.OpenURL(kDefaultStorePage + appPkg);
}

void ChannelHelper::OpenMarket()
{
    SwitchToMarket(BundleIdentifier(), GetMarketURL());
}

const std::string& ChannelHelper::BundleIdentifier()
{
    return State()._bundleIdentifier;
}

int ChannelHelper::AppID()
{
    return State()._appID;
}
