#include "backend/CostBaseResourceEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>

namespace {

void Acknowledge()
{
    Engine::MessageBus::Instance().Broadcast(CostBaseResourceEvent::CostBaseResource_ACK);
}

class CostBaseResourceLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = CostBaseResourceEvent::ClassName;

    explicit CostBaseResourceLocalReq(CostBaseResourceArgs a)
        : args(std::move(a))
    {
    }

    void SendReq() override
    {
        PersistantData::coin(std::max(PersistantData::coin() - args.coin, 0));
        PersistantData::diamond(std::max(PersistantData::diamond() - args.diamond, 0));
        PersistantData::life(std::max(PersistantData::life() - args.life, 0));
        PersistantData::star(std::max(PersistantData::star() - args.star, 0));
        AnswerLater(Acknowledge);
    }
    // Logs the reply and broadcasts the acknowledgement, at once.
    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        Engine::Debug::Log(std::string(CostBaseResourceEvent::CostBaseResource_ACK) + " resJsonString" + res);
        Acknowledge();
    }

    CostBaseResourceArgs args;
};

} // namespace

std::unique_ptr<IGameRequest> CostBaseResourceEvent::CreateRequest(CostBaseResourceArgs args)
{
    return CreateLocalOrNetRequest<CostBaseResourceLocalReq>(std::move(args));
}

void CostBaseResourceEvent::Send(CostBaseResourceArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}
