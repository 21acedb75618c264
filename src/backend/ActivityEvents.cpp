#include "backend/ActivityEvents.hpp"

#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"

namespace {

// Buffs, user and items (or the user alone), then the acknowledgement with the outcome.
void Claim(const char* family, const char* prefix, const char* ack, const std::string& res, bool userOnly)
{
    const ReplyReader reply(prefix, res, ReplyReader::Test::Strict, ReplyReader::FailureLog::None);
    if (reply.Success()) {
        if (!userOnly)
            ReplyBlocks::Buffs(family, reply.Data());
        ReplyBlocks::User(family, reply.Data());
        if (!userOnly)
            ReplyBlocks::Items(family, reply.Data());
    }
    Engine::MessageBus::Instance().Broadcast(ack, reply.Success());
}

void AddPackage(const std::string& userId, int packageId, ParamMap& param)
{
    param.Add("userId", userId);
    param.Add("packageId", packageId);
}

} // namespace

void ActivitySignInEvent::AddParams(const Args& args, ParamMap& param)
{
    AddPackage(args.userId, args.packageId, param);
}

void ActivitySignInEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    Claim(ClassName, "ActivitySignInEventAck resJsonString", ACK, res, false);
}

void ActivityPrizeWheelEventEvent::AddParams(const Args& args, ParamMap& param)
{
    AddPackage(args.userId, args.packageId, param);
    param.Add("isWatchAds", args.isWatchAds);
}

void ActivityPrizeWheelEventEvent::OnReply(
    const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    Claim(ClassName, "PrizeWheelEventAck resJsonString", ACK, res, false);
}

void ActivityStarGiftEvent::AddParams(const Args& args, ParamMap& param)
{
    AddPackage(args.userId, args.packageId, param);
}

void ActivityStarGiftEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    Claim(ClassName, "StarGiftEventAck resJsonString", ACK, res, false);
}

void ActivityFreeGiftEvent::AddParams(const Args& args, ParamMap& param)
{
    AddPackage(args.userId, args.packageId, param);
}

void ActivityFreeGiftEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    Claim(ClassName, "ActivityFreeGiftAck resJsonString", ACK, res, true);
}
