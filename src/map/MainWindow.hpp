#pragma once

#include "backend/ActivityManager.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/UIWindow.hpp"

#include <vector>

namespace Engine::UI {
class Text;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace HotfixModule {

// How the player came back to the map.
enum class RetuenMapState : int { NotChange = 0, PushNewLevel = 1, PlayOldLevel = 2 };

// The main screen (UIWindows::MainWindow): the generated map scrolling under it with the head
// marker on the current level, and a play button that opens the current level's prepare pop-up.
// Its first set-up builds the map unless the start-up has. Main thread only.
class UIButton;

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

    // The activity column (MainWindow_Activities.cpp): the kinds whose buttons show, in column
    // order, and the buttons the guides point at (null when the template lacks them).
    const std::vector<ActivityType>& AllShowActivityTypeList() const { return _allShowActivityTypeList; }
    UIButton* WheelBtn() const;
    UIButton* FreeBtn() const;
    UIButton* StarGiftBtn() const;
    void OnConfigButton();

protected:
    void Init() override;
    void GetChild() override;

private:
    // The activity column and the settings button: found and bound once, laid out on every show
    // by the activities' priorities, each shown while open and unlocked at the current level.
    void GetActivityChild();
    void RefreshActivityBtnState();
    void ShowActivities();
    void HideActivities();

    void TakeMapCanvas();
    void SetUpMapView();
    Engine::Routine WaitForMapThenSetUp();
    void PlaceHeadOn(int levelId);

    Engine::ComponentRef<Engine::UI::Text> _levelText;
    Engine::ObjectRef _mapCanvasRoot;
    Engine::ObjectRef _mapHeadTrans;
    bool _unlockNewLevelCor = false;
    RetuenMapState _curHeadState = RetuenMapState::NotChange;

    Engine::ComponentRef<Engine::UI::VerticalLayoutGroup> _activityLayoutGroup;
    Engine::ObjectRef wheelTF, freeTF, starGiftTF;
    Engine::ComponentRef<UIButton> wheelBtn, freeBtn, starGiftBtn, configBtn;
    std::vector<ActivityType> _allShowActivityTypeList;
    BusListener _activityDataAck;
};

} // namespace HotfixModule
