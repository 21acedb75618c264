#include "backend/GetUserInfoEvent.hpp"

#include "backend/ReplyReader.hpp"

void GetUserInfoEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply(
        "GetUserInfo resJsonString", res, ReplyReader::Test::Strict, ReplyReader::FailureLog::MessageText);
    Engine::MessageBus::Instance().Broadcast(ACK);
}
