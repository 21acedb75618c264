/*
 * Offers extra steps on a level about to be lost, for coins or a rewarded ad, and sets the level
 * to Lose when the player declines. Show picks the coin offer from the purchase count and keeps
 * its id; paying sends a spend request, and the steps are given only in CostBaseResourceACK. The
 * ad path gives its steps in the ad's callback. Both counters outlive a single showing and return
 * to their start values on FinishLevelAck.
 */
#include "ui/EnforcePreFailedWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/CostBaseResourceEvent.hpp"
#include "backend/PersistantData.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/ContinueGameItemDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/AtlasManager.hpp"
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

int Constant(const char* key)
{
    return GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::NormalConstantDataSet>()
        .GetIntByKey(key);
}

// Call this before adding steps: the limit and goals are read at the moment of the call, so they
// describe the level as it stood when the offer was taken.
void GoalsForAnalytics(const char* itemName)
{
    auto& level = MatchCore::CoreManager::Instance();
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get()) {
        const int assetId = level.CurrentLevelData() ? level.CurrentLevelData()->LevelID : 0;
        analytics->UseItemInLevel(
            itemName, level.CurrentLevelID(), assetId, level.Limit(), LevelTargetText::AnalyticsGoals());
    }
}

} // namespace

void EnforcePreFailedWindow::Init()
{
    EnforceWindow::Init();
    if (Engine::UI::Text* label = watchAdsBtnText.Get())
        label->SetText(Engine::UI::Localization::Format(
            Engine::UI::Localization::Instance().GetText("PreFailedWindow_WatchAdsBtn"),
            std::to_string(Constant("whenFailedWatchAdsAddStep"))));
    // Hide does not stop this listener, so a finish acknowledged while the window is closed still
    // resets the counters. The purchase count starts at 1 because it doubles as the row id of the
    // next offer.
    _finishLevelAck.Listen(Native::GameEvent::FinishLevelAck, [this](const std::any&) {
        curAddStepByWatchAdsCount = 0;
        curAddStepByCostCoin = 1;
    });
}

void EnforcePreFailedWindow::GetChild()
{
    EnforceWindow::GetChild();
    auto* pay = FindChild<UIButton>("_PayCoinButton");
    AddButtonListener(pay, [this] { OnClickPayCoinBtn(); });
    costText = LabelOf(pay);
    AddButtonListener(FindChild<UIButton>("_CloseButton"), [this] { OnClickCloseBtn(); });
    descText = FindChild<Engine::UI::Text>("ContentText2");
    AddTextToChangeColorList(descText.Get());
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
    auto* ads = FindChild<UIButton>("_WatchAdsButton");
    _enterAdsBtn = ads ? &ads->gameObject() : nullptr;
    AddButtonListener(ads, [this] { OnClickAdsAddStepBtn(); });
    watchAdsBtnText = LabelOf(ads);
    coinIcon2Group = FindChildObject("CoinIcon2Group");
    addContinueItemIcon = FindChild<Engine::UI::Image>("_CoinIcon2");
}

bool EnforcePreFailedWindow::AdsButtonWanted() const
{
    // With a maximum of 2, for example, counts 0 and 1 allow the button and 2 hides it.
    return AdsManager::Instance().CheckAdsIsUnlock(AdsManager::ADD_STEP_WHEN_FAIL_ADS_ID)
        && curAddStepByWatchAdsCount < Constant("AddStepByWatchAdsMaxCount");
}

void EnforcePreFailedWindow::Show(std::any data)
{
    ChangeSkinByDifficulty(
        LevelTargetText::SkinDifficulty(MatchCore::CoreManager::Instance().CurrentLevelID()));
    const auto& rows = ContinueTable().ContinueGameItemDataList;
    const GameDataModule::ContinueGameItemData* row = nullptr;
    // Purchases beyond the table repeat its last row: with 3 rows, counts 1 to 3 are looked up as
    // ids, and a count of 4 or more takes the third row. An empty table leaves row null, and the
    // texts below are then cleared.
    if (!rows.empty())
        row = curAddStepByCostCoin > static_cast<int>(rows.size())
            ? &rows.back()
            : ContinueTable().GetContinueGameItemDataByID(curAddStepByCostCoin);
    // Payment looks the row up by this id and not by the count, which may have run past the table.
    // 0 is kept when there is no offer.
    continueGameItemId = row ? row->id : 0;
    if (Engine::UI::Text* cost = costText.Get())
        cost->SetText(row ? std::to_string(row->cost) : "");
    if (Engine::UI::Text* desc = descText.Get())
        desc->SetText(row ? Engine::UI::Localization::Format(
                          Engine::UI::Localization::Instance().GetText("PreFailedWindow_Desc"),
                          std::to_string(row->step))
                          : "");
    // The group is switched both ways because a later showing may use another row; the sprite is
    // loaded only for a row that names an icon.
    const bool extra = row && !row->icon.empty();
    if (Engine::GameObject* group = coinIcon2Group.Get())
        group->SetActive(extra);
    if (Engine::UI::Image* icon = addContinueItemIcon.Get(); icon && extra)
        icon->SetSprite(AtlasManager::LoadSprite(row->icon));
    _targetList.Show(
        TargetIconList::FromCounts(LevelTargetText::CurrentGoalList()), TargetIconList::Mode::TickWhenDone);
    if (Engine::GameObject* ads = _enterAdsBtn.Get())
        ads->SetActive(AdsButtonWanted());
    _spending = false;
    _costAck.Listen(
        CostBaseResourceEvent::CostBaseResource_ACK, [this](const std::any& p) { CostBaseResourceACK(p); });
    EnforceWindow::Show(std::move(data));
    // Asked for under WindowName, the same name Hide uses to let the bar go.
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
    // A second tap while the answer is pending would send a second payment.
    if (_spending)
        return;
    const auto* row = ContinueTable().GetContinueGameItemDataByID(continueGameItemId);
    if (!row) {
        LogManager::LogError("Error: continueGameItemData == null, 请处理！！！");
        return;
    }
    // Too few coins opens another window and returns before _spending is set, so the pay button
    // still works afterwards.
    if (PersistantData::coin() < row->cost) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {});
        return;
    }
    // Set before sending, because CostBaseResourceACK ignores an answer that comes while this is
    // false.
    _spending = true;
    CostBaseResourceEvent::Send({ PersistantData::userId(), row->cost, 0, 0, 0 });
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
}

void EnforcePreFailedWindow::CostBaseResourceACK(const std::any& accepted)
{
    // An answer that arrives while this window has no payment pending must not hand out steps.
    if (!_spending)
        return;
    _spending = false;
    auto& bus = Engine::MessageBus::Instance();
    // A payload that is not a bool counts as a refusal, just like false.
    const bool* ok = std::any_cast<bool>(&accepted);
    if (!ok || !*ok) {
        // Nothing was paid, so nothing is given: the offer stays.
        bus.Broadcast(Native::GameEvent::HideLoadingMask);
        UIManager::ShowToast(std::string("SpendRefused"));
        return;
    }
    // Looked up again by the id kept in Show, so the steps given belong to the offer whose cost
    // was shown.
    const auto* row = ContinueTable().GetContinueGameItemDataByID(continueGameItemId);
    CloseSelfWindow();
    if (row)
        MatchCore::Statistics::StatisticsManager::Instance().CostCurrency(
            { CurrencyType::coin, row->cost, "add_step_by_coin_" + std::to_string(row->step) });
    // The number here is the purchase count capped at 5, while the currency report above ends in
    // the row's steps. It is read before the increment, so the first purchase reports 1 and the
    // seventh reports 5. The temporary string lives until the call ends.
    GoalsForAnalytics(("add_step_by_coin_" + std::to_string(std::clamp(curAddStepByCostCoin, 0, 5))).c_str());
    ++curAddStepByCostCoin;
    auto& level = MatchCore::CoreManager::Instance();
    if (row) {
        // The steps go in before the state changes, so play resumes with the raised limit.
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

void EnforcePreFailedWindow::OnClickAdsAddStepBtn()
{
    AdsManager::Instance().ShowRewardedAd(AdsManager::GetAdsData(AdsManager::ADD_STEP_WHEN_FAIL_ADS_ID),
        WhileAlive<EnforcePreFailedWindow>([](EnforcePreFailedWindow& self) {
            // Counted first, because AdsButtonWanted below has to judge by the new count.
            ++self.curAddStepByWatchAdsCount;
            GoalsForAnalytics("add_step_by_ad");
            if (Engine::GameObject* ads = self._enterAdsBtn.Get(); ads && !self.AdsButtonWanted())
                ads->SetActive(false);
            self.CloseSelfWindow();
            auto& level = MatchCore::CoreManager::Instance();
            // The button label in Init reads the same constant, so the steps given and the number
            // shown come from one value.
            level.AddLimit(Constant("whenFailedWatchAdsAddStep"));
            level.ChangeGameState(MatchCore::GameState::Playing);
            Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowAppearAni);
        }),
        {});
}

void EnforcePreFailedWindow::OnClickCloseBtn()
{
    AdsManager& ads = AdsManager::Instance();
    if (ads.CheckAdsIsUnlock(AdsManager::LEVEL_FAIL_GIVE_UP_ADS)) {
        ads.ShowInterstitialAd(AdsManager::GetAdsData(AdsManager::LEVEL_FAIL_GIVE_UP_ADS),
            WhileAlive<EnforcePreFailedWindow>([](EnforcePreFailedWindow& self) { self.GiveUpLevel(); }));
        // GiveUpLevel comes from the ad's callback on this path; without the return the level
        // would be given up twice.
        return;
    }
    GiveUpLevel();
}

void EnforcePreFailedWindow::GiveUpLevel()
{
    CloseSelfWindow();
    MatchCore::CoreManager::Instance().ChangeGameState(MatchCore::GameState::Lose);
}

} // namespace HotfixModule
