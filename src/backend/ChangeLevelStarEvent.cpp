#include "backend/ChangeLevelStarEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"

#include <algorithm>

void ChangeLevelStarEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("levelId", args.levelId);
    param.Add("levelStar", args.levelStar);
}

void ChangeLevelStarEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("ChangeLevelStar resJsonString", res, ReplyReader::Test::Strict,
        ReplyReader::FailureLog::MessageText);
    if (!reply.Success())
        return;
    if (const auto level = ReplyBlocks::Level(ClassName, reply.Data()))
        Engine::MessageBus::Instance().Broadcast(ACK, level->levelStar);
}

void ChangeLevelStarEvent::AnswerLocally(const Args& args)
{
    LevelInfoData& record = PersistantData::levelDataDict()[args.levelId];
    record.id = args.levelId;
    record.levelStar = std::max(record.levelStar, args.levelStar);
    AnswerLater([stars = record.levelStar] { Engine::MessageBus::Instance().Broadcast(ACK, stars); });
}
