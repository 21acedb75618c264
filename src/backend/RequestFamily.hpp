#pragma once

#include "backend/GameServerSettings.hpp"
#include "backend/HttpManager.hpp"
#include "backend/IGameRequest.hpp"
#include "backend/LogRedaction.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/runtime/LogManager.hpp"

#include <memory>
#include <string>
#include <utility>

// Which address a family's path goes after: R the server root ("None" while no server is chosen),
// S the chosen server's root (no send without one), V the version address as a whole.
enum class ServerRoot { R, S, V };

// The shape every request family shares. A family (its Event class) provides:
//   ClassName, ACK (its acknowledgement text), Args, Method, Root, Path;
//   static void AddParams(const Args&, ParamMap&) in the order of the wire;
//   static void OnReply(const Args&, const std::string& res, const ParamMap& param);
// and optionally static void AnswerLocally(const Args&), the device's answer in the local save
// type (a family without one sends nothing and acknowledges nothing there), and
// static constexpr bool SkipWithoutServer, to send nothing while the address holds "None".
template <class Family> class NetReqOf final : public IGameRequest {
public:
    explicit NetReqOf(typename Family::Args a)
        : args(std::move(a))
    {
    }

    // The full address; empty when the family needs a chosen server and none is.
    static std::string URL()
    {
        if constexpr (Family::Root == ServerRoot::V)
            return GameServerSettings::VersionURL();
        else if constexpr (Family::Root == ServerRoot::S) {
            const auto root = GameServerSettings::ChosenServerURL();
            return root ? *root + Family::Path : std::string();
        } else
            return GameServerSettings::HttpRootURL() + Family::Path;
    }

    void SendReq() override
    {
        const std::string url = URL();
        if (url.empty()) {
            LogManager::LogError(std::string(Family::ClassName) + ": no server is chosen; nothing is sent");
            return;
        }
        if constexpr (requires { Family::SkipWithoutServer; })
            if (url.find("None") != std::string::npos)
                return;
        auto param = std::make_shared<ParamMap>();
        Family::AddParams(args, *param);
        auto handler = [args = args](const std::string& res, const ParamMap& sent) {
            Family::OnReply(args, res, sent);
        };
        if (Family::Method == RequestType::Post)
            HttpManager::Instance().Post(url, std::move(param), std::move(handler));
        else
            HttpManager::Instance().Get(url, std::move(param), std::move(handler));
    }
    void GetAck(const std::string& res, const ParamMap& param) override { Family::OnReply(args, res, param); }

    typename Family::Args args;
};

template <class Family> class LocalReqOf final : public IGameRequest {
public:
    explicit LocalReqOf(typename Family::Args a)
        : args(std::move(a))
    {
    }

    void SendReq() override
    {
        if constexpr (requires { Family::AnswerLocally(args); })
            Family::AnswerLocally(args);
    }
    // Logs the reply and broadcasts the acknowledgement without a payload.
    void GetAck(const std::string& res, const ParamMap& /*param*/) override
    {
        Engine::Debug::Log(std::string(Family::ACK) + " resJsonString" + LogRedaction::Body(res));
        Engine::MessageBus::Instance().Broadcast(Family::ACK);
    }

    typename Family::Args args;
};

// The variant for the save type in force, read at every call.
template <class Family> std::unique_ptr<IGameRequest> CreateFamilyRequest(typename Family::Args args)
{
    if (GameServerSettings::saveType() == SaveType::Network)
        return std::make_unique<NetReqOf<Family>>(std::move(args));
    return std::make_unique<LocalReqOf<Family>>(std::move(args));
}

// Runs a local answer (its acknowledgement) in the next pass of the delayed calls, as a reply
// would arrive: after the caller's own follow-up to the send, such as the loading mask it raises.
void AnswerLater(std::function<void()> answer);

// The send entries every Event class has: CreateRequest (the variant for the save type in force)
// and Send.
template <class Self, class ArgsT> class FamilyEntries {
public:
    using Args = ArgsT;

    static std::unique_ptr<IGameRequest> CreateRequest(Args args)
    {
        return CreateFamilyRequest<Self>(std::move(args));
    }
    static void Send(Args args) { CreateRequest(std::move(args))->SendReq(); }
};

// Opens the network-error window for a reply that could not be read, so that a caller waiting on
// it is not left behind a loading mask.
void ShowReplyError();
// Logs the prefix and the (redacted) reply, for the families that do not read their replies.
void LogReply(const std::string& prefix, const std::string& res);
