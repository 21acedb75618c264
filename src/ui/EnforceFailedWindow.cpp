/*
 * Keeps one start record from Show to the retry: Show resets it and puts in the player's current
 * level, booster selections are written into it, and StartLevelAck hands it to the level
 * controller. The retry button only sends the request; the restart waits for the StartLevelAck
 * message. The message listeners last from Show to Hide.
 */
#include "ui/EnforceFailedWindow.hpp"

#include "backend/PersistantData.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/SelectItemArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/ItemDataManager.hpp"
#include "ui/LevelTargetText.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void EnforceFailedWindow::GetChild()
{
    EnforceWindow::GetChild();
    _levelLabel = FindChild<Engine::UI::Text>("TitleText");
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
    _itemList.Bind(FindChildObject("ItemList"));
    AddButtonListener(FindChild<UIButton>("StartGameButton"), [this] { StartLevelButtonClick(); });
    AddButtonListener(FindChild<UIButton>("CloseButton"), [this] { CloseButtonClick(); });
}

void EnforceFailedWindow::Show(std::any data)
{
    // Starting from an empty record keeps boosters chosen in an earlier showing out of this retry.
    startLevelData = {};
    startLevelData.LevelID = PersistantData::CurrentLevel();
    if (Engine::UI::Text* title = _levelLabel.Get())
        title->SetText(
            Engine::UI::Localization::Format(Engine::UI::Localization::Instance().GetText("LevelName"),
                std::to_string(startLevelData.LevelID)));
    _targetList.Show(
        TargetIconList::FromCounts(LevelTargetText::CurrentGoalList()), TargetIconList::Mode::Count);
    _itemList.Show<ItemInGameIcon>(ItemDataManager::GetItemDataByItemType(0), ItemIconType::InFailedWindow);
    _startLevelAck.Listen(Native::GameEvent::StartLevelAck, [this](const std::any&) { StartLevelAck(); });
    _selectBoost.Listen(Native::GameEvent::SelectStartLevelBoost, [this](const std::any& payload) {
        // A payload of another type is ignored and leaves the record as it was.
        if (const auto* select = std::any_cast<Native::SelectItemArgs>(&payload))
            startLevelData.SetItem(
                select->itemID, static_cast<MatchCore::ItemEffectType>(select->itemEffect));
    });
    EnforceWindow::Show(std::move(data));
}

void EnforceFailedWindow::Hide()
{
    EnforceWindow::Hide();
    _itemList.Hide();
    // Without these stops, a start accepted while the pop-up is hidden would still restart the
    // level from here.
    _startLevelAck.Stop();
    _selectBoost.Stop();
}

void EnforceFailedWindow::FrameUpdate()
{
    EnforceWindow::FrameUpdate();
    // Unscaled time keeps the boosters ticking when the time scale is zero.
    _itemList.Tick(Engine::Time::Instance().UnscaledDeltaTime());
}

void EnforceFailedWindow::StartLevelButtonClick()
{
    // With no life left no request is sent; the purchase window opens and this code does not close
    // the pop-up or touch the chosen boosters.
    if (PersistantData::life() <= 0) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
        return;
    }
    if (ILevelFlow* levelFlow = ServiceSlot<ILevelFlow>::Get("The level start"))
        levelFlow->EnterLevel(startLevelData.LevelID, true);
}

void EnforceFailedWindow::StartLevelAck()
{
    LogManager::Log("StartLevelAck");
    CloseSelfWindow();
    auto& level = MatchCore::CoreManager::Instance();
    // Hide does not clear the record, so it still holds the choices here; the level takes it
    // before the restart.
    level.InitLevel(&startLevelData);
    level.RestartLevel();
}

void EnforceFailedWindow::CloseButtonClick()
{
    DoSomethingAfterCloseWindow(
        [] { GameLoadingWindow::ChangeScene(ChangeSceneType::Game2Main, "MainScene"); });
}

} // namespace HotfixModule
