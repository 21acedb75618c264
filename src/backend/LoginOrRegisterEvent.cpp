#include "backend/LoginOrRegisterEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyReader.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

void LoginOrRegisterEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("LoginOrRegisterAck resJsonString", res, ReplyReader::Test::Lenient,
        ReplyReader::FailureLog::MessageJson);
    bool isRegister = false;
    if (reply.Success()) {
        const auto& data = reply.Data();
        const auto userId = data.find("userId");
        PersistantData::userId() = userId == data.end() ? std::string() : ReplyReader::TextOf(*userId);
        const auto registered = data.find("isRegister");
        isRegister = registered != data.end() && ReplyReader::TextOf(*registered) == "1";
    }
    PersistantData::IsRegister() = isRegister;
    Engine::MessageBus::Instance().Broadcast(ACK, isRegister);
}

void LoginOrRegisterEvent::AnswerLocally(const Args& args)
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    const bool isRegister = !prefs.HasKey(kLocalAccountKey);
    if (isRegister) {
        prefs.SetString(kLocalAccountKey, "local-" + args.machineCode);
        prefs.Save();
    }
    PersistantData::userId() = prefs.GetString(kLocalAccountKey);
    PersistantData::IsRegister() = isRegister;
    Engine::MessageBus::Instance().Broadcast(ACK, isRegister);
}
