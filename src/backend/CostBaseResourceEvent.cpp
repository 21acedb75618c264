#include "backend/CostBaseResourceEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"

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
    // The device answers as the server would, from the balance it holds when it answers.
    AnswerLater([args] {
        const bool affordable = PersistantData::coin() >= args.coin
            && PersistantData::diamond() >= args.diamond && PersistantData::life() >= args.life
            && PersistantData::star() >= args.star;
        if (affordable) {
            PersistantData::coin(PersistantData::coin() - args.coin);
            PersistantData::diamond(PersistantData::diamond() - args.diamond);
            PersistantData::life(PersistantData::life() - args.life);
            PersistantData::star(PersistantData::star() - args.star);
        }
        Engine::MessageBus::Instance().Broadcast(ACK, affordable);
    });
}
