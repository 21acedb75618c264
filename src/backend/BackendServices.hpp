#pragma once

#include "frame/startup/IBackendServices.hpp"

// The backend's answers to the start-up chain and the level flow, over ChannelHelper,
// LoginController, PersistantData, GameVersionController and BuffManager.
class BackendServices final : public IBackendServices {
public:
    void InitChannel(const std::string& bundleIdentifier, int appID) override;
    std::string GetChannelID() override;
    void InitLogin() override;
    void AutoLogin(Action autoLoginFinish) override;
    void InitData() override;
    bool IsRegister() override;
    int CurrentLevel() override;
    bool IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted() override;
    void InitVersion(Action initFinish, Action initFailed, Action enforceUpdate) override;
    int JsonVersion() override;
    int BundleVersion() override;
    std::string AssetsURL() override;
    // NetworkManager.Init: writes "GameProtocol Init! " to the engine log.
    void InitNetwork() override;
    void InitEnergy() override;
    void InitBuff() override;
    int GetFailedCount(int levelId) override;
    int GetLevelStar(int levelId) override;
    const std::vector<LevelInfoData>& allLevelInfoList() override;
    bool HasBuff(int itemEffectType) override;
    void TakeBuff(int itemEffectType) override;
};
