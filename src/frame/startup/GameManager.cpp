#include "frame/startup/GameManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Localization.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/startup/StartSteps.hpp"

#include <cstdlib>

namespace {
// The preference mirror of the device identity, kept through a preference wipe.
constexpr const char* kDeviceIdentityKey = "UserID";
} // namespace

void GameManager::Init(InitCallBack initCallBack)
{
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    LogManager::Log("Channel: " + (backend ? backend->GetChannelID() : std::string()));
    Engine::Debug::Log("Init");
    if (IsInited)
        RunRestartChain(std::move(initCallBack));
    else
        RunFullChain(std::move(initCallBack));
}

void GameManager::ReStart(InitCallBack initCallBack)
{
    RunRestartChain(std::move(initCallBack));
}

void GameManager::ReLogin(InitCallBack /*initCallBack*/)
{
    Engine::Debug::Log("ReLogin");
}

void GameManager::RunFullChain(InitCallBack initCallBack)
{
    auto first = StartStep::Chain<::SetGameSettings>(nullptr);
    std::shared_ptr<StartStep> step = first;
    step = StartStep::Chain<InitLocalManagers>(step);
    step = StartStep::Chain<ProcessGameVersions>(step);
    step = StartStep::Chain<AutoLogin>(step);
    step = StartStep::Chain<InitHotfixRuntime>(step);
    step = StartStep::Chain<InitHotfixManagers>(step);
    step = StartStep::Chain<DownloadGameDatas>(step);
    step = StartStep::Chain<RequestInterface>(step);
    step = StartStep::Chain<DownloadGameAssets>(step);
    step = StartStep::Chain<LoadGameAssets>(step);
    step = StartStep::Chain<StartGame>(step);
    StartStep::Chain<StartLevel>(step, std::move(initCallBack));
    first->Run();
}

void GameManager::RunRestartChain(InitCallBack initCallBack)
{
    auto first = StartStep::Chain<ReStartGame>(nullptr);
    std::shared_ptr<StartStep> step = first;
    step = StartStep::Chain<AutoLogin>(step);
    step = StartStep::Chain<RequestInterface>(step);
    StartStep::Chain<StartGame>(step, std::move(initCallBack));
    first->Run();
}

void GameManager::SetGameSettings()
{
    const ::ConfigSettings& settings = Settings();
    if (settings.isCleanCache)
        Engine::Files::DeleteFolder(Engine::DataFolders::Instance().TemporaryCachePath() / "bundles");
    if (settings.isCleanPrefs) {
        auto& prefs = Engine::PlayerPrefs::Instance();
        const bool hasIdentity = prefs.HasKey(kDeviceIdentityKey);
        const std::string identity = prefs.GetString(kDeviceIdentityKey);
        prefs.DeleteAll();
        if (hasIdentity)
            prefs.SetString(kDeviceIdentityKey, identity);
        prefs.Save();
    }
}

void GameManager::SetLanguage()
{
    const std::string region = DeviceRegionName();
    Engine::Debug::Log("regionInfo.Name: " + region);
    LanguageName = GameLanguageName(
        region == "TW" || region == "HK" ? GameLanguage::ChineseTraditional : Settings().gameLanguage);
    // The player's own choice in the settings wins.
    const std::string chosen = Engine::PlayerPrefs::Instance().GetString("GameLanguage");
    for (GameLanguage language :
        { GameLanguage::Chinese, GameLanguage::English, GameLanguage::ChineseTraditional })
        if (chosen == GameLanguageName(language))
            LanguageName = chosen;
    Engine::UI::Localization::Instance().SetLanguage(LanguageName);
}

const ::ConfigSettings& GameManager::Settings() const
{
    return ConfigSettings ? *ConfigSettings : defaults_;
}

bool GameManager::TakeFirstPlayerManagersInit()
{
    const bool first = !playerManagersInited_;
    playerManagersInited_ = true;
    return first;
}

std::string GameManager::DeviceRegionName()
{
    for (const char* variable : { "LC_ALL", "LANG" }) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // "zh_TW.UTF-8" -> "TW"
        std::string locale(value);
        const auto underscore = locale.find('_');
        if (underscore == std::string::npos)
            return std::string();
        return locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    }
    return std::string();
}

::ConfigSettings GameManager::LoadConfigSettings()
{
    ::ConfigSettings settings;
    const std::string key = kConfigSettingsKey;
    if (const auto text = Engine::Resources::LoadText(key)) {
        Engine::Json::DocumentScope scope(key);
        const nlohmann::json document = Engine::Json::Parse(*text, key);
        if (document.is_object())
            Engine::Json::ReadRecord(document, settings);
        else if (!document.is_discarded())
            LogManager::LogError(key + ": not an object; the defaults are used");
    } else {
        LogManager::LogError(key + ": no such file; the defaults are used");
    }
    return settings;
}
