#pragma once

#include <functional>
#include <string>
#include <vector>

// One level of the player: level id, best score, failed and won plays, stars earned.
struct LevelInfoData {
    int id = 0;
    int score = 0;
    int failedCount = 0;
    int winCount = 0;
    int levelStar = 0;
};

// What the start-up chain asks of the backend and player-data subsystem: the store channel, the
// login, the player profile, the version check and the managers started once the player is known;
// and what the level flow reads of the profile and the buffs.
// That subsystem registers its implementation at start-up (ServiceSlot<IBackendServices>). The
// request families the chain starts by name are not here: they are reached through the
// TypeRegistry. Main thread only.
class IBackendServices {
public:
    using Action = std::function<void()>;

    virtual ~IBackendServices() = default;

    // ChannelHelper: keeps the package name and application id for the store operations.
    virtual void InitChannel(const std::string& bundleIdentifier, int appID) = 0;
    // ChannelHelper: the store channel id of the installed package (empty when unknown).
    virtual std::string GetChannelID() = 0;

    // LoginController.Init: registers the login's listeners; called once per run.
    virtual void InitLogin() = 0;
    // LoginController.AutoLogin: identifies the device and logs in or registers; runs
    // `autoLoginFinish` once, when the account is known (possibly before this returns).
    virtual void AutoLogin(Action autoLoginFinish) = 0;

    // PersistantData.InitData: resets the profile to an empty one and sends its change events.
    virtual void InitData() = 0;
    // PersistantData.IsRegister: the player registered in this launch.
    virtual bool IsRegister() = 0;
    // PersistantData.CurrentLevel: the level the player stands on (1 or more).
    virtual int CurrentLevel() = 0;
    // PersistantData: CurrentLevel is at most 1 and the player has a life left.
    virtual bool IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted() = 0;

    // GameVersionController.Init: learns the client version record and chooses the server; runs
    // `initFinish` once on success. Failures open the forced-update window and run nothing here.
    virtual void InitVersion(Action initFinish, Action initFailed, Action enforceUpdate) = 0;
    // The chosen version record: data-table and bundle versions (0: the packaged ones).
    virtual int JsonVersion() = 0;
    virtual int BundleVersion() = 0;
    // The chosen server's asset root, ending with "/" (empty without a server).
    virtual std::string AssetsURL() = 0;

    // NetworkManager.Init: the request protocol (server endpoints); by the global managers' start-up.
    virtual void InitNetwork() = 0;
    // EnergyManager.Init and BuffManager.Init: the lives countdown and the buffs, once the player
    // is known. Called once per run.
    virtual void InitEnergy() = 0;
    virtual void InitBuff() = 0;

    // The player's failed attempts at `levelId` from the saved level record; 0 without a record.
    virtual int GetFailedCount(int levelId) = 0;
    // The stars saved for `levelId`; 0 without a record.
    virtual int GetLevelStar(int levelId) = 0;
    // PersistantData.allLevelInfoList: every saved level record in level-id order, rebuilt at each
    // call. The list belongs to the profile and stays valid until the next call.
    virtual const std::vector<LevelInfoData>& allLevelInfoList() = 0;
    // BuffManager.HasBuff by booster kind (an ItemEffectType value): the pre-level kinds 1-4 ask for
    // the entrance buff of the same booster, every other kind for none (false). True while such a
    // buff runs.
    virtual bool HasBuff(int itemEffectType) = 0;
    // BuffManager.TakeBuff by booster kind, same mapping: a running single-use buff of that kind is
    // used up (the stop-buff request); a time-limited one stays. No result.
    virtual void TakeBuff(int itemEffectType) = 0;
};
