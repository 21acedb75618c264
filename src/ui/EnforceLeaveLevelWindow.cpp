/*
 * Pauses the running level while the player decides, and either resumes it or ends the attempt.
 * Show and CloseSelfAndShowLevelWindowAppearAni mirror each other: one broadcasts the level
 * window's disappear animation and sets Pause, the other broadcasts the appear animation and sets
 * Playing. Leaving goes from LeaveLevelBtnOnClick, which reports the exit, to LeaveLevel, directly
 * or through the interstitial's callback.
 */
#include "ui/EnforceLeaveLevelWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "ui/LevelTargetText.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void EnforceLeaveLevelWindow::GetChild()
{
    EnforceWindow::GetChild();
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
    AddTextToChangeColorList(FindChild<Engine::UI::Text>("ContentText"));
    // Both of these buttons, and the mask below, resume play; of the controls bound here, only
    // _LeaveButton ends the attempt.
    for (const char* back : { "_EnterButton", "_CloseButton" })
        AddButtonListener(FindChild<UIButton>(back), [this] { CloseSelfAndShowLevelWindowAppearAni(); });
    AddButtonListener(FindChild<UIButton>("_LeaveButton"), [this] { LeaveLevelBtnOnClick(); });
    if (Engine::GameObject* mask = FindChildObject("_Mask"))
        AddButtonListener(mask->GetComponent<UIButton>(), [this] { CloseSelfAndShowLevelWindowAppearAni(); });
}

void EnforceLeaveLevelWindow::Show(std::any data)
{
    // Each goal shows its tick when nothing of it is left on the board in play, else its cross.
    const auto& level = MatchCore::CoreManager::Instance();
    ChangeSkinByDifficulty(LevelTargetText::SkinDifficulty(level.CurrentLevelID()));
    std::vector<TargetIconList::Goal> goals;
    // For example, a goal with 3 left on the board gets a cross, and with 0 left it gets a tick.
    // The marks are worked out once per showing.
    for (const auto& [kind, count] : LevelTargetText::CurrentGoalList())
        goals.push_back({ kind, count,
            level.GetCurrentFieldTargetCount(static_cast<MatchCore::LevelTargetType>(kind)) <= 0 });
    _targetList.Show(goals, TargetIconList::Mode::TickOrCross);
    EnforceWindow::Show(std::move(data));
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowDisappearAni);
    MatchCore::CoreManager::Instance().ChangeGameState(MatchCore::GameState::Pause);
}

void EnforceLeaveLevelWindow::CloseSelfAndShowLevelWindowAppearAni()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowAppearAni);
    MatchCore::CoreManager::Instance().ChangeGameState(MatchCore::GameState::Playing);
    CloseSelfWindow();
}

void EnforceLeaveLevelWindow::LeaveLevelBtnOnClick()
{
    auto& level = MatchCore::CoreManager::Instance();
    // Reported before LevelFailed runs, so the limit, goals and score are those of the attempt
    // still in play.
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get()) {
        // The report carries two ids: the one in the loaded level data, or 0 when there is none,
        // and the controller's current level.
        const int assetId = level.CurrentLevelData() ? level.CurrentLevelData()->LevelID : 0;
        analytics->ExitLevel(level.CurrentLevelID(), assetId,
            MatchCore::Statistics::LevelEndType::UnCompleted, level.Limit(),
            LevelTargetText::AnalyticsGoals(), MatchCore::ScoreManager::Instance().CurLevelTotalScore());
    }
    AdsManager& ads = AdsManager::Instance();
    if (ads.CheckAdsIsUnlock(AdsManager::LEAVE_LEVEL_HALF_WAY_ADS)) {
        ads.ShowInterstitialAd(AdsManager::GetAdsData(AdsManager::LEAVE_LEVEL_HALF_WAY_ADS),
            WhileAlive<EnforceLeaveLevelWindow>([](EnforceLeaveLevelWindow& self) { self.LeaveLevel(); }));
        // The ad's callback does the leaving, so falling through would fail the level twice.
        return;
    }
    LeaveLevel();
}

void EnforceLeaveLevelWindow::LeaveLevel()
{
    auto& level = MatchCore::CoreManager::Instance();
    // Unlike the way back to the level, this path neither sets Playing nor broadcasts the appear
    // animation.
    level.LevelFailed();
    CloseSelfWindow();
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(
            level.CurrentLevelID(), static_cast<int>(Native::LevelPrepareType::TryAgain)));
}

} // namespace HotfixModule
