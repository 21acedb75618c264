#include "ui/EnforceCompletedWindow.hpp"

#include "backend/PersistantData.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"

#include <algorithm>

namespace HotfixModule {

void EnforceCompletedWindow::GetChild()
{
    EnforceWindow::GetChild();
    const char* stars[] = { "_LeftStarImg", "_MiddleStarImg", "_RightStarImg" };
    for (std::size_t i = 0; i < _allLightStarImgList.size(); ++i)
        _allLightStarImgList[i] = FindChildObject(stars[i]);
    _curScoreText = FindChild<Engine::UI::Text>("_ScoreText");
    _bestScoreText = FindChild<Engine::UI::Text>("_BestScoreText");
    _curLevelText = FindChild<Engine::UI::Text>("TitleText");
    AddButtonListener(FindChild<UIButton>("_NextButton"), [this] { OnClickEnterBtn(); });
}

void EnforceCompletedWindow::Show(std::any data)
{
    if (const int* level = std::any_cast<int>(&data))
        _levelId = *level;
    else
        LogManager::LogError("EnforceCompletedWindow: the data is not a level id");
    const auto& score = MatchCore::ScoreManager::Instance();
    const int current = score.CurLevelTotalScore();
    const int stars = score.GetLevelStarNum(_levelId);
    for (std::size_t i = 0; i < _allLightStarImgList.size(); ++i)
        if (Engine::GameObject* star = _allLightStarImgList[i].Get())
            star->SetActive(static_cast<int>(i) < stars);
    if (Engine::UI::Text* text = _curScoreText.Get())
        text->SetText(std::to_string(current));
    if (Engine::UI::Text* best = _bestScoreText.Get())
        best->SetText(
            Engine::UI::Localization::Format(Engine::UI::Localization::Instance().GetText("BestScore"),
                std::to_string(std::max(score.GetScoreByLevelId(_levelId), current))));
    if (Engine::UI::Text* title = _curLevelText.Get())
        title->SetText(Engine::UI::Localization::Format(
            Engine::UI::Localization::Instance().GetText("LevelName"), std::to_string(_levelId)));
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, false);
}

void EnforceCompletedWindow::Hide()
{
    EnforceWindow::Hide();
    ResourcesBarManager::HideResourcesBar(WindowName);
}

void EnforceCompletedWindow::OnClickEnterBtn()
{
    const int straightUpTo
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::NormalConstantDataSet>()
              .GetIntByKey("GoStraightToTheNextLevelBeforeLevel");
    if (_levelId > straightUpTo || PersistantData::life() <= 0) {
        DoSomethingAfterCloseWindow(
            [] { GameLoadingWindow::ChangeScene(ChangeSceneType::Game2Main, "MainScene"); });
        return;
    }
    MatchCore::StartLevelData next;
    next.LevelID = PersistantData::CurrentLevel();
    _levelEntry.Start(*this, next);
}

} // namespace HotfixModule
