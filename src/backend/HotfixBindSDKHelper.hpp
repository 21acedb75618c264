#pragma once

#include "engine/bus/MessageBus.hpp"

#include <any>
#include <array>
#include <string>

// Binds the account made from the machine code to a social login account, or moves this device
// to the account that already owns one. The bind and the move carry the social login's access
// token, without which the server refuses them. No window offers binding yet. State belongs to
// the current Runtime; main thread only.
class HotfixBindSDKHelper final {
public:
    // Listens for the four binding acknowledgements (once).
    static void AddListener();
    static void RemoveListener();
    // The account has a bound social account.
    static bool JudgeSetSDK();
    // After a social login: looks up the account that owns `socialUserId`.
    static void SocialLoginCallBack(const std::string& socialUserId);
    static void GetUserIdBySdkId(const std::string& sdkID);
    // Code 1 (the social account is free): binds it to this user.
    static void GetUserIdBySdkIdAck(const std::any& message);
    static void SetSDKID(const std::string& name, const std::string& socialId);
    static void SetSDKIDAckTwo(const std::any& message);
    static void GetSdkByUserId();
    // Code still 1: the toast "Bind successfully".
    static void GetSdkByUserIdAck(const std::any& message);
    // Moves this device to the account found by the lookup (the profile's BindUserId).
    static void ChangeUserID();
    // Logs "强制换绑重新登录游戏", stops listening and loads the start scene anew, which logs in
    // again with the device's machine code.
    static void ChangeUserIDAckTwo(const std::any& message);

    static const std::string& socialAccountId();

private:
    std::string socialAccountId_;
    std::array<Engine::MessageBus::ListenerId, 4> listeners_ {};
    bool listening_ = false;
};
