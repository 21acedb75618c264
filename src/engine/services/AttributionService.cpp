/*
 * Writes each accepted event as one record line and answers the handler with 200 before returning;
 * with `failing` set the handler gets 500 and the call then throws.
 */
#include "engine/services/AttributionService.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine::Services {

AttributionService& AttributionService::Instance()
{
    return Service<AttributionService>();
}

void AttributionService::SendEvent(const std::string& eventName, const std::optional<TextParameters>& values)
{
    if (failing) {
        if (handler_)
            handler_(500);
        throw ServiceError("attribution: " + eventName + " failed");
    }
    nlohmann::ordered_json line { { "op", "event" }, { "event", eventName } };
    // No map leaves the key out; an empty map writes an empty object.
    if (values) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *values)
            object[key] = value;
        line["values"] = std::move(object);
    }
    record_.Write(line);
    if (handler_)
        handler_(200);
}

} // namespace Engine::Services
