#pragma once

#include <any>
#include <functional>
#include <string>

// The automatic login: the device's machine code is the account key. State belongs to the current
// Runtime; main thread only.
class LoginController final {
public:
    using Action = std::function<void()>;

    // Listens for LoginOrRegisterAck; called once per run.
    static void Init();
    // Keeps `autoLoginFinish` and logs in with the device's machine code. The action runs once,
    // when the login answer arrives; a second answer does not run it again.
    static void AutoLogin(Action autoLoginFinish);
    static void LoginOrRegister(const std::string& machine);
    // The login answer: sets LoginEventFinish, then runs the kept finish action.
    static void LoginOrRegisterCallBack(const std::any& message);

    static bool LoginEventFinish();

private:
    Action AutoLoginFinishAction;
    bool loginEventFinish_ = false;
    bool listening_ = false;
};
