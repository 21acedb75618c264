/*
 * Loads the social login settings on first need and drives initialisation and sign-in through the
 * platform service. SocialLoginInit, SocialLogin and Platform each go through LoadSettings first,
 * so the signing key reaches the service before it is initialised or asked to sign in. A sign-in
 * result comes back to OnSocialLoginCallBack, which keeps the access token and passes the user id
 * to the stored action.
 */
#include "backend/SocialLoginManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/runtime/LogManager.hpp"

ENGINE_JSON_RECORD(SocialLoginSettings, Platform, TokenKey)

SocialLoginSettings SocialLoginSettings::Load()
{
    SocialLoginSettings settings;
    const std::string source = kSettingsKey;
    const auto text = Engine::Resources::LoadText(source);
    if (!text) {
        LogManager::LogError(source + ": no social login settings; binding stays off");
        return settings;
    }
    Engine::Json::DocumentScope scope(source);
    const nlohmann::json document = Engine::Json::Parse(*text, source);
    // A discarded document and one that is not an object both leave the two texts empty; only the
    // latter is logged here.
    if (document.is_object())
        Engine::Json::ReadRecord(document, settings);
    else if (!document.is_discarded())
        LogManager::LogError(source + ": not an object; binding stays off");
    return settings;
}

SocialLoginManager& SocialLoginManager::Instance()
{
    return Engine::Service<SocialLoginManager>();
}

void SocialLoginManager::LoadSettings()
{
    if (settingsLoaded_)
        return;
    // Set before the load, so a missing or bad file is tried and logged once and the empty
    // settings then stay in force.
    settingsLoaded_ = true;
    settings_ = SocialLoginSettings::Load();
    Engine::Platform::SocialLogin::Instance().SetSigningKey(settings_.TokenKey);
}

const std::string& SocialLoginManager::Platform()
{
    LoadSettings();
    return settings_.Platform;
}

void SocialLoginManager::SocialLoginInit()
{
    LoadSettings();
    auto& service = Engine::Platform::SocialLogin::Instance();
    // An initialised service returns here, so a repeated call does not report the activation
    // again.
    if (service.IsInitialized())
        return;
    service.Init([&service] {
        LogManager::Log(std::string("OnInitComplete LogMesssage = OnInitCompleteCalled IsLoggedIn='")
            + (service.IsLoggedIn() ? "True" : "False") + "' IsInitialized='"
            + (service.IsInitialized() ? "True" : "False") + "'");
        if (service.IsInitialized())
            service.ActivateApp();
        else
            LogManager::LogError("Failed to Initialize the social login");
    });
}

void SocialLoginManager::SocialLogin(LoginAction loginCallBack)
{
    LoadSettings();
    LoginCallBack = std::move(loginCallBack);
    Engine::Platform::SocialLogin::Instance().LogInWithReadPermissions(
        { "public_profile", "email" }, [this](const auto& result) { OnSocialLoginCallBack(result); });
}

void SocialLoginManager::OnSocialLoginCallBack(const Engine::Platform::SocialLoginResult& result)
{
    // Without a token the stored action is not run, and the access token of an earlier login stays
    // in place.
    if (!result.Token) {
        LogManager::Log("User not Login！！！");
        return;
    }
    const auto& token = *result.Token;
    std::string permissions;
    for (const auto& permission : token.Permissions)
        permissions += (permissions.empty() ? "" : ",") + permission;
    // The social user id is an account key: only its length goes to the log.
    LogManager::Log("social login: user id of " + std::to_string(token.UserId.size())
        + " characters, permissions " + permissions + ", expires " + std::to_string(token.ExpirationTime)
        + ", graph domain " + token.GraphDomain + ", refreshed " + std::to_string(token.LastRefresh));
    // Stored before the action runs, so the action can already read the new token through
    // AccessTokenText.
    accessToken_ = token.TokenString;
    if (LoginCallBack)
        LoginCallBack(token.UserId);
}
