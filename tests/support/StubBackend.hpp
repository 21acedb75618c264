#pragma once

// A backend stand-in for level tests: the failed attempts it reports and the buffs it runs are set
// by the test, and the buffs it was asked to use up are recorded.

#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <memory>
#include <set>
#include <vector>

namespace TestSupport {

class StubBackend final : public IBackendServices {
public:
    // A new stub registered as the Runtime's backend.
    static std::shared_ptr<StubBackend> Install()
    {
        auto backend = std::make_shared<StubBackend>();
        ServiceSlot<IBackendServices>::Register(backend);
        return backend;
    }

    void InitChannel(const std::string&, int) override { }
    std::string GetChannelID() override { return "test"; }
    void InitLogin() override { }
    void AutoLogin(Action finish) override
    {
        if (finish)
            finish();
    }
    void InitData() override { }
    bool IsRegister() override { return false; }
    int CurrentLevel() override { return 1; }
    bool IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted() override { return false; }
    void InitVersion(Action finish, Action, Action) override
    {
        if (finish)
            finish();
    }
    int JsonVersion() override { return 0; }
    int BundleVersion() override { return 0; }
    std::string AssetsURL() override { return {}; }
    void InitNetwork() override { }
    void InitEnergy() override { }
    void InitBuff() override { }
    int GetFailedCount(int) override { return failedCount; }
    int GetLevelStar(int) override { return 0; }
    const std::vector<LevelInfoData>& allLevelInfoList() override { return levels_; }
    bool HasBuff(int itemEffectType) override { return runningBuffs.contains(itemEffectType); }
    void TakeBuff(int itemEffectType) override
    {
        taken.push_back(itemEffectType);
        runningBuffs.erase(itemEffectType);
    }

    int failedCount = 0;
    std::set<int> runningBuffs;
    std::vector<int> taken;

private:
    std::vector<LevelInfoData> levels_;
};

} // namespace TestSupport
