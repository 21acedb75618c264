#include "backend/StartLevelEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"

namespace {

void Acknowledge()
{
    auto& bus = Engine::MessageBus::Instance();
    bus.Broadcast(StartLevelEvent::StartLevel_ACK);
    bus.Broadcast(Native::GameEvent::HideLoadingMask);
}

class StartLevelLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = StartLevelEvent::ClassName;

    explicit StartLevelLocalReq(StartLevelArgs a)
        : args(std::move(a))
    {
    }

    void SendReq() override { AnswerLater(Acknowledge); }
    // Logs the reply and acknowledges as the offline send does, at once.
    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        Engine::Debug::Log(std::string(StartLevelEvent::StartLevel_ACK) + " resJsonString" + res);
        Acknowledge();
    }

    StartLevelArgs args;
};

} // namespace

std::unique_ptr<IGameRequest> StartLevelEvent::CreateRequest(StartLevelArgs args)
{
    return CreateLocalOrNetRequest<StartLevelLocalReq>(std::move(args));
}

void StartLevelEvent::Send(StartLevelArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void StartLevelEvent::SendEvent(int levelId)
{
    LogManager::Log("<color=red>StartLevelEvent SendEvent</color>");
    Send({ PersistantData::userId(), levelId });
}
