#pragma once

#include "engine/platform/SocialLogin.hpp"

#include <functional>
#include <string>

// The social login's settings, packaged as "Config/SocialLoginSettings": the short platform name
// sent with a binding and the provider's token key (the stand-in provider signs with it and the
// embedded backend checks with it). Empty texts, logged, when the file is missing or bad.
struct SocialLoginSettings {
    std::string Platform;
    std::string TokenKey;

    static constexpr const char* kSettingsKey = "Config/SocialLoginSettings";
    static SocialLoginSettings Load();
};

// Talks to the social login service for the account binding. Keeps the last login's access token
// in memory only, for the binding requests; it is never logged, shown or stored. State belongs to
// the current Runtime; main thread only.
class SocialLoginManager final {
public:
    using LoginAction = std::function<void(const std::string& socialUserId)>;

    static SocialLoginManager& Instance();

    // Initialises the service when it is not yet; reports the app's activation once it is.
    void SocialLoginInit();
    // Signs in with "public_profile" and "email"; `loginCallBack` gets the social user id.
    void SocialLogin(LoginAction loginCallBack);
    // The login result: logs "User not Login！！！" without a user, else keeps the token and runs
    // the kept action with the social user id.
    void OnSocialLoginCallBack(const Engine::Platform::SocialLoginResult& result);

    // The proof of the last login; empty before one.
    const std::string& AccessTokenText() const { return accessToken_; }
    const std::string& Platform();

private:
    void LoadSettings();

    LoginAction LoginCallBack;
    std::string accessToken_;
    bool settingsLoaded_ = false;
    SocialLoginSettings settings_;
};
