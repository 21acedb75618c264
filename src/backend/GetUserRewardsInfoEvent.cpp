#include "backend/GetUserRewardsInfoEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserRewardsInfoEvent::CreateRequest(GetUserRewardsInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserRewardsInfoEvent, GetUserRewardsInfoArgs>>(
        std::move(args));
}

void GetUserRewardsInfoEvent::Send(GetUserRewardsInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserRewardsInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserRewardsInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserRewardsInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserRewardsInfoEvent::FillFromDevice() { }
