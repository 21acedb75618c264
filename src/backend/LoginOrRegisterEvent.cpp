#include "backend/LoginOrRegisterEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/RequestVariant.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace {

class LoginOrRegisterLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = LoginOrRegisterEvent::ClassName;

    explicit LoginOrRegisterLocalReq(LoginOrRegisterArgs a)
        : args(std::move(a))
    {
    }

    void SendReq() override
    {
        auto& prefs = Engine::PlayerPrefs::Instance();
        const bool isRegister = !prefs.HasKey(LoginOrRegisterEvent::kLocalAccountKey);
        if (isRegister) {
            prefs.SetString(LoginOrRegisterEvent::kLocalAccountKey, "local-" + args.machineCode);
            prefs.Save();
        }
        PersistantData::userId() = prefs.GetString(LoginOrRegisterEvent::kLocalAccountKey);
        PersistantData::IsRegister() = isRegister;
        Engine::MessageBus::Instance().Broadcast(LoginOrRegisterEvent::LoginOrRegister_ACK, isRegister);
    }

    // Logs the reply and broadcasts the acknowledgement without a payload.
    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        Engine::Debug::Log(std::string(LoginOrRegisterEvent::LoginOrRegister_ACK) + " resJsonString" + res);
        Engine::MessageBus::Instance().Broadcast(LoginOrRegisterEvent::LoginOrRegister_ACK);
    }

    LoginOrRegisterArgs args;
};

} // namespace

std::unique_ptr<IGameRequest> LoginOrRegisterEvent::CreateRequest(LoginOrRegisterArgs args)
{
    return CreateLocalOrNetRequest<LoginOrRegisterLocalReq>(std::move(args));
}

void LoginOrRegisterEvent::Send(LoginOrRegisterArgs args)
{
    CreateRequest(std::move(args))->SendReq();
}
