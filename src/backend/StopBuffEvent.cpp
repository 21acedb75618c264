#include "backend/StopBuffEvent.hpp"

#include "backend/BuffSaveDataManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

namespace {

class StopBuffLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = StopBuffEvent::ClassName;

    explicit StopBuffLocalReq(StopBuffArgs a)
        : args(std::move(a))
    {
    }

    void SendReq() override
    {
        BuffSaveDataManager::SetBuff(args.type, DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow()));
        AnswerLater([] { Engine::MessageBus::Instance().Broadcast(StopBuffEvent::StopBuff_ACK); });
    }
    // Logs the reply and broadcasts the acknowledgement, at once.
    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        Engine::Debug::Log(std::string(StopBuffEvent::StopBuff_ACK) + " resJsonString" + res);
        Engine::MessageBus::Instance().Broadcast(StopBuffEvent::StopBuff_ACK);
    }

    StopBuffArgs args;
};

} // namespace

std::unique_ptr<IGameRequest> StopBuffEvent::CreateRequest(StopBuffArgs args)
{
    return CreateLocalOrNetRequest<StopBuffLocalReq>(std::move(args));
}

void StopBuffEvent::Send(StopBuffArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void StopBuffEvent::SendEvent(int buffID)
{
    Send({ PersistantData::userId(), buffID });
}
