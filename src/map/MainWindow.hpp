#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/UIWindow.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// How the player came back to the map.
enum class RetuenMapState : int { NotChange = 0, PushNewLevel = 1, PlayOldLevel = 2 };

// The main screen (UIWindows::MainWindow): the generated map scrolling under it with the head
// marker on the current level, and a play button that opens the current level's prepare pop-up.
// Its first set-up builds the map unless the start-up has. Main thread only.
class MainWindow final : public UIWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    // Hides, and lets the resource bar go for the main screen.
    void Hide() override;
    void OnPlayButton();

    // True while the unlock sequence of a newly reached level plays; level buttons refuse taps.
    bool IsPlayingUnlockAni() const { return _unlockNewLevelCor; }
    RetuenMapState CurHeadState() const { return _curHeadState; }
    // How the player came back: current level `current`, last entered `entered` when the newest
    // level was `newest`.
    static RetuenMapState ReturnStateFor(int current, int entered, int newest);

protected:
    void Init() override;
    void GetChild() override;

private:
    void TakeMapCanvas();
    void SetUpMapView();
    Engine::Routine WaitForMapThenSetUp();
    void PlaceHeadOn(int levelId);

    Engine::ComponentRef<Engine::UI::Text> _levelText;
    Engine::ObjectRef _mapCanvasRoot;
    Engine::ObjectRef _mapHeadTrans;
    bool _unlockNewLevelCor = false;
    RetuenMapState _curHeadState = RetuenMapState::NotChange;
};

} // namespace HotfixModule
