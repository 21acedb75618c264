#include "backend/LoginOrRegisterEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyReader.hpp"
#include "backend/UUIDToolExtern.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

// A login that fails leaves no account to go on with: the network-error window offers to log in
// again, and start-up waits for that instead of going on without a user id.
void LoginOrRegisterEvent::OnReply(const Args& args, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply("LoginOrRegisterAck resJsonString", res, ReplyReader::Test::Lenient,
        ReplyReader::FailureLog::MessageJson);
    const auto& data = reply.Data();
    const auto userId = data.find("userId");
    if (!reply.Success() || userId == data.end() || ReplyReader::TextOf(*userId).empty()) {
        if (reply.Success())
            LogManager::LogError("LoginOrRegisterAck: the reply holds no user id");
        PersistantData::IsRegister() = false;
        Native::NetReqErrorArgs retry;
        retry.ContentTextKey = "NetErrorTryAgain_Content";
        retry.ConfirmBtnAction = [args] { Send(args); };
        if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
            windows->ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, std::move(retry));
        return;
    }
    PersistantData::userId() = ReplyReader::TextOf(*userId);
    const auto registered = data.find("isRegister");
    const bool isRegister = registered != data.end() && ReplyReader::TextOf(*registered) == "1";
    PersistantData::IsRegister() = isRegister;
    Engine::MessageBus::Instance().Broadcast(ACK, isRegister);
}

void LoginOrRegisterEvent::AnswerLocally(const Args& /*args*/)
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    const bool isRegister = !prefs.HasKey(kLocalAccountKey);
    if (isRegister) {
        // A random id of its own: the user id reaches the analytics sinks, the machine code must not.
        prefs.SetString(kLocalAccountKey, "local-" + UUIDToolExtern::CreateInstanceId());
        prefs.Save();
    }
    PersistantData::userId() = prefs.GetString(kLocalAccountKey);
    PersistantData::IsRegister() = isRegister;
    Engine::MessageBus::Instance().Broadcast(ACK, isRegister);
}
