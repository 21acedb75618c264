#include "analytics/AdNetworkManager.hpp"

#include "analytics/AdCardPresenter.hpp"
#include "analytics/AdsManager.hpp"
#include "analytics/AnalyticsSettings.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/runtime/LogManager.hpp"

#include <cmath>

namespace {

using Engine::Services::AdFormat;
using Engine::Services::FullScreenAd;
using GameDataModule::AdsData;

AdsManager& Ads()
{
    return AdsManager::Instance();
}

} // namespace

AdNetworkManager::AdNetworkManager() = default;

void AdNetworkManager::OnMainThread(std::function<void()> fn)
{
    Engine::Invoker::Instance().Invoke(
        0.f,
        [alive = std::weak_ptr<Alive>(alive_), fn = std::move(fn)] {
            if (alive.lock())
                fn();
        },
        Engine::InvokeClock::Real);
}

std::string AdNetworkManager::GetAdCodeID(const AdsData& adsData)
{
    return Ads().IsUseTestAds() ? adsData.AndroidTestCodeID : adsData.AndroidCodeID;
}

void AdNetworkManager::Init(InitCallBack initCallBack)
{
    InitFinishAction = std::move(initCallBack);
    auto& network = Engine::Services::AdNetwork::Instance();
    // In a window the ads are shown on our card; headless they close themselves after their time.
    if (!Engine::Runtime::Current().Options().headless)
        network.SetPresenter(std::make_shared<AdCardPresenter>());
    network.SetRequestConfiguration({ "SIMULATOR", AnalyticsSettings::Get().adTestDeviceId });
    network.Initialize(Guarded([this] {
        OnMainThread([this] {
            LogManager::Log("AdNetworkManager: the ad network is initialised");
            if (InitFinishAction)
                InitFinishAction();
            _preloaded = true;
        });
    }));
}

void AdNetworkManager::CancelTimeOut()
{
    if (timeOut_)
        Engine::Invoker::Instance().Cancel(timeOut_);
    timeOut_ = 0;
}

void AdNetworkManager::ShowRewardedAd(const AdsData& aData)
{
    const std::string id = GetAdCodeID(aData);
    ShowingRewardAds = true;
    _curRewardAdData = aData;
    if (const auto cached = LoadedRewardAdDic.find(id); cached != LoadedRewardAdDic.end()) {
        if (cached->second->IsLoaded()) {
            cached->second->Show();
            return;
        }
        LoadedRewardAdDic.erase(cached);
    }
    LogManager::Log("Requesting Rewarded Ad:" + id);
    Ads().OnQueryAd(AdsOrigin, aData);
    auto ad = std::make_shared<FullScreenAd>(AdFormat::Rewarded, id);
    std::weak_ptr<FullScreenAd> weak = ad;
    ad->OnAdLoaded = Guarded([this, weak, id] {
        CancelTimeOut();
        const auto loaded = weak.lock();
        LoadedRewardAdDic[id] = loaded;
        if (ShowingRewardAds && loaded) {
            LogManager::Log("HandleRewardedAdLoadedAndShow");
            loaded->Show();
        }
    });
    ad->OnAdFailedToLoad = Guarded([this, id](const std::string& error) {
        CancelTimeOut();
        LogManager::LogError("RewardedAdFailedToLoad: " + error);
        LoadedRewardAdDic.erase(id);
        OnMainThread([this, error] { Ads().OnAdError(AdsOrigin, *_curRewardAdData, error); });
    });
    ad->OnAdFailedToShow = Guarded([this, id](const std::string& error) {
        LogManager::Log("HandleRewardedAdFailedToShow");
        LoadedRewardAdDic.erase(id);
        OnMainThread([this, error] { Ads().OnAdError(AdsOrigin, *_curRewardAdData, error); });
    });
    ad->OnAdOpening = Guarded([this] {
        LogManager::Log(" HandleRewardedAdOpening");
        Ads().OnShowAd(AdsOrigin, *_curRewardAdData);
    });
    ad->OnUserEarnedReward = Guarded([this, id] {
        LogManager::Log("HandleUserEarnedReward");
        LoadedRewardAdDic.erase(id);
        OnMainThread([] { Ads().GetRewardAdsReward(); });
    });
    ad->OnAdClosed = Guarded([this, id](const std::string& result) {
        LogManager::Log("HandleRewardedAdClosed");
        LoadedRewardAdDic.erase(id);
        OnMainThread([this, result] {
            Ads().CloseOneAds(AdsType::RewardVideoAds);
            Ads().OnShowAdFinish(AdsOrigin, *_curRewardAdData, result);
        });
    });
    // Kept while it loads, so a late answer lands in the cache for the next request.
    LoadedRewardAdDic[id] = ad;
    ad->LoadAd();
    CancelTimeOut();
    timeOut_ = Engine::Invoker::Instance().Invoke(
        kTimeOutSeconds,
        [this, alive = std::weak_ptr<Alive>(alive_)] {
            if (!alive.lock())
                return;
            timeOut_ = 0;
            LogManager::Log(std::string(kTimeOutTag) + ": RewardAdsTimeOut");
            ShowingRewardAds = false;
            Ads().OnAdError(AdsOrigin, *_curRewardAdData, "RewardAdsTimeOut");
        },
        Engine::InvokeClock::Real);
}

void AdNetworkManager::ShowInterstitialAd(const AdsData& aData)
{
    const std::string id = GetAdCodeID(aData);
    _curInterstitialAdData = aData;
    ShowingInterstitialAds = true;
    if (const auto cached = LoadedInterstitialAdDic.find(id); cached != LoadedInterstitialAdDic.end()) {
        if (cached->second->IsLoaded()) {
            cached->second->Show();
            return;
        }
        LoadedInterstitialAdDic.erase(cached);
    }
    Ads().OnQueryAd(AdsOrigin, aData);
    auto ad = std::make_shared<FullScreenAd>(AdFormat::Interstitial, id);
    std::weak_ptr<FullScreenAd> weak = ad;
    LoadedInterstitialAdDic[id] = ad;
    ad->OnAdLoaded = Guarded([this, weak, id] {
        CancelTimeOut();
        const auto loaded = weak.lock();
        LoadedInterstitialAdDic[id] = loaded;
        if (ShowingInterstitialAds && loaded)
            loaded->Show();
    });
    const auto failed = Guarded([this, id](const std::string& error) {
        CancelTimeOut();
        LoadedInterstitialAdDic.erase(id);
        OnMainThread([this, error] { Ads().OnAdError(AdsOrigin, *_curInterstitialAdData, error); });
    });
    ad->OnAdFailedToLoad = failed;
    ad->OnAdFailedToShow = failed;
    ad->OnAdOpening = Guarded([this] { Ads().OnShowAd(AdsOrigin, *_curInterstitialAdData); });
    ad->OnAdClosed = Guarded([this, id](const std::string& result) {
        LoadedInterstitialAdDic.erase(id);
        OnMainThread([this, result] {
            Ads().CloseOneAds(AdsType::InterstitialAds);
            Ads().OnShowAdFinish(AdsOrigin, *_curInterstitialAdData, result);
        });
    });
    ad->LoadAd();
    CancelTimeOut();
    timeOut_ = Engine::Invoker::Instance().Invoke(
        kTimeOutSeconds,
        [this, alive = std::weak_ptr<Alive>(alive_)] {
            if (!alive.lock())
                return;
            timeOut_ = 0;
            LogManager::Log(std::string(kTimeOutTag) + ": InterstitialAdsTimeOut");
            ShowingInterstitialAds = false;
            Ads().OnAdError(AdsOrigin, *_curInterstitialAdData, "InterstitialAdsTimeOut");
        },
        Engine::InvokeClock::Real);
}

void AdNetworkManager::DestroyBannerAd()
{
    if (bannerView)
        bannerView->Destroy();
    bannerView.reset();
}

void AdNetworkManager::ShowBannerAd(const AdsData& adsData)
{
    ShowBanner(adsData, 0);
}

void AdNetworkManager::ShowBanner(const AdsData& adsData, int failuresInARow)
{
    DestroyBannerAd();
    _curBannerAdData = adsData;
    bannerView = std::make_shared<Engine::Services::BannerView>(GetAdCodeID(adsData));
    std::weak_ptr<Engine::Services::BannerView> weak = bannerView;
    bannerView->OnAdFailedToLoad = Guarded([this, weak, failuresInARow](const std::string& error) {
        OnMainThread([this, weak, error, failuresInARow] {
            Ads().OnAdError(AdsOrigin, *_curBannerAdData, error);
            if (weak.lock() != bannerView)
                return; // a newer banner has taken its place
            if (failuresInARow >= kBannerRetries) {
                LogManager::LogWarning("AdNetworkManager: the banner failed "
                    + std::to_string(failuresInARow + 1) + " times in a row; no more requests");
                return;
            }
            const float pause = kFirstBannerRetrySeconds * std::pow(2.f, static_cast<float>(failuresInARow));
            const AdsData row = *_curBannerAdData;
            Engine::Invoker::Instance().Invoke(
                pause,
                [this, weak, row, failuresInARow, alive = std::weak_ptr<Alive>(alive_)] {
                    if (alive.lock() && weak.lock() == bannerView)
                        ShowBanner(row, failuresInARow + 1);
                },
                Engine::InvokeClock::Real);
        });
    });
    bannerView->OnAdOpening = Guarded([this] {
        LogManager::Log("OnBannerAdOpeningEvent");
        OnMainThread([this] { Ads().OnShowAd(AdsOrigin, *_curBannerAdData); });
    });
    bannerView->OnAdClosed = Guarded([this](const std::string& result) {
        Ads().CloseOneAds(AdsType::Banner);
        Ads().OnShowAdFinish(AdsOrigin, *_curBannerAdData, result);
    });
    bannerView->LoadAd();
    Ads().OnQueryAd(AdsOrigin, adsData);
}
