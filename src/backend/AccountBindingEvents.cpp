#include "backend/AccountBindingEvents.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyReader.hpp"

namespace {

using Test = ReplyReader::Test;
using FailureLog = ReplyReader::FailureLog;

void Broadcast(const char* ack)
{
    Engine::MessageBus::Instance().Broadcast(ack);
}

int CodeNumber(const ReplyReader& reply)
{
    try {
        return std::stoi(reply.CodeText());
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void DeleteMachineCodeEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("machineCode", args.machineCode);
}

void DeleteMachineCodeEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    LogReply("DeleteMachineCodeAck resJsonString", res);
    Broadcast(ACK);
}

void ChangeUserIdEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("machineCode", args.machineCode);
    param.Add("newUserId", args.newUserId);
    if (!args.sdkId.empty())
        param.Add("sdkId", args.sdkId);
    if (!args.accessToken.empty())
        param.Add("accessToken", args.accessToken);
}

void ChangeUserIdEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("ChangeUserIdAck resJsonString", res, Test::Lenient, FailureLog::CodeText);
    Broadcast(ACK);
}

void GetSdkByUserIdEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetSdkByUserIdEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
}

void GetSdkByUserIdEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("GetSdkByUserIdAck resJsonString", res, Test::Lenient, FailureLog::CodeText);
    if (reply.Success()) {
        std::vector<SdkData> list;
        const auto it = reply.Data().find("sdk");
        if (it != reply.Data().end() && it->is_array())
            for (const auto& entry : *it)
                if (entry.is_object())
                    list.push_back({ entry.value("id", 0), entry.value("platform", std::string()),
                        entry.value("userId", std::string()), entry.value("sdkId", std::string()) });
        PersistantData::SDKList() = std::move(list);
        LogManager::LogError(
            PersistantData::SDKList().empty() ? "该账号没有绑定过SDK" : "该账号已经绑定过SDK");
    }
    Broadcast(ACK);
}

void GetUserIdBySdkIdEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("sdkId", args.sdkId);
}

void GetUserIdBySdkIdEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("GetUserIdBySdkIdAck resJsonString", res, Test::Lenient, FailureLog::None);
    const auto message = reply.Envelope().find("message");
    const std::string messageText
        = message == reply.Envelope().end() ? std::string() : ReplyReader::TextOf(*message);
    if (reply.Success()) {
        const auto userId = reply.Data().find("userId");
        PersistantData::BindUserId()
            = userId == reply.Data().end() ? std::string() : ReplyReader::TextOf(*userId);
    } else {
        LogManager::LogError("message == " + messageText);
    }
    PersistantData::Code() = CodeNumber(reply);
    PersistantData::Message() = messageText;
    Broadcast(ACK);
}

void SetSDKIDEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("sdkId", args.sdkId);
    param.Add("userId", args.userId);
    param.Add("platform", args.platform);
    if (!args.accessToken.empty())
        param.Add("accessToken", args.accessToken);
}

void SetSDKIDEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("SetSDKIDAck resJsonString", res, Test::Lenient, FailureLog::CodeText);
    Broadcast(ACK);
}
