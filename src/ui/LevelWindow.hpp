#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/UIWindow.hpp"

#include <array>

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The in-level HUD (UIWindows::LevelWindow): level number, moves left, the goals still to
// collect and the score; the pause button opens the leave-level pop-up while playing, the speed
// button switches the game speed-up between 0.5 and 0, the skip button (shown only during the
// end-of-level bonus) skips it. It follows the level controller's events and answers its
// request for the moves panel's position. Main thread only.
class LevelWindow final : public UIWindow {
public:
    // Writes the level score into the score text.
    void UpdateScoreUI(int score);

protected:
    void Init() override;
    void GetChild() override;

private:
    void Refresh();
    void UpdateLimit();
    void UpdateTargets();
    void SendWindowPos();
    void OnOptionButton();
    void OnSpeedButton();

    Engine::ComponentRef<Engine::UI::Text> _levelNumberText;
    Engine::ComponentRef<Engine::UI::Text> _levelLimitText;
    Engine::ComponentRef<Engine::UI::Text> _targetText;
    Engine::ComponentRef<Engine::UI::Text> curScoreText;
    Engine::ObjectRef _top;
    Engine::ObjectRef _skipWinAnimTF;
    Engine::ObjectRef TargetPanelTrans;
    Engine::ObjectRef RemainStepTrans;
    std::array<BusListener, 8> _listeners;
};

} // namespace HotfixModule
