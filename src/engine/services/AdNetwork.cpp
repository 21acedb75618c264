/*
 * Simulates an ad network: requests are written to the record, and load and show requests are
 * answered from a copy of the format's AdBehaviour taken at that moment. Load answers and show
 * failures arrive as delayed calls on the real clock, while opening is reported inside Show and
 * closing when the presenter calls back. Pending callbacks hold a shared pointer to their ad, so
 * ads and banners must be owned by a shared_ptr and live until the answer has run.
 */
#include "engine/services/AdNetwork.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/invoke/Invoker.hpp"

namespace Engine::Services {

namespace {

void Later(float seconds, std::function<void()> fn)
{
    Invoker::Instance().Invoke(seconds, std::move(fn), InvokeClock::Real);
}

// Skips an unset handler, as calling an empty std::function throws. Ads pass their handler members
// at firing time, so one set after LoadAd but before the answer still runs.
template <class F, class... A> void Fire(const F& handler, A&&... args)
{
    if (handler)
        handler(std::forward<A>(args)...);
}

// Closes each ad once its time is up, as a player who watches to the end would.
class HeadlessPresenter final : public IAdPresenter {
public:
    void Present(AdFormat /*format*/, const std::string& /*unitId*/, float seconds, Closed closed) override
    {
        Later(seconds, [closed = std::move(closed)] { closed(true); });
    }
};

} // namespace

const char* AdFormatName(AdFormat format)
{
    switch (format) {
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Banner:
        break;
    }
    return "banner";
}

AdNetwork& AdNetwork::Instance()
{
    return Service<AdNetwork>();
}

AdNetwork::AdNetwork()
    : presenter_(std::make_shared<HeadlessPresenter>())
{
}

void AdNetwork::SetRequestConfiguration(const std::vector<std::string>& testDeviceIds)
{
    record_.Write({ { "op", "setRequestConfiguration" }, { "testDevices", testDeviceIds.size() } });
}

void AdNetwork::Initialize(std::function<void()> onComplete)
{
    record_.Write({ { "op", "initialize" } });
    Later(0.f, [this, onComplete = std::move(onComplete)] {
        // Set before the callback, which therefore already sees initialized() as true.
        initialized_ = true;
        Fire(onComplete);
    });
}

AdBehaviour& AdNetwork::Behaviour(AdFormat format)
{
    switch (format) {
    case AdFormat::Rewarded:
        return rewarded_;
    case AdFormat::Interstitial:
        return interstitial_;
    case AdFormat::Banner:
        break;
    }
    return banner_;
}

// A null argument brings the headless presenter back, so presenter_ stays non-null and Presenter()
// can dereference it.
void AdNetwork::SetPresenter(std::shared_ptr<IAdPresenter> presenter)
{
    presenter_ = presenter ? std::move(presenter) : std::make_shared<HeadlessPresenter>();
}

void AdNetwork::Record(
    const std::string& op, AdFormat format, const std::string& unitId, const std::string& detail)
{
    nlohmann::ordered_json line { { "op", op }, { "format", AdFormatName(format) }, { "unitId", unitId } };
    if (!detail.empty())
        line["detail"] = detail;
    record_.Write(line);
}

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId)
    : format_(format)
    , unitId_(std::move(unitId))
{
}

void FullScreenAd::LoadAd()
{
    AdNetwork& network = AdNetwork::Instance();
    network.Record("load", format_, unitId_);
    // A repeat during or after a load is recorded but gets no second answer. loaded_ stays set
    // after a show, so one object serves for one showing and the next ad needs a new object.
    if (loading_ || loaded_)
        return;
    const AdBehaviour behaviour = network.Behaviour(format_);
    // loading_ is still false here, so an unanswered request can be made again.
    if (behaviour.mode == AdBehaviour::Mode::NoAnswer)
        return;
    loading_ = true;
    Later(behaviour.loadSeconds, [self = shared_from_this(), behaviour] {
        self->loading_ = false;
        if (behaviour.mode == AdBehaviour::Mode::Fail) {
            AdNetwork::Instance().Record("failedToLoad", self->format_, self->unitId_, behaviour.errorText);
            Fire(self->OnAdFailedToLoad, behaviour.errorText);
            return;
        }
        self->loaded_ = true;
        AdNetwork::Instance().Record("loaded", self->format_, self->unitId_);
        Fire(self->OnAdLoaded);
    });
}

void FullScreenAd::Show()
{
    AdNetwork& network = AdNetwork::Instance();
    const AdBehaviour behaviour = network.Behaviour(format_);
    // An ad that is not loaded reports that first, even when failToShow is set. A failed show
    // leaves shown_ as it was, so a loaded ad can still be shown once failToShow is cleared.
    if (!loaded_ || shown_ || behaviour.failToShow) {
        const std::string error = !loaded_ ? "Ad not loaded" : shown_ ? "Ad already shown" : "Show failed";
        network.Record("failedToShow", format_, unitId_, error);
        Later(0.f, [self = shared_from_this(), error] { Fire(self->OnAdFailedToShow, error); });
        return;
    }
    // Set before the handler runs, so a second Show from inside OnAdOpening fails as already
    // shown.
    shown_ = true;
    network.Record("opening", format_, unitId_);
    Fire(OnAdOpening);
    network.Presenter().Present(
        format_, unitId_, behaviour.showSeconds, [self = shared_from_this()](bool watchedToEnd) {
            AdNetwork& ads = AdNetwork::Instance();
            // The reward comes before the close. A rewarded ad closed early gives "ClosedEarly"
            // alone; an interstitial watched to the end gives "Completed" without a reward.
            if (watchedToEnd && self->format_ == AdFormat::Rewarded) {
                ads.Record("rewardEarned", self->format_, self->unitId_);
                Fire(self->OnUserEarnedReward);
            }
            const std::string result = watchedToEnd ? "Completed" : "ClosedEarly";
            ads.Record("closed", self->format_, self->unitId_, result);
            Fire(self->OnAdClosed, result);
        });
}

BannerView::BannerView(std::string unitId)
    : unitId_(std::move(unitId))
{
}

void BannerView::LoadAd()
{
    AdNetwork& network = AdNetwork::Instance();
    network.Record("load", AdFormat::Banner, unitId_);
    const AdBehaviour behaviour = network.Behaviour(AdFormat::Banner);
    if (behaviour.mode == AdBehaviour::Mode::NoAnswer)
        return;
    Later(behaviour.loadSeconds, [self = shared_from_this(), behaviour] {
        // Destroy may come while the load is pending; the answer then ends here, with no record,
        // strip or handler call.
        if (self->destroyed_)
            return;
        AdNetwork& ads = AdNetwork::Instance();
        if (behaviour.mode == AdBehaviour::Mode::Fail) {
            ads.Record("failedToLoad", AdFormat::Banner, self->unitId_, behaviour.errorText);
            Fire(self->OnAdFailedToLoad, behaviour.errorText);
            return;
        }
        self->shown_ = true;
        ads.SetShownBanner(self);
        ads.Presenter().ShowBanner(self->unitId_);
        ads.Record("loaded", AdFormat::Banner, self->unitId_);
        Fire(self->OnAdLoaded);
        Fire(self->OnAdOpening);
    });
}

void BannerView::Destroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    AdNetwork& network = AdNetwork::Instance();
    network.Record("destroy", AdFormat::Banner, unitId_);
    // HideBanner names no unit, so a banner that has not loaded must not call it and take down
    // another banner's strip.
    if (shown_)
        network.Presenter().HideBanner();
    shown_ = false;
}

} // namespace Engine::Services
