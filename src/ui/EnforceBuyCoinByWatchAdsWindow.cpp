/*
 * Offers a coin gift for a rewarded ad and pays it out when the server's reply arrives. Show takes
 * the remaining count from ActivityManager, ChooseGift picks the package for that count, and the
 * view starts in its before-ad state. The ad's callback only sends the claim; OnFreeGiftAck flies
 * the coins, switches to the after-ad view and moves the counters on. Hide ends the listening and
 * asks the server for fresh activity data.
 */
#include "ui/EnforceBuyCoinByWatchAdsWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/ActivityManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/FreeGiftDataSet.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/WindowCalls.hpp"

namespace HotfixModule {

namespace {

using WindowCalls::ObjectOf;
using WindowCalls::SetShown;

} // namespace

// The receive button only closes the window: by the time it is shown the gift has already been
// granted. The tip template and the daily limit are read once here and reused by later shows.
void EnforceBuyCoinByWatchAdsWindow::GetChild()
{
    EnforceWindow::GetChild();
    watchAdsBtn = FindChild<UIButton>("_WatchAdsButton");
    closeBtn = FindChild<UIButton>("_CloseButton");
    receiveButton = FindChild<UIButton>("_ReceiveButton");
    AddButtonListener(watchAdsBtn.Get(), [this] { WatchAdsBtnOnClick(); });
    AddButtonListener(closeBtn.Get(), [this] { CloseSelfWindow(); });
    AddButtonListener(receiveButton.Get(), [this] { CloseSelfWindow(); });
    if (Engine::GameObject* mask = FindChildObject("_Mask"))
        AddButtonListener(mask->GetComponent<UIButton>(), [this] { CloseSelfWindow(); });
    watchTimesText = FindChild<Engine::UI::Text>("_TipText4");
    coinCount = FindChild<Engine::UI::Text>("_TipText2");
    unopenGiftIcon = FindChildObject("_GiftIcon");
    openGiftIcon = FindChildObject("_Gift2Icon");
    groupCoin = FindChildObject("_GroupCoin");
    coinIcon = FindChildObject("CoinIcon");
    freeGiftLimitDesc = Engine::UI::Localization::Instance().GetText("GetFreeGiftLimitDesc");
    getCoinByWatchAdsLimited
        = GameDataModule::GameDataManager::GetNormalConstantDataSet().GetIntByKey("getCoinByWatchAdsLimited");
}

void EnforceBuyCoinByWatchAdsWindow::Show(std::any data)
{
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, true);
    _ack.Listen("ActivityFreeGiftAck", [this](const std::any& message) { OnFreeGiftAck(message); });
    remainingCount = ActivityManager::Instance().FreeGiftRemainingTimes;
    _claim.Forget();
    // ChooseGift reads remainingCount, and ShowBeforeAd shows the coins and the ad button
    // according to the package it chose, so this order must stay.
    ChooseGift();
    UpdateLimitText();
    ShowBeforeAd();
}

void EnforceBuyCoinByWatchAdsWindow::Hide()
{
    EnforceWindow::Hide();
    _ack.Stop();
    // The counters come back from the server.
    ActivityManager::Instance().SendGetActivityDataEvent();
}

void EnforceBuyCoinByWatchAdsWindow::CloseSelfWindow()
{
    EnforceWindow::CloseSelfWindow();
    ResourcesBarManager::HideResourcesBar(WindowName, false);
}

// Walks the rows until one has everydayTimes below the remaining count and keeps the package of
// the row before it. This counts on rows sorted from high to low: with 5, 4, 3, 2, 1 and 3 left,
// the row of 3 is chosen. If the first row is already below the count, the id stays 0, which means
// no gift.
void EnforceBuyCoinByWatchAdsWindow::ChooseGift()
{
    currentPackageID = 0;
    for (const auto& row :
        GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::FreeGiftDataSet>().FreeGiftDataList) {
        if (row.everydayTimes < remainingCount)
            break;
        currentPackageID = row.packageId;
    }
    const auto* package
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::PackageDataSet>().GetPackageDataByID(
            currentPackageID);
    currentGetCoin = package ? package->coin : 0;
}

void EnforceBuyCoinByWatchAdsWindow::UpdateLimitText()
{
    if (Engine::UI::Text* text = watchTimesText.Get()) {
        std::string limit
            = Engine::UI::Localization::Format(freeGiftLimitDesc, std::to_string(remainingCount));
        // Format gets only the remaining count. The limit goes into {1} by hand, and a text
        // without {1} is left as it is.
        const auto at = limit.find("{1}");
        if (at != std::string::npos)
            limit.replace(at, 3, std::to_string(getCoinByWatchAdsLimited));
        text->SetText(limit);
    }
}

void EnforceBuyCoinByWatchAdsWindow::ShowBeforeAd()
{
    SetShown(unopenGiftIcon.Get(), true);
    SetShown(openGiftIcon.Get(), false);
    SetShown(groupCoin.Get(), false);
    if (Engine::UI::Text* text = coinCount.Get())
        text->SetText(std::to_string(currentGetCoin));
    SetShown(ObjectOf(watchAdsBtn.Get()), remainingCount > 0 && currentPackageID != 0);
    SetShown(ObjectOf(receiveButton.Get()), false);
}

void EnforceBuyCoinByWatchAdsWindow::ShowAfterAd()
{
    SetShown(unopenGiftIcon.Get(), false);
    SetShown(openGiftIcon.Get(), true);
    SetShown(groupCoin.Get(), true);
    if (Engine::UI::Text* text = coinCount.Get())
        text->SetText(std::to_string(currentGetCoin));
    SetShown(ObjectOf(watchAdsBtn.Get()), false);
    SetShown(ObjectOf(receiveButton.Get()), true);
}

void EnforceBuyCoinByWatchAdsWindow::WatchAdsBtnOnClick()
{
    if (remainingCount <= 0 || currentPackageID == 0 || _claim.IsWaiting())
        return;
    // Copied at the click, so the claim names the gift that was on offer then.
    const int package = currentPackageID;
    AdsManager::Instance().ShowRewardedAd(AdsManager::GetAdsData(AdsManager::ADD_COIN_ADS_ID),
        [this, package] {
            // The claim is marked as sent before the request goes out, so that the reply finds it
            // waiting.
            _claim.Send();
            ActivityManager::Instance().ReceiveFreeGift(package);
        },
        {});
}

void EnforceBuyCoinByWatchAdsWindow::OnFreeGiftAck(const std::any& message)
{
    bool granted = false;
    if (!_claim.TakeReply(message, granted))
        return;
    if (!granted) {
        UIManager::ShowToast(std::string("ClaimRefused"));
        return;
    }
    ActivityManager::Instance().ReceiveFreeGiftAck();
    if (ResourcesBarWidget* bar = ResourcesBarManager::Bar())
        if (Engine::GameObject* from = coinIcon.Get())
            bar->CollectCoin(kCoinIcon, from->transform().position());
    // The granted amount has to be shown and reported before ChooseGift below overwrites
    // currentGetCoin with that of the next gift.
    ShowAfterAd();
    // Counted before the decrement: with a limit of 5, this is gift 1 when 5 are left and gift 3
    // when 3 are left.
    MatchCore::Statistics::StatisticsManager::Instance().FreeGiftActivity(
        currentGetCoin, getCoinByWatchAdsLimited - remainingCount + 1);
    --remainingCount;
    ChooseGift();
    UpdateLimitText();
}

} // namespace HotfixModule
