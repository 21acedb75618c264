#pragma once

namespace HotfixModule {

// The hot-update layer's global start-up operations, reached through the bridge under
// "HotfixModule.HotfixManager". Main thread only.
class HotfixManager final {
public:
    HotfixManager() = delete;

    // Logs "HotfixModule InitGlobalManagers", then in order: the request protocol, the atlases,
    // the save type for the request families, the resource manager (bundles or built-in per the
    // configuration), the audio manager and the interface manager.
    static void InitGlobalManagers();
    // Starts the start-up request batch.
    static void RequestGameInfo();
    // When the data tables are in: nothing to do.
    static void LoadDataFinish() { }
};

} // namespace HotfixModule
