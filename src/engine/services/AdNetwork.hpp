#pragma once

#include "engine/services/ServiceRecord.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Services {

enum class AdFormat { Rewarded, Interstitial, Banner };
const char* AdFormatName(AdFormat format);

// How the ad network answers the requests of one format: it fills after `loadSeconds`, fails to
// load then with `errorText`, or never answers. A filled full-screen ad stays on screen for
// `showSeconds` (real time) unless closed earlier; `failToShow` makes showing it fail instead.
struct AdBehaviour {
    enum class Mode { Fill, Fail, NoAnswer };
    Mode mode = Mode::Fill;
    float loadSeconds = 0.5f;
    float showSeconds = 3.f;
    bool failToShow = false;
    std::string errorText = "No fill";
};

// Puts a full-screen ad on screen and reports its close: `watchedToEnd` when it ran its full
// time. The headless presenter closes each ad after its time; a window installs one that draws.
class IAdPresenter {
public:
    using Closed = std::function<void(bool watchedToEnd)>;
    virtual ~IAdPresenter() = default;
    virtual void Present(AdFormat format, const std::string& unitId, float seconds, Closed closed) = 0;
    // The banner strip of `unitId` comes on screen or goes.
    virtual void ShowBanner(const std::string& /*unitId*/) { }
    virtual void HideBanner() { }
};

// One full-screen ad (rewarded or interstitial) of an ad unit. The handlers run on the main
// thread, from the ad network's delayed calls; an interstitial never earns a reward.
class FullScreenAd final : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdFormat format, std::string unitId);

    void LoadAd();
    bool IsLoaded() const { return loaded_; }
    // Shows a loaded ad; an ad that is not loaded, or was shown already, fails to show.
    void Show();

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& error)> OnAdFailedToLoad;
    std::function<void(const std::string& error)> OnAdFailedToShow;
    std::function<void()> OnAdOpening;
    std::function<void()> OnUserEarnedReward;
    std::function<void(const std::string& result)> OnAdClosed;

private:
    AdFormat format_;
    std::string unitId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool shown_ = false;
};

// The banner strip of an ad unit at the bottom of the screen. Destroying it closes it without a
// report, as a real network does.
class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    explicit BannerView(std::string unitId);

    void LoadAd();
    void Destroy();
    bool IsShown() const { return shown_; }
    const std::string& unitId() const { return unitId_; }

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& error)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& result)> OnAdClosed;

private:
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// Our stand-in for the mobile ad network, a Runtime service: it initialises, loads and shows
// full-screen ads and banners as `Behaviour` of each format says, records every request and
// outcome in "ad_network.jsonl" of the data folder, and shows through its presenter. Main thread
// only.
class AdNetwork final {
public:
    static AdNetwork& Instance();
    AdNetwork();

    // Every later request is made with these test devices (recorded by count only).
    void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds);
    // Completes in the next pass of the delayed calls.
    void Initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }

    AdBehaviour& Behaviour(AdFormat format);
    void SetPresenter(std::shared_ptr<IAdPresenter> presenter);
    IAdPresenter& Presenter() { return *presenter_; }

    // The banner on screen, if any.
    const BannerView* ShownBanner() const { return shownBanner_.lock().get(); }

    void Record(
        const std::string& op, AdFormat format, const std::string& unitId, const std::string& detail = {});
    void SetShownBanner(const std::shared_ptr<BannerView>& banner) { shownBanner_ = banner; }

private:
    ServiceRecord record_ { "ad_network.jsonl" };
    AdBehaviour rewarded_;
    AdBehaviour interstitial_;
    AdBehaviour banner_;
    std::shared_ptr<IAdPresenter> presenter_;
    std::weak_ptr<BannerView> shownBanner_;
    bool initialized_ = false;
};

} // namespace Engine::Services
