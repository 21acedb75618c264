#pragma once

// The component types of the local windows' templates, registered with the current Runtime's
// ComponentFactory: "LoadingWindow", "LoadingMaskManager", "LocalEnforceWindow" and
// "LocalEnforceNetReqErrorWindow". Each finds its parts by name; the loading window reads its
// background picture from the fields "backgroundAtlas" (an atlas key) and "backgroundSprite".
class LocalUITypes final {
public:
    LocalUITypes() = delete;

    // Registers the types not registered yet; safe to call more than once.
    static void Register();
};
