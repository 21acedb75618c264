#include "backend/GetUserAdsInfoEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserAdsInfoEvent::CreateRequest(GetUserAdsInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserAdsInfoEvent, GetUserAdsInfoArgs>>(
        std::move(args));
}

void GetUserAdsInfoEvent::Send(GetUserAdsInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserAdsInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserAdsInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserAdsInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserAdsInfoEvent::FillFromDevice() { }
