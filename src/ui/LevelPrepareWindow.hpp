#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/LevelEntry.hpp"
#include "ui/TargetIcon.hpp"

#include <array>

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The level prepare pop-up (EnforceWindows::LevelPrepareWindow), opened with a
// LevelPrepareWindowArgs from the map (Play) or after a lost level (TryAgain): the level, its
// goals and the stars earned on it. Start sends the start request and, once accepted, enters the
// level; close goes back to the map from inside a level and only closes on the map. Main
// thread only.
class LevelPrepareWindow final : public EnforceWindow {
public:
    // `data`: a Native::LevelPrepareWindowArgs.
    void Show(std::any data) override;
    // Closes, and lets the resource bar go for this pop-up.
    void Hide() override;
    void StartLevelButtonClick();
    void CloseBtnClick();

    int CurrentLevelId() const { return _currentLevel; }

protected:
    void GetChild() override;

private:
    int _currentLevel = 0;
    bool _isInLevel = false;
    std::array<Engine::ObjectRef, 3> _starGetList; // lit at 1, 2 and 3 stars
    Engine::ComponentRef<Engine::UI::Text> _titleText;
    TargetIconList _targetList;
    Engine::ComponentRef<Engine::UI::Text> _startText;
    LevelEntry _levelEntry;
};

} // namespace HotfixModule
