#include "engine/services/EventAnalyticsService.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine::Services {

namespace {

nlohmann::ordered_json Object(const TextParameters& parameters)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object;
}

} // namespace

EventAnalyticsService& EventAnalyticsService::Instance()
{
    return Service<EventAnalyticsService>();
}

void EventAnalyticsService::Record(nlohmann::ordered_json line)
{
    if (failing)
        throw ServiceError("event analytics: " + line.value("op", std::string()) + " failed");
    record_.Write(line);
}

void EventAnalyticsService::Start(const std::string& appKey, const std::string& channel)
{
    Record({ { "op", "start" }, { "hasAppKey", !appKey.empty() }, { "channel", channel } });
    started_ = true;
}

void EventAnalyticsService::SetLogEnabled(bool enabled)
{
    Record({ { "op", "setLogEnabled" }, { "enabled", enabled } });
}

void EventAnalyticsService::Event(const std::string& eventId, const TextParameters& attributes)
{
    Record({ { "op", "event" }, { "event", eventId }, { "attributes", Object(attributes) } });
}

void EventAnalyticsService::StartLevel(const std::string& level)
{
    Record({ { "op", "startLevel" }, { "level", level } });
}

void EventAnalyticsService::FinishLevel(const std::string& level)
{
    Record({ { "op", "finishLevel" }, { "level", level } });
}

void EventAnalyticsService::Use(const std::string& item, int amount, double price)
{
    Record({ { "op", "use" }, { "item", item }, { "amount", amount }, { "price", price } });
}

} // namespace Engine::Services
