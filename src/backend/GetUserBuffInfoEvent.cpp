#include "backend/GetUserBuffInfoEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserBuffInfoEvent::CreateRequest(GetUserBuffInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserBuffInfoEvent, GetUserBuffInfoArgs>>(
        std::move(args));
}

void GetUserBuffInfoEvent::Send(GetUserBuffInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserBuffInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserBuffInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserBuffInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserBuffInfoEvent::FillFromDevice() { }
