#include "ui/EnforcePreFailedWindow.hpp"

#include "backend/CostBaseResourceEvent.hpp"
#include "backend/PersistantData.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/ContinueGameItemDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "ui/LevelTargetText.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>

namespace HotfixModule {

namespace {

const GameDataModule::ContinueGameItemDataSet& ContinueTable()
{
    return GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ContinueGameItemDataSet>();
}

} // namespace

void EnforcePreFailedWindow::Init()
{
    EnforceWindow::Init();
    _finishLevelAck.Listen(
        Native::GameEvent::FinishLevelAck, [this](const std::any&) { curAddStepByCostCoin = 1; });
}

void EnforcePreFailedWindow::GetChild()
{
    EnforceWindow::GetChild();
    auto* pay = FindChild<UIButton>("_PayCoinButton");
    AddButtonListener(pay, [this] { OnClickPayCoinBtn(); });
    costText = LabelOf(pay);
    AddButtonListener(FindChild<UIButton>("_CloseButton"), [this] { OnClickCloseBtn(); });
    descText = FindChild<Engine::UI::Text>("ContentText2");
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
    // No ad network is wired in: the moves-for-an-ad offer stays hidden.
    _enterAdsBtn = FindChildObject("_WatchAdsButton");
    if (Engine::GameObject* ads = _enterAdsBtn.Get())
        ads->SetActive(false);
}

void EnforcePreFailedWindow::Show(std::any data)
{
    const auto& rows = ContinueTable().ContinueGameItemDataList;
    const GameDataModule::ContinueGameItemData* row = nullptr;
    if (!rows.empty())
        row = curAddStepByCostCoin > static_cast<int>(rows.size())
            ? &rows.back()
            : ContinueTable().GetContinueGameItemDataByID(curAddStepByCostCoin);
    continueGameItemId = row ? row->id : 0;
    if (Engine::UI::Text* cost = costText.Get())
        cost->SetText(row ? std::to_string(row->cost) : "");
    if (Engine::UI::Text* desc = descText.Get())
        desc->SetText(row ? Engine::UI::Localization::Format(
                          Engine::UI::Localization::Instance().GetText("PreFailedWindow_Desc"),
                          std::to_string(row->step))
                          : "");
    _targetList.Show(
        TargetIconList::FromCounts(LevelTargetText::CurrentGoalList()), TargetIconList::Mode::TickWhenDone);
    _costAck.Listen(
        CostBaseResourceEvent::CostBaseResource_ACK, [this](const std::any&) { CostBaseResourceACK(); });
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, false, true);
}

void EnforcePreFailedWindow::Hide()
{
    EnforceWindow::Hide();
    ResourcesBarManager::HideResourcesBar(WindowName);
    _costAck.Stop();
}

void EnforcePreFailedWindow::OnClickPayCoinBtn()
{
    const auto* row = ContinueTable().GetContinueGameItemDataByID(continueGameItemId);
    if (!row) {
        LogManager::LogError("Error: continueGameItemData == null, 请处理！！！");
        return;
    }
    if (PersistantData::coin() < row->cost) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {});
        return;
    }
    CostBaseResourceEvent::Send({ PersistantData::userId(), row->cost, 0, 0, 0 });
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
}

void EnforcePreFailedWindow::CostBaseResourceACK()
{
    CloseSelfWindow();
    auto& level = MatchCore::CoreManager::Instance();
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get()) {
        const int assetId = level.CurrentLevelData() ? level.CurrentLevelData()->LevelID : 0;
        analytics->UseItemInLevel(
            "add_step_by_coin_" + std::to_string(std::clamp(curAddStepByCostCoin, 0, 5)),
            level.CurrentLevelID(), assetId, level.Limit(), LevelTargetText::AnalyticsGoals());
    }
    ++curAddStepByCostCoin;
    auto& bus = Engine::MessageBus::Instance();
    if (const auto* row = ContinueTable().GetContinueGameItemDataByID(continueGameItemId)) {
        level.AddLimit(row->step);
        level.ChangeGameState(MatchCore::GameState::Playing);
        for (const int propType : row->propTypes)
            level.SetProp(static_cast<MatchCore::PropType>(propType));
        bus.Broadcast(Native::GameEvent::PlayLevelWindowAppearAni);
    } else {
        LogManager::LogError("Error: continueGameItemData == null, 请处理！！！");
    }
    bus.Broadcast(Native::GameEvent::HideLoadingMask);
}

void EnforcePreFailedWindow::OnClickCloseBtn()
{
    CloseSelfWindow();
    MatchCore::CoreManager::Instance().ChangeGameState(MatchCore::GameState::Lose);
}

} // namespace HotfixModule
