#pragma once

#include <string>

// The store channel of the installed package and the game's page in that channel's store.
// State belongs to the current Runtime; main thread only.
class ChannelHelper final {
public:
    static constexpr const char* kChannelKey = "Config/Channel";
    static constexpr const char* kDefaultMarket = "com.android.vending";
    // The default store's own page of a package, for a device without the channel's store.
    static constexpr const char* kDefaultStorePage = "https://play.google.com/store/apps/details?id=";

    // Keeps the package name and application id for the store operations.
    static void Init(const std::string& bundleIdentifier, int appID);
    // The channel id packaged as "Config/Channel" (a one-line text file); empty, with an error
    // line, when it cannot be read.
    static std::string GetChannelID();
    // The store package of `channel` by the channel table (compared exactly); the default store for
    // any other channel.
    static std::string MarketOf(const std::string& channel);
    // The store package of this package's channel; logs "channel:" with it.
    static std::string GetMarketURL();
    // Shows "market://details?id=" + appPkg in the store application marketPkg. A store that is not
    // installed gives the default store's page of appPkg instead, with a log line.
    static void SwitchToMarket(const std::string& appPkg, const std::string& marketPkg);
    // SwitchToMarket with this package and its channel's store.
    static void OpenMarket();

    static const std::string& BundleIdentifier();
    static int AppID();

private:
    std::string _bundleIdentifier;
    int _appID = 0;
};
