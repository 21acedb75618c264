#include "backend/LoginController.hpp"

#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/SDKManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"

namespace {

LoginController& State()
{
    return Engine::Service<LoginController>();
}

} // namespace

void LoginController::Init()
{
    auto& self = State();
    if (self.listening_)
        return;
    self.listening_ = true;
    Engine::MessageBus::Instance().AddListener(
        LoginOrRegisterEvent::LoginOrRegister_ACK, &LoginController::LoginOrRegisterCallBack);
}

void LoginController::AutoLogin(Action autoLoginFinish)
{
    State().AutoLoginFinishAction = std::move(autoLoginFinish);
    SDKManager::GetMachineCode(&LoginController::LoginOrRegister);
}

void LoginController::LoginOrRegister(const std::string& machine)
{
    LoginOrRegisterEvent::Send({ machine });
}

void LoginController::LoginOrRegisterCallBack(const std::any& /*message*/)
{
    auto& self = State();
    self.loginEventFinish_ = true;
    // Taken: one login answer finishes one login step.
    if (Action finish = std::exchange(self.AutoLoginFinishAction, nullptr))
        finish();
}

bool LoginController::LoginEventFinish()
{
    return State().loginEventFinish_;
}
