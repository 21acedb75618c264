/*
 * Passes ad requests to the ad sinks and turns the sink's reports into analytics events,
 * loading-mask messages and the caller's actions. A full-screen show clears the old state, stores
 * the new actions and then calls the first sink. The sink answers through the On... methods,
 * GetRewardAdsReward and CloseOneAds, and the last two and OnAdError use up the stored actions.
 * Until Init has filled the sink list, a full-screen show runs only its close action.
 */
#include "analytics/AdsManager.hpp"

#include "analytics/AdNetworkManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"

namespace {

using GameDataModule::AdsData;
using MatchCore::Statistics::StatisticsManager;

// The row keeps its type as a plain number: 1 gives "RewardVideoAds", an unknown 9 gives "9".
std::string TypeName(const AdsData& adsData)
{
    return EnumName(static_cast<AdsType>(adsData.Type));
}

// Calling an empty std::function throws, so this test is what lets callers leave an action out.
void Run(const AdsManager::Action& action)
{
    if (action)
        action();
}

void Broadcast(const char* name)
{
    Engine::MessageBus::Instance().Broadcast(name);
}

} // namespace

void AdsManager::Init(IAdsManager::InitCallBack initCallBack)
{
    // Clearing first destroys the sinks of an earlier call, so a second Init replaces them instead
    // of adding to them.
    _adsManagerList.clear();
    _adsManagerList.push_back(std::make_unique<AdNetworkManager>());
    for (const auto& sink : _adsManagerList)
        sink->Init(initCallBack);
}

void AdsManager::PreLoadAds()
{
    for (const auto& sink : _adsManagerList)
        sink->PreLoadAds();
}

IAdsManager* AdsManager::GetAdsManager() const
{
    return _adsManagerList.empty() ? nullptr : _adsManagerList.front().get();
}

const AdsData* AdsManager::GetAdsData(int adsID)
{
    const AdsData* row
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::AdsDataSet>().GetAdsDataByID(adsID);
    if (!row)
        LogManager::LogError("AdsManager: the ads table has no row " + std::to_string(adsID));
    return row;
}

bool AdsManager::IsForceCloseAllAds() const
{
    return !GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey("isOpenAds", false);
}

bool AdsManager::IsUseTestAds() const
{
    return GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey("IsUseTestAds", false);
}

bool AdsManager::CheckAdsIsUnlock(int adsID) const
{
    const AdsData* row = GetAdsData(adsID);
    // The row test must come first because the later terms read through the pointer. The level
    // bound is inclusive: UnlockLevelId 10 opens at level 10, not at 9.
    return row && row->isOpen && !IsForceCloseAllAds()
        && PersistantData::CurrentLevel() >= row->UnlockLevelId;
}

// Unlike the banner and the feed, this does not check the unlock level; a caller that cares asks
// CheckAdsIsUnlock first.
void AdsManager::ShowRewardedAd(const AdsData* adsData, Action getRewardAction, Action closeAction)
{
    IAdsManager* sink = GetAdsManager();
    if (IsForceCloseAllAds() || !adsData || !sink) {
        Run(closeAction);
        return;
    }
    // Resetting must come before the new actions are stored, or it would wipe them. Actions still
    // pending from an earlier show are dropped without being run.
    ResetParams();
    _closeAction = std::move(closeAction);
    _getRewardAction = std::move(getRewardAction);
    sink->ShowRewardedAd(*adsData);
    ShowingAds = true;
    // The mask goes up after the sink call, so the sink has to report later than that call; a
    // report from inside it would hide the mask before it is shown.
    Broadcast(Native::GameEvent::ShowLoadingMask);
}

void AdsManager::ShowInterstitialAd(const AdsData* adsData, Action closedAction)
{
    IAdsManager* sink = GetAdsManager();
    if (IsForceCloseAllAds() || !adsData || !sink) {
        Run(closedAction);
        return;
    }
    // This also drops a leftover reward action, so an interstitial never holds one.
    ResetParams();
    _closeAction = std::move(closedAction);
    sink->ShowInterstitialAd(*adsData);
    ShowingAds = true;
    Broadcast(Native::GameEvent::ShowLoadingMask);
}

void AdsManager::ShowBannerAd(const AdsData* adsData)
{
    LogManager::Log("ShowBannerAd");
    if (IAdsManager* sink = GetAdsManager(); sink && adsData && CheckAdsIsUnlock(adsData->ID))
        sink->ShowBannerAd(*adsData);
}

void AdsManager::ShowFeedAd(const AdsData* adsData)
{
    LogManager::Log("ShowFeedAd");
    if (IAdsManager* sink = GetAdsManager(); sink && adsData && CheckAdsIsUnlock(adsData->ID))
        sink->ShowFeedAd(*adsData);
}

void AdsManager::ShowSplashAd(IAdsManager::FinishCallBack finishCallBack, const std::string& type)
{
    for (const auto& sink : _adsManagerList)
        sink->ShowSplashAd(finishCallBack, type);
    ShowingAds = true;
}

void AdsManager::ResetParams()
{
    _isSuccessWatchRewardAds = false;
    _closeAction = nullptr;
    _getRewardAction = nullptr;
}

void AdsManager::OnQueryAd(AdsOrigin origin, const AdsData& adsData)
{
    StatisticsManager::Instance().AdQuery(EnumName(origin), TypeName(adsData), adsData.Position);
}

void AdsManager::OnShowAd(AdsOrigin origin, const AdsData& adsData)
{
    StatisticsManager::Instance().AdImpression(EnumName(origin), TypeName(adsData), adsData.Position);
    // Only full-screen shows raise the mask. A banner that appears while a rewarded ad is still
    // loading must leave it up.
    if (adsData.Type == static_cast<int>(AdsType::RewardVideoAds)
        || adsData.Type == static_cast<int>(AdsType::InterstitialAds))
        Broadcast(Native::GameEvent::HideLoadingMask);
}

// Only analytics hears of this; the caller's actions wait for GetRewardAdsReward and CloseOneAds.
void AdsManager::OnShowAdFinish(AdsOrigin origin, const AdsData& adsData, const std::string& result)
{
    StatisticsManager::Instance().AdImpressionFinish(
        EnumName(origin), TypeName(adsData), adsData.Position, result);
}

void AdsManager::OnAdClick(AdsOrigin origin, const AdsData& adsData)
{
    StatisticsManager::Instance().AdClick(EnumName(origin), TypeName(adsData), adsData.Position);
}

// A failed full-screen ad releases its caller: the mask goes and the close action runs; a
// rewarded ad's reward is dropped.
void AdsManager::OnAdError(AdsOrigin origin, const AdsData& adsData, const std::string& errorCode)
{
    StatisticsManager::Instance().AdError(EnumName(origin), TypeName(adsData), adsData.Position, errorCode);
    const auto type = static_cast<AdsType>(adsData.Type);
    if (type != AdsType::RewardVideoAds && type != AdsType::InterstitialAds)
        return;
    // The mask goes before the close action runs, because that action may start another show,
    // whose own mask would otherwise be taken down here.
    Broadcast(Native::GameEvent::HideLoadingMask);
    if (type == AdsType::RewardVideoAds)
        _getRewardAction = nullptr;
    RunCloseAction();
}

// A banner's close leaves the pending full-screen ad's actions alone.
void AdsManager::CloseOneAds(AdsType adsType)
{
    if (adsType == AdsType::Banner)
        return;
    // A reward not granted by now is lost, so the sink has to call GetRewardAdsReward before it
    // reports the close.
    if (adsType == AdsType::RewardVideoAds)
        _getRewardAction = nullptr;
    RunCloseAction();
}

void AdsManager::GetRewardAdsReward()
{
    LogManager::Log("GetRewardAdsReward");
    // A repeated report for the same show stops here; ResetParams opens the way again for the next
    // one.
    if (_isSuccessWatchRewardAds)
        return;
    LogManager::Log("GetRewardAdsReward1");
    // The action is moved out and the flag set before it runs, since it may start a new show.
    // Doing either afterwards would erase that show's action or mark its ad as already watched.
    Action reward = std::move(_getRewardAction);
    _getRewardAction = nullptr;
    _isSuccessWatchRewardAds = true;
    Run(reward);
}

void AdsManager::RunCloseAction()
{
    // Emptying the member first makes the action run once: if a failure is followed by a close,
    // the second report finds nothing to run. It also keeps an action stored by a show started
    // from inside this one.
    Action close = std::move(_closeAction);
    _closeAction = nullptr;
    Run(close);
}
