#include "backend/GetUserLevelInfoEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserLevelInfoEvent::CreateRequest(GetUserLevelInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserLevelInfoEvent, GetUserLevelInfoArgs>>(
        std::move(args));
}

void GetUserLevelInfoEvent::Send(GetUserLevelInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserLevelInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserLevelInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserLevelInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserLevelInfoEvent::FillFromDevice() { }
