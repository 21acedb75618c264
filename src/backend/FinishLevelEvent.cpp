#include "backend/FinishLevelEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <algorithm>

namespace {

void Acknowledge(bool isWin)
{
    auto& bus = Engine::MessageBus::Instance();
    bus.Broadcast(FinishLevelEvent::FinishLevel_ACK, isWin);
    bus.Broadcast(Native::GameEvent::HideLoadingMask);
}

} // namespace

void FinishLevelEvent::SendEvent(int level, int bonus, int scoreValue, bool isWin, int levelStar)
{
    Send({ level, PersistantData::userId(), bonus, scoreValue, isWin, levelStar });
}

void FinishLevelEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("levelId", args.levelId);
    param.Add("userId", args.userId);
    param.Add("bonusCoin", args.bonusCoin);
    param.Add("score", args.score);
    param.Add("isWin", args.isWin);
    param.Add("levelStar", args.levelStar);
}

void FinishLevelEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& param)
{
    const ReplyReader reply(
        "FinishLevelAck resJsonString", res, ReplyReader::Test::Strict, ReplyReader::FailureLog::MessageJson);
    auto& bus = Engine::MessageBus::Instance();
    if (reply.Success()) {
        ReplyBlocks::Level(ClassName, reply.Data());
        ReplyBlocks::Buffs(ClassName, reply.Data());
        ReplyBlocks::Items(ClassName, reply.Data());
        ReplyBlocks::User(ClassName, reply.Data());
        bus.Broadcast(ACK, param.Text("isWin") == "True");
    }
    bus.Broadcast(Native::GameEvent::HideLoadingMask);
    if (reply.Malformed())
        ShowReplyError();
}

// The record changes now, so that leaving the level before the answer loses nothing.
void FinishLevelEvent::AnswerLocally(const Args& args)
{
    LevelInfoData& record = PersistantData::levelDataDict()[args.levelId];
    record.id = args.levelId;
    if (args.isWin) {
        ++record.winCount;
        record.score = std::max(record.score, args.score);
        record.levelStar = std::max(record.levelStar, args.levelStar);
        PersistantData::coin(PersistantData::coin() + args.bonusCoin);
    } else {
        ++record.failedCount;
    }
    AnswerLater([isWin = args.isWin] { Acknowledge(isWin); });
}
