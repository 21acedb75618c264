#include "backend/SDKManager.hpp"

#include "backend/LogRedaction.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

#include <random>

std::string SDKManager::MachineCode()
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    if (prefs.HasKey(kIdentityKey))
        return prefs.GetString(kIdentityKey);
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string code;
    for (int i = 0; i < 16; ++i)
        code += "0123456789abcdef"[digit(device)];
    prefs.SetString(kIdentityKey, code);
    prefs.Save();
    return code;
}

void SDKManager::GetMachineCode(const GetMachineCodeCallBack& callBack)
{
    const std::string code = MachineCode();
    Engine::Debug::Log("MAC地址 == " + LogRedaction::Id(code));
    if (callBack)
        callBack(code);
}

bool SDKManager::CheckNetworkConnected()
{
    return !Engine::Service<SDKManager>().unreachable_;
}

void SDKManager::SetNetworkReachable(bool reachable)
{
    Engine::Service<SDKManager>().unreachable_ = !reachable;
}
