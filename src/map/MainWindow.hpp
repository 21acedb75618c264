#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/UIWindow.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

class MainMapLevelButton;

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

protected:
    void Init() override;
    void GetChild() override;
    // With the constant "IsNeedBannerAdapte" on, "_Bottom" moves up by a ninth of the screen.
    void AdpteBottomUIForBannerAds();

private:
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
};

} // namespace HotfixModule
