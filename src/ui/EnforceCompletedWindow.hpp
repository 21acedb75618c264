#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/LevelEntry.hpp"

#include <array>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// The level-complete pop-up (EnforceWindows::EnforceCompletedWindow), shown once the finish of a
// won level is acknowledged: the level's score, the best score and the stars saved for it. Its continue
// button goes straight into the player's current level while the level is at most the constant
// "GoStraightToTheNextLevelBeforeLevel", else back to the main map. Main thread only.
class EnforceCompletedWindow final : public EnforceWindow {
public:
    // `data`: the level id (int).
    void Show(std::any data) override;
    // Closes, and lets the resource bar go for this pop-up.
    void Hide() override;
    void OnClickEnterBtn();

protected:
    void GetChild() override;

private:
    int _levelId = 0;
    std::array<Engine::ObjectRef, 3> _allLightStarImgList;
    Engine::ComponentRef<Engine::UI::Text> _curScoreText;
    Engine::ComponentRef<Engine::UI::Text> _bestScoreText;
    Engine::ComponentRef<Engine::UI::Text> _curLevelText;
    LevelEntry _levelEntry;
};

} // namespace HotfixModule
