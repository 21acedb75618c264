#pragma once

// Registers the interface layer with the current Runtime's TypeRegistry: every window class as
// "HotfixModule." + its window name, and the interface manager's operations the native side
// calls by name ("HotfixModule.UIManager": Init, ShowWindow, ShowEnforceWindow,
// HideAllEnforceWindow, GetUIWindow, ShowToast, Clear). Once per Runtime.
class UITypes final {
public:
    UITypes() = delete;

    static void Register();
};
