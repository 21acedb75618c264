#include "backend/GetUserBaseInfoEvent.hpp"

#include "backend/NewPlayerDefaults.hpp"
#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "backend/UserInfoLocalReq.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/LogManager.hpp"

std::unique_ptr<IGameRequest> GetUserBaseInfoEvent::CreateRequest(GetUserBaseInfoArgs args)
{
    return CreateLocalOrNetRequest<UserInfoLocalReq<GetUserBaseInfoEvent, GetUserBaseInfoArgs>>(
        std::move(args));
}

void GetUserBaseInfoEvent::Send(GetUserBaseInfoArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void GetUserBaseInfoEvent::SendReq()
{
    Send({ PersistantData::userId() });
}

void GetUserBaseInfoEvent::GetDefaultAck()
{
    LogManager::Log("新玩家第一次登陆：GetUserBaseInfoNetReq");
    FillFromDevice();
    Engine::MessageBus::Instance().Broadcast(ACK);
}

void GetUserBaseInfoEvent::FillFromDevice()
{
    NewPlayerDefaults::GetUserBaseInfo();
}
