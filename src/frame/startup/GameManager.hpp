#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "frame/runtime/MonoSingleton.hpp"
#include "frame/startup/ConfigSettings.hpp"

#include <functional>
#include <optional>
#include <string>

// Brings the game from launch to the main map (or straight into a level) by running a chain of
// start steps: the full chain on the first start, the restart chain after a network failure.
// Main thread only.
class GameManager final : public MonoSingleton<GameManager> {
public:
    using InitCallBack = std::function<void()>;
    // The package file of the configuration, read when the scene holds none.
    static constexpr const char* kConfigSettingsKey = "Config/ConfigSettings";

    // The configuration; none until the program (or a test) sets it, or the first step loads it.
    std::optional<::ConfigSettings> ConfigSettings;
    // The package file's configuration; the defaults (logged) when the file is missing or bad.
    static ::ConfigSettings LoadConfigSettings();
    // A chain ran to its last step: the next Init takes the restart chain.
    bool IsInited = false;
    // Debugging tools, shown only when the constant "IsDebug" is on.
    Engine::ObjectRef DebugObj;
    // Run by the start-up request batch at its end (the RequestInterface step's finish).
    std::function<void()> GetInfoFinish;
    // The StartGame step has finished once; never cleared.
    bool IsAllStepExcuteFinish = false;
    // A level to enter at the end of start-up instead of the main map (the command line's
    // --level); 0 for none.
    int DirectEnterLevelID = 0;
    // The language chosen by SetLanguage, by name ("ChineseTraditional" ...); empty before.
    std::string LanguageName;

    // Logs "Channel: " with the store channel and "Init", then runs the restart chain when a chain
    // has already run, otherwise the full chain. `initCallBack` runs when the chain is done.
    void Init(InitCallBack initCallBack);
    // Runs the restart chain, whatever IsInited says.
    void ReStart(InitCallBack initCallBack);
    // Logs "ReLogin"; nothing else.
    void ReLogin(InitCallBack initCallBack);
    // The configuration's start switches: empties the asset-bundle cache (isCleanCache), deletes
    // the preference keys but "UserID", the device identity of an earlier build that still has to
    // move into its own file (isCleanPrefs).
    void SetGameSettings();
    // Picks the language: the one chosen in the settings (preference "GameLanguage"), else
    // traditional Chinese for the regions "TW" and "HK", otherwise the configured one; logs
    // "regionInfo.Name: " with the region.
    void SetLanguage();

    // The configuration, or the defaults while none is loaded.
    const ::ConfigSettings& Settings() const;

    // The RequestInterface step's one-time part: the lives, buffs and guides start once per run,
    // so a restart does not register their listeners again. False after the first call.
    bool TakeFirstPlayerManagersInit();

    // The device region's name ("US", "TW"): the territory of the locale in LC_ALL or LANG.
    static std::string DeviceRegionName();

private:
    void RunFullChain(InitCallBack initCallBack);
    void RunRestartChain(InitCallBack initCallBack);

    ::ConfigSettings defaults_;
    bool playerManagersInited_ = false;
};
