#include "backend/LoginController.hpp"

#include "backend/AccountBindingEvents.hpp"
#include "backend/GetUserInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/SDKManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace {

LoginController& State()
{
    return Engine::Service<LoginController>();
}

} // namespace

void LoginController::Init()
{
    AddListeners();
}

void LoginController::AddListeners()
{
    auto& self = State();
    if (self.listening_)
        return;
    self.listening_ = true;
    auto& bus = Engine::MessageBus::Instance();
    self.loginListener_ = bus.AddListener(
        LoginOrRegisterEvent::LoginOrRegister_ACK, &LoginController::LoginOrRegisterCallBack);
    self.userInfoListener_
        = bus.AddListener(GetUserInfoEvent::GetUserInfo_ACK, &LoginController::GetLevelInfoCallBack);
}

void LoginController::RemoveListeners()
{
    auto& self = State();
    if (!self.listening_)
        return;
    self.listening_ = false;
    auto& bus = Engine::MessageBus::Instance();
    bus.RemoveListener(LoginOrRegisterEvent::LoginOrRegister_ACK, self.loginListener_);
    bus.RemoveListener(GetUserInfoEvent::GetUserInfo_ACK, self.userInfoListener_);
}

void LoginController::AutoLogin(Action autoLoginFinish)
{
    auto& self = State();
    self.stopwatch = Stopwatch::StartNew();
    self.AutoLoginFinishAction = std::move(autoLoginFinish);
    SDKManager::GetMachineCode(&LoginController::LoginOrRegister);
}

void LoginController::LoginOrRegister(const std::string& machine)
{
    LoginOrRegisterEvent::Send({ machine });
}

void LoginController::LoginOrRegisterCallBack(const std::any& message)
{
    auto& self = State();
    const std::string duration = std::to_string(self.stopwatch.ElapsedMilliseconds());
    self.stopwatch.Stop();
    const auto* registered = std::any_cast<bool>(&message);
    const bool isRegister = registered && *registered;
    self.loginEventFinish_ = true;
    // Taken: one login answer finishes one login step.
    if (Action finish = std::exchange(self.AutoLoginFinishAction, nullptr))
        finish();
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get()) {
        if (isRegister)
            analytics->Register(kMachineCodeLoginType, duration);
        analytics->Login(kMachineCodeLoginType, duration);
    }
}

void LoginController::DeleteMachineCode()
{
    DeleteMachineCodeEvent::Send({ SDKManager::Instance().MachineCode });
}

void LoginController::GetLevelInfo(Action getLevelInfoAction)
{
    State().GetUserInfoFinshAction = std::move(getLevelInfoAction);
}

void LoginController::GetLevelInfoCallBack(const std::any& /*message*/)
{
    if (const Action& action = State().GetUserInfoFinshAction)
        action();
}

bool LoginController::LoginEventFinish()
{
    return State().loginEventFinish_;
}
