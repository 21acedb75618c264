#include "backend/ChangeLevelStarEvent.hpp"

#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"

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
