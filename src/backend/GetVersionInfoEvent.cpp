#include "backend/GetVersionInfoEvent.hpp"

#include "backend/GameVersionInfo.hpp"
#include "backend/RequestVariant.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Resources.hpp"

namespace {

class GetVersionInfoEventLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = GetVersionInfoEvent::ClassName;

    explicit GetVersionInfoEventLocalReq(GetVersionInfoEventArgs a)
        : args(a)
    {
    }

    void SendReq() override
    {
        const std::string key = GetVersionInfoEvent::kPackagedAnswerKey;
        const auto text = Engine::Resources::LoadText(key);
        if (!text) {
            LogManager::LogError(key + ": no packaged version answer");
            Engine::MessageBus::Instance().Broadcast(GetVersionInfoEvent::GetVersionInfoEvent_ACK);
            return;
        }
        GetAck(*text, {});
    }

    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        const std::string key = GetVersionInfoEvent::kPackagedAnswerKey;
        Engine::Json::DocumentScope scope(key);
        const nlohmann::json document = Engine::Json::Parse(res, key);
        if (!document.is_object()) {
            if (!document.is_discarded())
                LogManager::LogError(key + ": the version answer is not an object");
            Engine::MessageBus::Instance().Broadcast(GetVersionInfoEvent::GetVersionInfoEvent_ACK);
            return;
        }
        GameVersionInfoCallBackArgs answer;
        Engine::Json::ReadRecord(document, answer);
        answer.GetMethod = "ByLocalSave";
        Engine::MessageBus::Instance().Broadcast(
            GetVersionInfoEvent::GetVersionInfoEvent_ACK, std::move(answer));
    }

    GetVersionInfoEventArgs args;
};

} // namespace

std::unique_ptr<IGameRequest> GetVersionInfoEvent::CreateRequest(GetVersionInfoEventArgs args)
{
    return CreateLocalOrNetRequest<GetVersionInfoEventLocalReq>(args);
}

void GetVersionInfoEvent::Send(GetVersionInfoEventArgs args)
{
    CreateRequest(args)->SendReq();
}
