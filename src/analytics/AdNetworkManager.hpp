#pragma once

#include "analytics/AdsTypes.hpp"
#include "analytics/IAdsManager.hpp"
#include "engine/invoke/Invoker.hpp"
#include "engine/services/AdNetwork.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The ad-network sink: starts the ad network, loads and shows rewarded ads, interstitials and the
// banner of ads-table rows, keeps loaded full-screen ads by unit id for the next request, gives up
// waiting for a load after 5 s, and reports every outcome to AdsManager on the main thread (the
// network's outcomes are handed over in the next pass of the delayed calls). A load that answers
// cancels its time-out. A banner that fails is asked for again after a growing pause, at most
// kBannerRetries times in a row. Splash and feed ads do nothing. Main thread only.
class AdNetworkManager final : public IAdsManager {
public:
    static constexpr float kTimeOutSeconds = 5.f;
    static constexpr const char* kTimeOutTag = "ShowReardAds";
    static constexpr int kBannerRetries = 5;
    static constexpr float kFirstBannerRetrySeconds = 2.f;

    AdNetworkManager();

    void Init(InitCallBack initCallBack) override;
    void PreLoadAds() override { _preloaded = true; }
    void ShowSplashAd(FinishCallBack /*finishCallBack*/, const std::string& /*type*/) override { }
    void ShowRewardedAd(const GameDataModule::AdsData& aData) override;
    void ShowInterstitialAd(const GameDataModule::AdsData& aData) override;
    void ShowFeedAd(const GameDataModule::AdsData& /*adsData*/) override { }
    void ShowBannerAd(const GameDataModule::AdsData& adsData) override;
    void CloseFeedAd() override { }

    // The row's unit id: the test one when the ads manager uses test ads.
    static std::string GetAdCodeID(const GameDataModule::AdsData& adsData);
    void DestroyBannerAd();

    const ::AdsOrigin AdsOrigin = ::AdsOrigin::LocalAdNetwork;
    bool ShowingRewardAds = false;
    bool ShowingInterstitialAds = false;
    std::map<std::string, std::shared_ptr<Engine::Services::FullScreenAd>> LoadedRewardAdDic;
    std::map<std::string, std::shared_ptr<Engine::Services::FullScreenAd>> LoadedInterstitialAdDic;

private:
    struct Alive { };
    // `fn` on the main thread in the next pass, unless this sink has gone.
    void OnMainThread(std::function<void()> fn);
    // `fn` as a handler of the network that does nothing once this sink has gone.
    template <class F> auto Guarded(F fn)
    {
        return [alive = std::weak_ptr<Alive>(alive_), fn = std::move(fn)](auto&&... args) {
            if (alive.lock())
                fn(std::forward<decltype(args)>(args)...);
        };
    }
    void ShowBanner(const GameDataModule::AdsData& adsData, int failuresInARow);
    void CancelTimeOut();

    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::shared_ptr<Engine::Services::BannerView> bannerView;
    InitCallBack InitFinishAction;
    std::optional<GameDataModule::AdsData> _curBannerAdData;
    std::optional<GameDataModule::AdsData> _curRewardAdData;
    std::optional<GameDataModule::AdsData> _curInterstitialAdData;
    Engine::Invoker::InvokeId timeOut_ = 0;
    bool _preloaded = false;
};
