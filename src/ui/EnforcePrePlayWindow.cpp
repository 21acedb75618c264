/*
 * Puts the current level's goals into the pop-up before it appears, then takes the end of the show
 * animation as the signal to start play. At that point the window hides itself, the level
 * controller moves to FillEmpty, and the guides may be asked to check the level. The level id is
 * read from CoreManager at each step and not kept here.
 */
#include "ui/EnforcePrePlayWindow.hpp"

#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/LevelTargetText.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void EnforcePrePlayWindow::GetChild()
{
    EnforceWindow::GetChild();
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
}

void EnforcePrePlayWindow::Show(std::any data)
{
    // Skin and goals are set before the base Show, so they are in place when it brings the window
    // up.
    ChangeSkinByDifficulty(
        LevelTargetText::SkinDifficulty(MatchCore::CoreManager::Instance().CurrentLevelID()));
    _targetList.Show(
        TargetIconList::FromCounts(LevelTargetText::CurrentGoalList()), TargetIconList::Mode::Count);
    EnforceWindow::Show(std::move(data));
}

void EnforcePrePlayWindow::OnShowAnimFinish()
{
    EnforceWindow::OnShowAnimFinish();
    UIManager::HideEnforceWindow(EnforceWindows::EnforcePrePlayWindow);
    auto& level = MatchCore::CoreManager::Instance();
    // Set ahead of the early returns below, so a level without guides or without a data row still
    // starts filling.
    level.ChangeGameState(MatchCore::GameState::FillEmpty);
    if (!level.DebugSetting().IsShowLevelGuide)
        return;
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            level.CurrentLevelID());
    if (!row) {
        LogManager::LogError(
            "EnforcePrePlayWindow: level " + std::to_string(level.CurrentLevelID()) + " has no row");
        return;
    }
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.GuideManager", "CheckGuideWhenEnterLevel"))
        HotfixAdapter::CallHotfixFunc(
            "HotfixModule.GuideManager", "CheckGuideWhenEnterLevel", { row->levelAssetId });
}

} // namespace HotfixModule
