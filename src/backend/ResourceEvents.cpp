#include "backend/ResourceEvents.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"

namespace {

using Test = ReplyReader::Test;
using FailureLog = ReplyReader::FailureLog;

// Each element in decimal followed by ",", the trailing commas removed.
std::string JoinList(const std::vector<int>& list)
{
    std::string text;
    for (int value : list)
        text += std::to_string(value) + ",";
    while (!text.empty() && text.back() == ',')
        text.pop_back();
    return text;
}

void Broadcast(const char* ack)
{
    Engine::MessageBus::Instance().Broadcast(ack);
}

} // namespace

void AddBaseResourceEvent::Send(int coin, int star, int diamond, int life)
{
    Send({ PersistantData::userId(), life, coin, diamond, star });
}

void AddBaseResourceEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("life", args.life);
    param.Add("star", args.star);
    param.Add("diamond", args.diamond);
    param.Add("coin", args.coin);
}

void AddBaseResourceEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("AddBaseResourceAck resJsonString", res, Test::Strict, FailureLog::MessageJson);
    if (!reply.Success())
        return;
    ReplyBlocks::User(ClassName, reply.Data(), true);
    Broadcast(ACK);
}

void AddPackageEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("packageId", args.packageId);
}

void AddPackageEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("AddPackageAck resJsonString", res, Test::Strict, FailureLog::MessageJson);
    if (reply.Success()) {
        ReplyBlocks::Buffs(ClassName, reply.Data());
        ReplyBlocks::User(ClassName, reply.Data());
        ReplyBlocks::Items(ClassName, reply.Data());
    }
    Broadcast(ACK);
}

void AddRewardsEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("rewardsId", args.rewardsId);
}

void AddRewardsEvent::OnReply(const Args& args, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("AddRewardsAck resJsonString", res, Test::Strict, FailureLog::MessageText);
    if (reply.Success()) {
        ReplyBlocks::Buffs(ClassName, reply.Data());
        ReplyBlocks::User(ClassName, reply.Data());
        ReplyBlocks::Items(ClassName, reply.Data());
        auto& rewards = PersistantData::rewardDataDict();
        if (rewards.count(args.rewardsId) != 0)
            LogManager::LogError("已经领取了礼包");
        else
            rewards[args.rewardsId] = RewardInfoData { 0, PersistantData::userId(), args.rewardsId };
    }
    Broadcast(ACK);
}

void ItemAddEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("itemList", JoinList(args.itemList));
    param.Add("itemNumList", JoinList(args.itemNumList));
}

void ItemAddEvent::OnReply(const Args& args, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("ItemAddEventAck resJsonString", res, Test::Strict, FailureLog::MessageJson);
    std::vector<int> added;
    if (reply.Success()) {
        ReplyBlocks::Items(ClassName, reply.Data());
        added = args.itemList;
    }
    Engine::MessageBus::Instance().Broadcast(ACK, added);
}

void ItemAddEvent::AnswerLocally(const Args& args)
{
    auto& items = PersistantData::itemDict();
    for (std::size_t i = 0; i < args.itemList.size() && i < args.itemNumList.size(); ++i)
        items[args.itemList[i]] += args.itemNumList[i];
    AnswerLater([added = args.itemList] { Engine::MessageBus::Instance().Broadcast(ACK, added); });
}

void ItemUseEvent::Send(int itemID, int count)
{
    Send({ PersistantData::userId(), { itemID }, { count } });
}

void ItemUseEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("itemList", JoinList(args.itemList));
    param.Add("itemNumList", JoinList(args.itemNumList));
}

void ItemUseEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("ItemUseEventAck resJsonString", res, Test::Strict, FailureLog::MessageText);
    if (reply.Success())
        ReplyBlocks::Items(ClassName, reply.Data());
    Broadcast(ACK);
}

void WatchAdsEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("adsId", args.adsId);
}

void WatchAdsEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("WatchAdsAck resJsonString", res, Test::Strict, FailureLog::MessageJson);
    if (reply.Success())
        ReplyBlocks::Ads(ClassName, reply.Data());
    Broadcast(ACK);
}

void FinishGuideEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("guideId", args.guideId);
}

void FinishGuideEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    LogReply("FinishGuideAck resJsonString", res);
    Broadcast(ACK);
}
