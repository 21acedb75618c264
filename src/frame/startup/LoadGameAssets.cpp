#include "frame/startup/LoadGameAssets.hpp"

#include "frame/audio/AudioManager.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <optional>
#include <string>

void LoadGameAssets::Execute()
{
    GameManager::Instance().SetLanguage();
    AtlasManager::Load();
    AudioManager::Instance().Load();

    std::optional<std::string> levelType;
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get())
        levelType = analytics->RemoteConfig("LevelType");
    // A diagnostic of every start, so a warning rather than an error.
    if (!levelType || *levelType == "0") {
        LogManager::LogWarning("ABTest：A包用户");
    } else {
        LogManager::LogWarning("ABTest：B包用户");
        HotfixAdapter::ReplaceLevelDataForABTest();
    }
    ExecuteFinish();
}
