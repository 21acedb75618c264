#pragma once

#include <string>

// The store channel of the installed package. State belongs to the current Runtime.
class ChannelHelper final {
public:
    static constexpr const char* kChannelKey = "Config/Channel";

    // Keeps the package name and application id for the store operations.
    static void Init(const std::string& bundleIdentifier, int appID);
    // The channel id packaged as "Config/Channel" (a one-line text file); empty, with an error
    // line, when it cannot be read.
    static std::string GetChannelID();

    static const std::string& BundleIdentifier();
    static int AppID();

private:
    std::string bundleIdentifier_;
    int appID_ = 0;
};
