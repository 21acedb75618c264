#include "frame/startup/ShowSplashAd.hpp"

#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace {
constexpr const char* kPosition = "APPAtart";
} // namespace

void ShowSplashAd::Execute()
{
    IAnalyticsServices* ads = ServiceSlot<IAnalyticsServices>::Get();
    if (!ads || !ads->SplashAdsWanted()) {
        ExecuteFinish();
        return;
    }
    LogManager::Log("尝试ShowSplashAd");
    const Callback finish = FinishAction();
    ads->ShowSplashAd(finish, kPosition);
    auto& invoker = Engine::Invoker::Instance();
    if (!Engine::PlayerPrefs::Instance().HasKey("CheckPrivacy")) {
        LogManager::Log("首次登陸的trick做法: ShowSplashAds");
        secondAsk_ = invoker.Invoke(kSecondAskSeconds, [finish] {
            LogManager::Log("首次登陸的trick做法2: ShowSplashAds");
            if (IAnalyticsServices* later = ServiceSlot<IAnalyticsServices>::Get())
                later->ShowSplashAd(finish, kPosition);
        });
    }
    longestWait_ = invoker.Invoke(kLongestWaitSeconds, finish, Engine::InvokeClock::Real);
}

void ShowSplashAd::ExecuteFinish()
{
    if (finished_)
        return;
    finished_ = true;
    auto& invoker = Engine::Invoker::Instance();
    invoker.Cancel(secondAsk_);
    invoker.Cancel(longestWait_);
    DoNextStep();
}
