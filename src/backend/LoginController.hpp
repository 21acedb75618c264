#pragma once

#include "engine/bus/MessageBus.hpp"
#include "frame/localui/Stopwatch.hpp"

#include <any>
#include <functional>
#include <string>

// The automatic login: the device's machine code is the account key. State belongs to the current
// Runtime; main thread only.
class LoginController final {
public:
    using Action = std::function<void()>;

    // The analytics login type of the machine code.
    static constexpr int kMachineCodeLoginType = 4;

    // AddListeners; called once per run.
    static void Init();
    // Listens for LoginOrRegisterAck and GetUserInfoAck (once).
    static void AddListeners();
    static void RemoveListeners();
    // Starts a new stopwatch, keeps `autoLoginFinish` and logs in with the device's machine code.
    // The action runs once, when the login answer arrives; a second answer does not run it again.
    // A login that fails or gets no answer opens the network-error window, whose try-again logs in
    // again (the HTTP client gives a request up after its re-sends, about 30 s).
    static void AutoLogin(Action autoLoginFinish);
    static void LoginOrRegister(const std::string& machine);
    // The login answer (payload: the account was just created): sets LoginEventFinish, runs the
    // kept finish action, then reports Register (new accounts) and Login with the milliseconds
    // the login took.
    static void LoginOrRegisterCallBack(const std::any& message);
    // Releases the device's machine code on the server.
    static void DeleteMachineCode();
    // Keeps the action GetUserInfoAck runs.
    static void GetLevelInfo(Action getLevelInfoAction);
    static void GetLevelInfoCallBack(const std::any& message);

    static bool LoginEventFinish();

private:
    Action AutoLoginFinishAction;
    Action GetUserInfoFinshAction;
    Stopwatch stopwatch;
    bool loginEventFinish_ = false;
    bool listening_ = false;
    Engine::MessageBus::ListenerId loginListener_ {};
    Engine::MessageBus::ListenerId userInfoListener_ {};
};
