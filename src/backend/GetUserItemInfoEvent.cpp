#include "backend/GetUserItemInfoEvent.hpp"

#include "backend/NewPlayerDefaults.hpp"
#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserItemInfoEvent::CreateRequest(GetUserItemInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserItemInfoEvent, GetUserItemInfoArgs>>(
        std::move(args));
}

void GetUserItemInfoEvent::Send(GetUserItemInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserItemInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserItemInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserItemInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserItemInfoEvent::FillFromDevice()
{
    NewPlayerDefaults::GetUserItemInfo();
}
