#pragma once

#include "engine/services/ServiceRecord.hpp"
#include "engine/services/TextParameters.hpp"

#include <functional>
#include <optional>
#include <string>

namespace Engine::Services {

// Our stand-in for the mobile-attribution service: named events with an optional text map. Every
// call is recorded in "attribution.jsonl" of the data folder; each event is answered through the
// in-app-event response handler with a status code (200, or 500 with `failing` set, when the
// send also raises ServiceError). A Runtime service; main thread only.
class AttributionService final {
public:
    using ResponseHandler = std::function<void(int statusCode)>;

    static AttributionService& Instance();

    void SetResponseHandler(ResponseHandler handler) { handler_ = std::move(handler); }
    void SendEvent(const std::string& eventName, const std::optional<TextParameters>& values);

    bool failing = false;

private:
    ServiceRecord record_ { "attribution.jsonl" };
    ResponseHandler handler_;
};

} // namespace Engine::Services
