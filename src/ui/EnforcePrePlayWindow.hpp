#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/TargetIcon.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The goals pop-up before the board fills (EnforceWindows::EnforcePrePlayWindow): shows the
// level's goals for its show time, then hides itself and lets the level controller fill the
// board (FillEmpty). With the debug switch IsShowLevelGuide on it asks the guides to check the
// level's tutorials. Main thread only.
class EnforcePrePlayWindow final : public EnforceWindow {
public:
    // How long the goals stay up, in real seconds.
    static constexpr float kShowTime = 1.5f;

    // `data` is not read.
    void Show(std::any data) override;
    float GetShowAniTime() override { return kShowTime; }

protected:
    void GetChild() override;
    void OnShowAnimFinish() override;

private:
    TargetIconList _targetList;
};

} // namespace HotfixModule
