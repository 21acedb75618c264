#pragma once

#include "backend/PersistantData.hpp"
#include "backend/ReplyReader.hpp"
#include "backend/RequestFamily.hpp"

#include <memory>
#include <string>

// The shape of the start-up information families, reached by name by the start-up request batch:
// a GET of R + Path with the user id, a strict reply whose blocks (Self::ApplyReply) go into the
// profile, the acknowledgement always. Self provides ClassName, ACK, NetReqName, Path,
// FillDefaults (a new player's values) and ApplyReply; it may provide Acknowledge(reply) to send
// the acknowledgement with a payload.
template <class Self, class ArgsT> class UserInfoFamily {
public:
    using Args = ArgsT;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::R;

    static std::unique_ptr<IGameRequest> CreateRequest(Args args)
    {
        return CreateFamilyRequest<Self>(std::move(args));
    }
    static void Send(Args args) { CreateRequest(std::move(args))->SendReq(); }
    // Send for the profile's user id.
    static void SendReq() { Send({ PersistantData::userId() }); }
    // A new player's values, no request; the acknowledgement (no payload) at once.
    static void GetDefaultAck()
    {
        LogManager::Log(std::string("新玩家第一次登陆：") + Self::NetReqName);
        Self::FillDefaults();
        Engine::MessageBus::Instance().Broadcast(Self::ACK);
    }

    static void AddParams(const Args& args, ParamMap& param) { param.Add("userId", args.userId); }
    static void OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
    {
        const ReplyReader reply(std::string(Self::ACK) + " resJsonString", res, ReplyReader::Test::Strict,
            ReplyReader::FailureLog::MessageJson);
        if (reply.Success())
            Self::ApplyReply(reply.Data());
        if constexpr (requires { Self::Acknowledge(reply); })
            Self::Acknowledge(reply);
        else
            Engine::MessageBus::Instance().Broadcast(Self::ACK);
    }
    // The local save type: the device keeps none of this, so a new player's values, at once.
    static void AnswerLocally(const Args& /*args*/)
    {
        Self::FillDefaults();
        Engine::MessageBus::Instance().Broadcast(Self::ACK);
    }
};
