#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/TargetIcon.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The leave-level pop-up (EnforceWindows::EnforceLeaveLevelWindow), opened from the HUD while
// playing: the level pauses under it. Continue (or close) plays on; leave loses the attempt and
// opens the level prepare pop-up to try again. Main thread only.
class EnforceLeaveLevelWindow final : public EnforceWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    void CloseSelfAndShowLevelWindowAppearAni();
    // Reports the exit at once, then leaves after the interstitial when one is due.
    void LeaveLevelBtnOnClick();
    // The attempt is lost, the pop-up closes and the prepare pop-up offers the level again.
    void LeaveLevel();

protected:
    void GetChild() override;

private:
    TargetIconList _targetList;
};

} // namespace HotfixModule
