#include "backend/ChannelHelper.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"
#include "frame/runtime/LogManager.hpp"

void ChannelHelper::Init(const std::string& bundleIdentifier, int appID)
{
    auto& self = Engine::Service<ChannelHelper>();
    self.bundleIdentifier_ = bundleIdentifier;
    self.appID_ = appID;
}

std::string ChannelHelper::GetChannelID()
{
    const auto text = Engine::Resources::LoadText(kChannelKey);
    if (!text) {
        LogManager::LogError(std::string(kChannelKey) + ": the store channel cannot be read");
        return std::string();
    }
    const auto end = text->find_first_of("\r\n");
    return text->substr(0, end);
}

const std::string& ChannelHelper::BundleIdentifier()
{
    return Engine::Service<ChannelHelper>().bundleIdentifier_;
}

int ChannelHelper::AppID()
{
    return Engine::Service<ChannelHelper>().appID_;
}
