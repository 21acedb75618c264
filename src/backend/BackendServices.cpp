#include "backend/BackendServices.hpp"

#include "backend/BuffManager.hpp"
#include "backend/ChannelHelper.hpp"
#include "backend/EnergyManager.hpp"
#include "backend/GameVersionController.hpp"
#include "backend/LoginController.hpp"
#include "backend/PersistantData.hpp"
#include "engine/core/Log.hpp"

void BackendServices::InitChannel(const std::string& bundleIdentifier, int appID)
{
    ChannelHelper::Init(bundleIdentifier, appID);
}

std::string BackendServices::GetChannelID()
{
    return ChannelHelper::GetChannelID();
}

void BackendServices::InitLogin()
{
    LoginController::Init();
}

void BackendServices::AutoLogin(Action autoLoginFinish)
{
    LoginController::AutoLogin(std::move(autoLoginFinish));
}

void BackendServices::InitData()
{
    PersistantData::InitData();
}

bool BackendServices::IsRegister()
{
    return PersistantData::IsRegister();
}

int BackendServices::CurrentLevel()
{
    return PersistantData::CurrentLevel();
}

bool BackendServices::IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted()
{
    return PersistantData::IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted();
}

void BackendServices::InitVersion(Action initFinish, Action initFailed, Action enforceUpdate)
{
    GameVersionController::Init(std::move(initFinish), std::move(initFailed), std::move(enforceUpdate));
}

int BackendServices::JsonVersion()
{
    const auto& info = GameVersionController::VersionInfo();
    return info ? info->jsonVersion : 0;
}

int BackendServices::BundleVersion()
{
    const auto& info = GameVersionController::VersionInfo();
    return info ? info->bundleVersion : 0;
}

std::string BackendServices::AssetsURL()
{
    const auto& server = GameVersionController::ServerInfo();
    return server ? server->assetsURL : std::string();
}

namespace {

const LevelInfoData* LevelRecord(int levelId)
{
    const auto& levels = PersistantData::levelDataDict();
    const auto it = levels.find(levelId);
    return it == levels.end() ? nullptr : &it->second;
}

} // namespace

int BackendServices::GetFailedCount(int levelId)
{
    const LevelInfoData* record = LevelRecord(levelId);
    return record ? record->failedCount : 0;
}

int BackendServices::GetLevelStar(int levelId)
{
    const LevelInfoData* record = LevelRecord(levelId);
    return record ? record->levelStar : 0;
}

const std::vector<LevelInfoData>& BackendServices::allLevelInfoList()
{
    return PersistantData::allLevelInfoList();
}

bool BackendServices::HasBuff(int itemEffectType)
{
    return BuffManager::HasBuff(itemEffectType);
}

void BackendServices::TakeBuff(int itemEffectType)
{
    BuffManager::TakeBuff(itemEffectType);
}

void BackendServices::InitNetwork()
{
    Engine::Debug::Log("GameProtocol Init! ");
}

void BackendServices::InitEnergy()
{
    EnergyManager::Init();
}

void BackendServices::InitBuff()
{
    BuffManager::Init();
}
