/*
 * Sends one statistics event to the game server as a URL query, or does nothing, depending on the
 * save type. Send turns the event into arguments, CreateRequest picks the request class, and
 * SendReq builds the URL and starts the HTTP call. The request object lives only until SendReq
 * returns, so the reply callback carries what it needs itself.
 */
#include "analytics/StatisticsRequest.hpp"

#include "backend/GameVersionController.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/QueryString.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore::Statistics {

namespace {

constexpr double kTimeoutSeconds = 9.0;

class StatisticsNetReq final : public IGameRequest {
public:
    explicit StatisticsNetReq(AddStatisticsArgs a)
        : args(std::move(a))
    {
    }

    void SendReq() override
    {
        const auto& server = GameVersionController::ServerInfo();
        // The text "None" counts as no address, just like an empty one.
        if (!server || server->serverURL.empty() || server->serverURL == "None")
            return; // no server chosen yet: dropped without a word
        ParamMap sent;
        AddStatisticsEvent::AddParams(args, sent);
        Engine::QueryString::Parameters query;
        for (const auto& [key, value] : sent.Entries())
            query.emplace_back(key, ParamMap::TextOf(value));
        // A slash is added only where it is missing: host and host/ both become host/. back()
        // needs a non-empty text, which the test above ensures.
        std::string root = server->serverURL;
        if (root.back() != '/')
            root += '/';
        Engine::HttpRequest request;
        request.url = Engine::QueryString::Append(root + AddStatisticsEvent::Path, query);
        request.timeoutSeconds = kTimeoutSeconds;
        // Captures its own values and not this: StatisticsRequest::Send destroys the request as
        // soon as SendReq returns, so a later reply would find it gone.
        Engine::HttpClient::Instance().Send(std::move(request),
            [ops = args.ops, sent = std::move(sent)](const Engine::HttpResponse& response) {
                if (!response.Ok()) {
                    LogManager::LogWarning("AddStatistics " + ops + " not delivered: "
                        + (response.error.empty() ? "status " + std::to_string(response.status)
                                                  : response.error));
                    return;
                }
                // A temporary request takes the reply in place of the one that sent it; GetAck
                // reads none of its fields, so empty arguments will do.
                StatisticsNetReq({}).GetAck(response.body, sent);
            });
    }
    void GetAck(const std::string& /*res*/, const ParamMap& /*param*/) override
    {
        Engine::MessageBus::Instance().Broadcast(AddStatisticsEvent::ACK);
    }

    AddStatisticsArgs args;
};

// The local save type keeps no statistics.
class StatisticsLocalReq final : public IGameRequest {
public:
    void SendReq() override { }
    void GetAck(const std::string& /*res*/, const ParamMap& /*param*/) override { }
};

} // namespace

std::unique_ptr<IGameRequest> StatisticsRequest::CreateRequest(AddStatisticsArgs args)
{
    if (EventsManager::SaveType() == SaveType::Network)
        return std::make_unique<StatisticsNetReq>(std::move(args));
    return std::make_unique<StatisticsLocalReq>();
}

void StatisticsRequest::Send(const std::string& eventName, const std::vector<std::string>& values)
{
    CreateRequest(AddStatisticsEvent::ArgsFor(eventName, values))->SendReq();
}

} // namespace MatchCore::Statistics
