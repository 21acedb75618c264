#include "backend/FinishLevelEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <algorithm>

namespace {

void Acknowledge(bool isWin)
{
    auto& bus = Engine::MessageBus::Instance();
    bus.Broadcast(FinishLevelEvent::FinishLevel_ACK, isWin);
    bus.Broadcast(Native::GameEvent::HideLoadingMask);
}

class FinishLevelLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = FinishLevelEvent::ClassName;

    explicit FinishLevelLocalReq(FinishLevelArgs a)
        : args(std::move(a))
    {
    }

    // The record changes now, so that leaving the level before the answer loses nothing.
    void SendReq() override
    {
        LevelInfoData& record = PersistantData::levelDataDict()[args.levelId];
        record.id = args.levelId;
        if (args.isWin) {
            ++record.winCount;
            record.score = std::max(record.score, args.score);
            record.levelStar = std::max(record.levelStar, args.levelStar);
            PersistantData::coin(PersistantData::coin() + args.bonusCoin);
        } else {
            ++record.failedCount;
        }
        AnswerLater([isWin = args.isWin] { Acknowledge(isWin); });
    }
    // Logs the reply and acknowledges with the sent win flag, at once.
    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        Engine::Debug::Log(std::string(FinishLevelEvent::FinishLevel_ACK) + " resJsonString" + res);
        Acknowledge(args.isWin);
    }

    FinishLevelArgs args;
};

} // namespace

std::unique_ptr<IGameRequest> FinishLevelEvent::CreateRequest(FinishLevelArgs args)
{
    return CreateLocalOrNetRequest<FinishLevelLocalReq>(std::move(args));
}

void FinishLevelEvent::Send(FinishLevelArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}

void FinishLevelEvent::SendEvent(int level, int bonus, int scoreValue, bool isWin, int levelStar)
{
    Send({ level, PersistantData::userId(), bonus, scoreValue, isWin, levelStar });
}
