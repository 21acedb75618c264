#include "backend/GetActivityDataEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetActivityDataEvent::CreateRequest(GetActivityDataArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetActivityDataEvent, GetActivityDataArgs>>(
        std::move(args));
}

void GetActivityDataEvent::Send(GetActivityDataArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetActivityDataEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetActivityDataEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetActivityDataNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetActivityDataEvent::FillFromDevice() { }
