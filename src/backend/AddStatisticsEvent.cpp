#include "backend/AddStatisticsEvent.hpp"

#include "backend/PersistantData.hpp"
#include "frame/startup/GameManager.hpp"

void AddStatisticsEvent::Send(const std::string& eventName, const std::vector<std::string>& paramsList)
{
    Send(ArgsFor(eventName, paramsList));
}

AddStatisticsArgs AddStatisticsEvent::ArgsFor(
    const std::string& eventName, const std::vector<std::string>& paramsList)
{
    auto at = [&](std::size_t i) { return i < paramsList.size() ? paramsList[i] : std::string(); };
    return { PersistantData::userId(), GameManager::DeviceRegionName(), eventName, at(0), at(1), at(2), at(3),
        at(4), at(5), at(6), at(7) };
}

void AddStatisticsEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("ops", args.ops);
    param.Add("userId", args.userId);
    param.Add("region", args.region);
    for (const auto* value : { &args.param1, &args.param2, &args.param3, &args.param4, &args.param5,
             &args.param6, &args.param7, &args.param8 })
        param.Add("param" + std::to_string(param.Entries().size() - 2), *value);
}

void AddStatisticsEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    LogManager::Log("AddStatisticsAck resJsonString" + LogRedaction::Body(res));
    Engine::MessageBus::Instance().Broadcast(ACK);
}
