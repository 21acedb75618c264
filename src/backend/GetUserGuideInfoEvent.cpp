#include "backend/GetUserGuideInfoEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserGuideInfoEvent::CreateRequest(GetUserGuideInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserGuideInfoEvent, GetUserGuideInfoArgs>>(
        std::move(args));
}

void GetUserGuideInfoEvent::Send(GetUserGuideInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserGuideInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserGuideInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserGuideInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserGuideInfoEvent::FillFromDevice() { }
