#include "ui/LevelPrepareWindow.hpp"

#include "backend/PersistantData.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/LevelTargetText.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void LevelPrepareWindow::GetChild()
{
    EnforceWindow::GetChild();
    const char* stars[] = { "Star03_Get", "Star02_Get", "Star01_Get" };
    for (std::size_t i = 0; i < _starGetList.size(); ++i)
        _starGetList[i] = FindChildObject(stars[i]);
    _titleText = FindChild<Engine::UI::Text>("TitleText");
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
    auto* start = FindChild<UIButton>("_StartButton");
    AddButtonListener(start, [this] { StartLevelButtonClick(); });
    _startText = LabelOf(start);
    AddButtonListener(FindChild<UIButton>("_CloseButton"), [this] { CloseBtnClick(); });
}

void LevelPrepareWindow::Show(std::any data)
{
    const auto* args = std::any_cast<Native::LevelPrepareWindowArgs>(&data);
    if (!args) {
        LogManager::LogError("LevelPrepareWindow: the data is not a LevelPrepareWindowArgs");
        return;
    }
    _isInLevel = MacroSceneManager::Instance().IsInLevelScene();
    _currentLevel = args->enterLevelId;
    if (Engine::UI::Text* title = _titleText.Get())
        title->SetText(Engine::UI::Localization::Format(
            Engine::UI::Localization::Instance().GetText("LevelName"), std::to_string(_currentLevel)));
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            _currentLevel);
    // The level file's goals summed per kind over all its boards.
    std::vector<std::pair<int, int>> goals;
    if (row)
        for (const auto& [kind, count] :
            MatchCore::Target::LevelTargetTool::GetTargetDataForUI(row->levelAssetId))
            goals.emplace_back(static_cast<int>(kind), count);
    else
        LogManager::LogError("LevelPrepareWindow: level " + std::to_string(_currentLevel) + " has no row");
    _targetList.Show(TargetIconList::FromCounts(goals), TargetIconList::Mode::Count);
    const auto& records = PersistantData::levelDataDict();
    const auto record = records.find(_currentLevel);
    const int stars = record == records.end() ? 0 : record->second.levelStar;
    for (std::size_t i = 0; i < _starGetList.size(); ++i)
        if (Engine::GameObject* star = _starGetList[i].Get())
            star->SetActive(static_cast<int>(i) < stars);
    if (Engine::UI::Text* label = _startText.Get()) {
        if (args->levelPrepareType == static_cast<int>(Native::LevelPrepareType::TryAgain))
            label->SetText(Engine::UI::Localization::Instance().GetText("TryAgain"));
        else if (args->levelPrepareType == static_cast<int>(Native::LevelPrepareType::Play))
            label->SetText(Engine::UI::Localization::Instance().GetText("Play"));
    }
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, true);
}

void LevelPrepareWindow::Hide()
{
    EnforceWindow::Hide();
    ResourcesBarManager::HideResourcesBar(WindowName);
}

void LevelPrepareWindow::StartLevelButtonClick()
{
    if (PersistantData::life() <= 0) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
        return;
    }
    MatchCore::StartLevelData start;
    start.LevelID = _currentLevel;
    _levelEntry.Start(*this, start);
}

void LevelPrepareWindow::CloseBtnClick()
{
    if (!_isInLevel) {
        CloseSelfWindow();
        return;
    }
    DoSomethingAfterCloseWindow(
        [] { GameLoadingWindow::ChangeScene(ChangeSceneType::Game2Main, "MainScene"); });
}

} // namespace HotfixModule
