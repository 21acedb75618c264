#pragma once

#include "board/data/StartLevelData.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/TargetIcon.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The level-failed pop-up with a retry in place (EnforceWindows::EnforceFailedWindow): retry
// sends the start request for the player's current level and, once accepted, hides the pop-up
// and restarts the level in the running level scene; close goes back to the main map. Main
// thread only.
class EnforceFailedWindow final : public EnforceWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;
    void StartLevelButtonClick();
    void CloseButtonClick();

protected:
    void GetChild() override;

private:
    void StartLevelAck();

    MatchCore::StartLevelData startLevelData;
    Engine::ComponentRef<Engine::UI::Text> _levelLabel;
    TargetIconList _targetList;
    BusListener _startLevelAck;
};

} // namespace HotfixModule
