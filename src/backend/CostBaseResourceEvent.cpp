#include "backend/CostBaseResourceEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"

#include <algorithm>

void CostBaseResourceEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("coin", args.coin);
    param.Add("diamond", args.diamond);
    param.Add("life", args.life);
    param.Add("star", args.star);
}

void CostBaseResourceEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("CostBaseResourceAck resJsonString", res, ReplyReader::Test::Strict,
        ReplyReader::FailureLog::MessageJson);
    if (reply.Success())
        ReplyBlocks::User(ClassName, reply.Data());
    Engine::MessageBus::Instance().Broadcast(ACK, reply.Success());
}

void CostBaseResourceEvent::AnswerLocally(const Args& args)
{
    const bool affordable = PersistantData::coin() >= args.coin && PersistantData::diamond() >= args.diamond
        && PersistantData::life() >= args.life && PersistantData::star() >= args.star;
    if (!affordable) {
        AnswerLater([] { Engine::MessageBus::Instance().Broadcast(ACK, false); });
        return;
    }
    PersistantData::coin(std::max(PersistantData::coin() - args.coin, 0));
    PersistantData::diamond(std::max(PersistantData::diamond() - args.diamond, 0));
    PersistantData::life(std::max(PersistantData::life() - args.life, 0));
    PersistantData::star(std::max(PersistantData::star() - args.star, 0));
    AnswerLater([] { Engine::MessageBus::Instance().Broadcast(ACK, true); });
}
