/*
 * Sends the request to end a buff and applies the answer to the saved buffs, from the reply or
 * directly in the local case, before acknowledging.
 */
#include "backend/StopBuffEvent.hpp"

#include "backend/BuffSaveDataManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

void StopBuffEvent::SendEvent(int buffID)
{
    Send({ PersistantData::userId(), buffID });
}

void StopBuffEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("buffId", args.type);
}

void StopBuffEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply(
        "StopBuffAck resJsonString", res, ReplyReader::Test::Strict, ReplyReader::FailureLog::MessageJson);
    if (reply.Success())
        ReplyBlocks::Buffs(ClassName, reply.Data());
    // Broadcast whether or not the reply succeeded; after a failure the profile's buffs are
    // unchanged, so the acknowledgement alone does not prove that the buff ended.
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void StopBuffEvent::AnswerLocally(const Args& args)
{
    // Setting the buff's time stamp to the present UTC time is what ends it.
    BuffSaveDataManager::SetBuff(args.type, DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow()));
    AnswerLater([] { Engine::MessageBus::Instance().Broadcast(ACK); });
}
