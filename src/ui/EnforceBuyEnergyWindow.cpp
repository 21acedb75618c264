/*
 * Shows the player's lives and offers ways to get more. Refresh redraws the count, countdown,
 * buttons and tips from the current profile and buff state, on show and on each coin, life or
 * recovery-time message. Paying takes two replies: PayBtnOnClick sends the spend, OnCostAck then
 * asks for the lives, and OnAddAck finishes. The ad path skips the spend and asks for one life
 * from the ad's callback. _watchAds remembers which path was chosen last, and _waitingForLives
 * marks that the reply to an add request is due.
 */
#include "ui/EnforceBuyEnergyWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/BuffSaveDataManager.hpp"
#include "backend/CostBaseResourceEvent.hpp"
#include "backend/EnergyManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/ResourceEvents.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/WindowCalls.hpp"

#include <cstdio>

namespace HotfixModule {

namespace {

int Constant(const char* key)
{
    return GameDataModule::GameDataManager::GetNormalConstantDataSet().GetIntByKey(key);
}

std::string Text(const char* key)
{
    return Engine::UI::Localization::Instance().GetText(key, true);
}

using WindowCalls::Broadcast;
using WindowCalls::ObjectOf;
using WindowCalls::SetShown;

} // namespace

// Cuts down to whole seconds, and a zero or negative span reads 00:00:00. For example, 93,784,000
// ms are 93,784 s, which is 26 hours, 3 minutes and 4 seconds: 26:03:04.
std::string EnforceBuyEnergyWindow::CountdownText(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void EnforceBuyEnergyWindow::GetChild()
{
    EnforceWindow::GetChild();
    closeBtn = FindChild<UIButton>("_CloseButton");
    watchAdsBtn = FindChild<UIButton>("_WatchAdsButton");
    payCoinBtn = FindChild<UIButton>("_ObtainButton");
    starButton = FindChild<UIButton>("_StartGameButton");
    AddButtonListener(closeBtn.Get(), [this] { CloseSelfWindow(); });
    AddButtonListener(watchAdsBtn.Get(), [this] { WatchAdsBtnOnClick(); });
    AddButtonListener(payCoinBtn.Get(), [this] { PayBtnOnClick(); });
    AddButtonListener(starButton.Get(), [this] { StartBtnOnClick(); });
    if (Engine::GameObject* mask = FindChildObject("_Mask"))
        AddButtonListener(mask->GetComponent<UIButton>(), [this] { CloseSelfWindow(); });
    // The label is searched below the ad button alone, so that a _Text elsewhere in the window is
    // not picked up.
    if (UIButton* ad = watchAdsBtn.Get())
        if (Engine::Transform* label = TransformExt::FindTransform(ad->gameObject().transform(), "_Text"))
            watchAdsBtnText = label->gameObject().GetComponent<Engine::UI::Text>();
    costText = FindChild<Engine::UI::Text>("_TextCost");
    bottomTipText = FindChild<Engine::UI::Text>("_TipText1");
    topTipText = FindChild<Engine::UI::Text>("_TipText2");
    curLifeCountText = FindChild<Engine::UI::Text>("_CurLifeCountText");
    curLifeCDText = FindChild<Engine::UI::Text>("_RemainTimeText");
    unlimitedImgObj = FindChildObject("_HearUnlimitedImgtIcn");
    fullLifeTip = Text("HeartFullTip");
    nextLifeRecoverTime = Text("RecoverNextLifeTip");
    unlimitedLifeTip1 = Text("UnlimitedLifeTip1");
    unlimitedLifeTip2 = Text("UnlimitedLifeTip2");
    if (Engine::UI::Text* label = watchAdsBtnText.Get())
        label->SetText(Engine::UI::Localization::Format(
            Text("BuyEnergyWindow_WatchAdsBtn"), std::to_string(Constant("getEnergyCountByWatchAds"))));
}

void EnforceBuyEnergyWindow::Show(std::any data)
{
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, true);
    Refresh();
    if (Engine::UI::Text* cost = costText.Get())
        cost->SetText(Engine::UI::Localization::Format(
            Text("BuyEnergyWindow_PayCoinBtn"), std::to_string(Constant("fillUpEnergyCost"))));
    _coinChanged.Listen(Native::GameEvent::CoinCountChanged, [this](const std::any&) { Refresh(); });
    // The window runs no timer of its own: the countdown moves on only when a message leads to
    // Refresh.
    _lifeTime.Listen(Native::GameEvent::LifeRecoverTimeChange, [this](const std::any&) { Refresh(); });
    // A reply sets the coins before the lives: the lives' own change refreshes too.
    _lifeCount.Listen(Native::GameEvent::LifeCountChanged, [this](const std::any&) { Refresh(); });
    _costAck.Listen(CostBaseResourceEvent::ACK, [this](const std::any& message) { OnCostAck(message); });
    _addAck.Listen(AddBaseResourceEvent::ACK, [this](const std::any&) { OnAddAck(); });
}

void EnforceBuyEnergyWindow::Hide()
{
    EnforceWindow::Hide();
    // Listening lasts from Show to Hide. A listener added to Show has to be added to this list
    // too, or it would go on refreshing a hidden window.
    for (BusListener* listener : { &_coinChanged, &_lifeTime, &_lifeCount, &_costAck, &_addAck })
        listener->Stop();
}

void EnforceBuyEnergyWindow::CloseSelfWindow()
{
    EnforceWindow::CloseSelfWindow();
    ResourcesBarManager::HideResourcesBar(WindowName, false);
}

void EnforceBuyEnergyWindow::Refresh()
{
    const bool unlimited = BuffSaveDataManager::HasUnlimitedLifeBuff();
    SetShown(unlimitedImgObj.Get(), unlimited);
    SetShown(ObjectOf(curLifeCountText.Get()), !unlimited);
    if (Engine::UI::Text* count = curLifeCountText.Get())
        count->SetText(std::to_string(PersistantData::life()));
    const EnergyManager& energy = EnergyManager::Instance();
    if (Engine::UI::Text* countdown = curLifeCDText.Get())
        countdown->SetText(
            CountdownText(unlimited ? energy.CurUnlimitedLifeTimeSpan() : energy.CurLifeDateTimeSpan()));
    UpdateButtons();
}

// The refill and ad buttons on one side and the start button on the other exclude each other. With
// a cap of 5 and 3 lives the refill shows, and the ad too if it is unlocked; with 5 lives or the
// unlimited buff only start shows. UpdateTips gets the plain comparison with the cap, because it
// looks at the buff first.
void EnforceBuyEnergyWindow::UpdateButtons()
{
    const bool unlimited = BuffSaveDataManager::HasUnlimitedLifeBuff();
    const bool shortOfLives = PersistantData::life() < Constant("CapOfLife") && !unlimited;
    SetShown(ObjectOf(watchAdsBtn.Get()),
        shortOfLives && AdsManager::Instance().CheckAdsIsUnlock(AdsManager::ADD_LIFE_ADS_ID));
    SetShown(ObjectOf(payCoinBtn.Get()), shortOfLives);
    SetShown(ObjectOf(starButton.Get()), !shortOfLives);
    UpdateTips(unlimited, PersistantData::life() < Constant("CapOfLife"));
}

// Hides the three texts first, so each branch only has to show its own and nothing stays from the
// state before. The buff wins over missing lives, and the bottom line is shown only when the lives
// are full and no buff runs.
void EnforceBuyEnergyWindow::UpdateTips(bool unlimited, bool shortOfLives)
{
    Engine::UI::Text* bottom = bottomTipText.Get();
    Engine::UI::Text* top = topTipText.Get();
    SetShown(ObjectOf(bottom), false);
    SetShown(ObjectOf(top), false);
    SetShown(ObjectOf(curLifeCDText.Get()), false);
    if (unlimited) {
        if (top)
            top->SetText(unlimitedLifeTip2);
        if (bottom)
            bottom->SetText(unlimitedLifeTip1);
        SetShown(ObjectOf(top), true);
        SetShown(ObjectOf(curLifeCDText.Get()), true);
    } else if (shortOfLives) {
        if (top)
            top->SetText(nextLifeRecoverTime);
        if (bottom)
            bottom->SetText(nextLifeRecoverTime);
        SetShown(ObjectOf(curLifeCDText.Get()), true);
        SetShown(ObjectOf(top), true);
    } else {
        SetShown(ObjectOf(curLifeCountText.Get()), true);
        if (bottom)
            bottom->SetText(fullLifeTip);
        SetShown(ObjectOf(bottom), true);
    }
}

void EnforceBuyEnergyWindow::PayBtnOnClick()
{
    _watchAds = false;
    const int cost = Constant("fillUpEnergyCost");
    if (PersistantData::coin() < cost) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {});
        return;
    }
    // Fill up to the cap, not beyond it.
    _livesAsked = std::max(Constant("CapOfLife") - PersistantData::life(), 0);
    // Only the spend goes out here. With a cap of 5 and 2 lives, _livesAsked is 3 and waits for
    // OnCostAck, which asks for them after the coins were taken.
    CostBaseResourceEvent::Send({ PersistantData::userId(), cost, 0, 0, 0 });
    MatchCore::Statistics::StatisticsManager::Instance().CostCurrency(
        { CurrencyType::coin, cost, "full_life" });
    Broadcast(Native::GameEvent::ShowLoadingMask);
}

// A spend reply counts only if paying was the last choice and lives were asked for. A message that
// is not a bool is treated as a refusal: the request is forgotten, the mask lifted and a toast
// shown. On success the mask stays up until OnAddAck.
void EnforceBuyEnergyWindow::OnCostAck(const std::any& message)
{
    if (_watchAds || _livesAsked <= 0)
        return;
    const bool* taken = std::any_cast<bool>(&message);
    if (!taken || !*taken) {
        _livesAsked = 0;
        Broadcast(Native::GameEvent::HideLoadingMask);
        UIManager::ShowToast(std::string("BuyEnergyFailed"));
        return;
    }
    // Set before sending, since OnAddAck drops a reply while this is false.
    _waitingForLives = true;
    AddBaseResourceEvent::Send({ PersistantData::userId(), _livesAsked, 0, 0, 0 });
}

void EnforceBuyEnergyWindow::WatchAdsBtnOnClick()
{
    _watchAds = true;
    AdsManager::Instance().ShowRewardedAd(AdsManager::GetAdsData(AdsManager::ADD_LIFE_ADS_ID),
        [this] {
            // Runs from the ad's callback; until then nothing is asked for and this path puts up
            // no loading mask.
            _waitingForLives = true;
            AddBaseResourceEvent::Send({ PersistantData::userId(), 1, 0, 0, 0 });
            Broadcast(Native::GameEvent::ShowLoadingMask);
        },
        {});
}

// Both paths end here, and the flag keeps out add replies that come when this window is waiting
// for none. After an ad the window closes; after paying it stays and is redrawn, so that the start
// button can appear.
void EnforceBuyEnergyWindow::OnAddAck()
{
    if (!_waitingForLives)
        return;
    _waitingForLives = false;
    Broadcast(Native::GameEvent::HideLoadingMask);
    Broadcast(Native::GameEvent::RefillEnergy);
    _livesAsked = 0;
    if (_watchAds)
        CloseSelfWindow();
    else
        Refresh();
}

void EnforceBuyEnergyWindow::StartBtnOnClick()
{
    UIManager::HideEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow);
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(
            PersistantData::CurrentLevel(), static_cast<int>(Native::LevelPrepareType::Play)));
}

} // namespace HotfixModule
