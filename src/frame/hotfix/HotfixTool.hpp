#pragma once

namespace HotfixModule {

// Helpers of the hot-update layer reached through the bridge under "HotfixModule.HotfixTool".
class HotfixTool final {
public:
    HotfixTool() = delete;

    // Logs "<color=red>EnterLevelWhenNewUser</color>" and switches to the level scene with the
    // level `levelID` (no pre-level boosters): the level controller is made by name, gets the
    // level as its data, shows itself when ready and becomes current.
    static void EnterLevelWhenNewUser(int levelID);
};

} // namespace HotfixModule
