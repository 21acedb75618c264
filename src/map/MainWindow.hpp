#pragma once

#include "backend/ActivityManager.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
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

class MainMapLevelButton;
class UIButton;

// How the player came back to the map.
enum class RetuenMapState : int { NotChange = 0, PushNewLevel = 1, PlayOldLevel = 2 };

// The main screen (UIWindows::MainWindow): the generated map scrolling under it with the head
// marker on the current level, and a play button that opens the current level's prepare pop-up.
// Its first set-up builds the map unless the start-up has. Coming back from winning the newest
// level it plays the unlock sequence of the next one; every return ends with the next-step check
// (the daily sign-in, then the return-to-map guides, then the prepare pop-up). Main thread only.
class MainWindow final : public UIWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    // Hides, and lets the resource bar go for the main screen.
    void Hide() override;
    void OnPlayButton();

    // True while the unlock sequence of a newly reached level plays; level buttons refuse taps.
    bool IsPlayingUnlockAni() const { return static_cast<bool>(_unlockNewLevelCor); }
    RetuenMapState CurHeadState() const { return _curHeadState; }
    // How the player came back: current level `current`, last entered `entered` when the newest
    // level was `newest`.
    static RetuenMapState ReturnStateFor(int current, int entered, int newest);

    static constexpr float WAITTIME = 10.f; // seconds without a tap before the tap hint shows
    static constexpr const char* UNLOCK_LEVEL_EFFECT = "guanka_kaiqi";
    static constexpr const char* CUR_LEVEL_EFFECT = "guanka_daiji";
    static constexpr const char* TIPS = "ui_yindao_dianji";

    // The sign-in pop-up when a sign-in is due; else the return-to-map guides; then, unless a
    // guide runs, the current level's prepare pop-up.
    void CheckNextStep();
    // The tap hint over the current level, shown after WAITTIME seconds without a tap.
    Engine::GameObject* TapHint() const { return tips.Get(); }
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
    // With the constant "IsNeedBannerAdapte" on, "_Bottom" moves up by a ninth of the screen.
    void AdpteBottomUIForBannerAds();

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

    // The return sequences (MainWindow_Sequences.cpp).
    void LoadSequenceParts();
    void PlayReturnState(int current);
    Engine::Routine WaitShowThenCheck();
    Engine::Routine UnlockNewLevel(int from, int to);
    void ShortUnlock(int to);
    void EndUnlock();
    void PutEffect(const Engine::ObjectRef& effect, MainMapLevelButton* button, bool replay);
    void SetHeadTrigger(const char* trigger);
    void StartIdleTip();
    void StopIdleTip();
    Engine::Routine IdleTip();

    Engine::ComponentRef<Engine::UI::Text> _levelText;
    Engine::ObjectRef _mapCanvasRoot;
    Engine::ObjectRef _mapHeadTrans;
    Engine::RoutineHandle _unlockNewLevelCor;
    Engine::RoutineHandle _waitShowCor;
    RetuenMapState _curHeadState = RetuenMapState::NotChange;
    Engine::ObjectRef unlockLevelEffect;
    Engine::ObjectRef curLevelEffect;
    Engine::ObjectRef tips;
    Engine::RoutineHandle ieWaitForTap;
    BusListener _signInClosed;

    Engine::ComponentRef<Engine::UI::VerticalLayoutGroup> _activityLayoutGroup;
    Engine::ObjectRef wheelTF, freeTF, starGiftTF;
    Engine::ComponentRef<UIButton> wheelBtn, freeBtn, starGiftBtn, configBtn;
    std::vector<ActivityType> _allShowActivityTypeList;
    BusListener _activityDataAck;
};

} // namespace HotfixModule
