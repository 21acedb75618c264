#include "backend/GetActivityDataEvent.hpp"

#include "backend/ActivityManager.hpp"
#include "frame/events/Native/GetActivityDataAckArgs.hpp"

void GetActivityDataEvent::Acknowledge(const ReplyReader& reply)
{
    Native::GetActivityDataAckArgs args;
    if (reply.Success()) {
        const auto it = reply.Data().find("activityData");
        if (it != reply.Data().end() && it->is_object())
            Native::FromJsonLenient(*it, args);
        else
            LogManager::LogError("GetActivityDataEvent: the reply has no activityData");
        args.result = true;
        ActivityManager::Instance().UpdateActivityData(args);
    }
    Engine::MessageBus::Instance().Broadcast(ACK, args);
}
