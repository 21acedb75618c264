#include "backend/GetVersionInfoEvent.hpp"

#include "backend/GameVersionInfo.hpp"
#include "engine/io/Resources.hpp"

namespace {

void Answer(const std::string& source, const std::string& res, const char* method)
{
    Engine::Json::DocumentScope scope(source);
    const nlohmann::json document = Engine::Json::Parse(res, source);
    if (!document.is_object()) {
        if (!document.is_discarded())
            LogManager::LogError(source + ": the version answer is not an object");
        Engine::MessageBus::Instance().Broadcast(GetVersionInfoEvent::ACK);
        return;
    }
    GameVersionInfoCallBackArgs answer;
    Engine::Json::ReadRecord(document, answer);
    answer.GetMethod = method;
    Engine::MessageBus::Instance().Broadcast(GetVersionInfoEvent::ACK, std::move(answer));
}

} // namespace

void GetVersionInfoEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    LogReply(" GetVersionInfoEventAck resJsonString", res);
    Answer("the version answer", res, "ByServer");
}

void GetVersionInfoEvent::AnswerLocally(const Args& /*args*/)
{
    const std::string key = kPackagedAnswerKey;
    const auto text = Engine::Resources::LoadText(key);
    if (!text) {
        LogManager::LogError(key + ": no packaged version answer");
        Engine::MessageBus::Instance().Broadcast(ACK);
        return;
    }
    Answer(key, *text, "ByLocalSave");
}
