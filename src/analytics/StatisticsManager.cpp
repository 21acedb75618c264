/*
 * Fans analytics calls out to a list of sinks. A public operation gathers its values from its
 * arguments, the saved profile or the level noted by EnterLevel, and passes a lambda to HandOver,
 * which runs it on one sink after another. Init has to run first, since it fills the list.
 * EnterLevel stores the start time and the level and asset ids; ExitLevel derives its duration
 * from that time, and the ad events use the ids as context while the level scene is open. In the
 * editor HandOver returns at once, so no sink is called.
 */
#include "analytics/StatisticsManager.hpp"

#include "analytics/AnalyticsIdentity.hpp"
#include "analytics/AttributionManager.hpp"
#include "analytics/EventAnalyticsManager.hpp"
#include "analytics/GeneralAnalyticsManager.hpp"
#include "analytics/ServerStatisticsManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/core/CallGuarded.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/Tools.hpp"

#include <algorithm>

namespace MatchCore::Statistics {

namespace {

// A level without a saved entry counts as 0 stars, so ExitLevel can take the larger of this and
// the stars of a score without a special case.
int SavedStars(int levelID)
{
    const auto& levels = PersistantData::levelDataDict();
    const auto it = levels.find(levelID);
    return it == levels.end() ? 0 : it->second.levelStar;
}

// The stars `score` earns on the level's row; 0 without one.
int StarsOfScore(int levelID, int score)
{
    const GameDataModule::LevelData* row
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(levelID);
    if (!row)
        return 0;
    // Counts the thresholds the score reaches; one equal to the score counts, and their order in
    // the list does not matter. With thresholds 1000, 2000 and 3000, a score of 2500 gives 2 and a
    // score of 3000 gives 3.
    return static_cast<int>(std::count_if(row->starNeedScoreList.begin(), row->starNeedScoreList.end(),
        [score](int need) { return need <= score; }));
}

// A level's goals as two parallel arrays, the form in which the sinks take them: types[i] and
// left[i] belong to the same goal, so both must grow together.
struct GoalArrays {
    TextArray types;
    IntArray left;
};

GoalArrays Goals(const std::vector<LevelTargetInfo>& levelTargets)
{
    GoalArrays goals;
    for (const LevelTargetInfo& target : levelTargets) {
        goals.types.push_back(target.targetType);
        goals.left.push_back(target.targetLeft);
    }
    return goals;
}

// The scene manager when it exists; asking must not create it.
const MacroSceneManager* SceneManager()
{
    Engine::GameObject* host = Engine::SceneGraph::Instance().Find(kMonoSingletonsObjectName);
    return host ? host->GetComponent<MacroSceneManager>() : nullptr;
}

// Without a scene manager this is false, so the ad context falls back to -1 instead of failing.
bool InLevelScene()
{
    const MacroSceneManager* scenes = SceneManager();
    return scenes && scenes->IsInLevelScene();
}

} // namespace

// The count is read on each pass: a sink may change the list while it is called. Each sink runs
// under its own guard, so a failing one neither stops the others nor reaches the caller.
template <class Call> void StatisticsManager::HandOver(const char* operation, Call call)
{
    if (Tools::IsEditorEnvironment())
        return;
    for (std::size_t i = 0; i < AnalyseManagers.size(); ++i) {
        // The copied pointer keeps the sink alive through its call even if that call changes the
        // list; a reference into the vector could dangle after a reallocation. The attribution
        // sink is the exception in ownership: its pointer has an empty deleter, so the list never
        // destroys it.
        const std::shared_ptr<IAnalyseManager> sink = AnalyseManagers[i];
        Engine::CallGuarded([&] { call(*sink); },
            [&] {
                // Sinks are numbered from 1 in this text, so the one at index 0 is named sink 1.
                return "StatisticsManager." + std::string(operation) + " in sink " + std::to_string(i + 1);
            });
    }
}

void StatisticsManager::Init()
{
    if (Tools::IsEditorEnvironment())
        return;
    // A second Init rebuilds the list; without the clear, each kind of sink would be in it twice
    // and events would be reported twice.
    AnalyseManagers.clear();
    AnalyseManagers.push_back(std::make_shared<EventAnalyticsManager>());
    // The attribution sink is a manager on "MonoSingletons", which outlives this list.
    AnalyseManagers.push_back(
        std::shared_ptr<IAnalyseManager>(&AttributionManager::Instance(), [](IAnalyseManager*) {}));
    AnalyseManagers.push_back(std::make_shared<GeneralAnalyticsManager>());
    // The list has to be complete here, because the hand-over below is what starts the sinks; one
    // appended later would get events without an Init.
    AnalyseManagers.push_back(std::make_shared<ServerStatisticsManager>());
    // A pseudonym of the game's own random identity: never a hardware address, never the login key.
    HandOver("Init", [](IAnalyseManager& sink) { sink.Init(AnalyticsIdentity::Id()); });
}

void StatisticsManager::GameStep_login_request_version(const std::string& timeStamp)
{
    // The text only names the operation when a sink fails and has no effect on the call. Capturing
    // by reference works because HandOver calls the sinks before it returns, while timeStamp still
    // exists.
    HandOver("GameStep_login_request_version",
        [&](IAnalyseManager& sink) { sink.GameStep_login_request_version(timeStamp); });
}
void StatisticsManager::GameStep_login_request_userid(const std::string& timeStamp)
{
    HandOver("GameStep_login_request_userid",
        [&](IAnalyseManager& sink) { sink.GameStep_login_request_userid(timeStamp); });
}
void StatisticsManager::GameStep_login_request_hotfix(const std::string& timeStamp)
{
    HandOver("GameStep_login_request_hotfix",
        [&](IAnalyseManager& sink) { sink.GameStep_login_request_hotfix(timeStamp); });
}
void StatisticsManager::GameStep_login_request_information(const std::string& timeStamp)
{
    HandOver("GameStep_login_request_information",
        [&](IAnalyseManager& sink) { sink.GameStep_login_request_information(timeStamp); });
}
void StatisticsManager::GameStep_login_check_bundle(const std::string& timeStamp)
{
    HandOver("GameStep_login_check_bundle",
        [&](IAnalyseManager& sink) { sink.GameStep_login_check_bundle(timeStamp); });
}
void StatisticsManager::GameStep_login_load_resources(const std::string& timeStamp)
{
    HandOver("GameStep_login_load_resources",
        [&](IAnalyseManager& sink) { sink.GameStep_login_load_resources(timeStamp); });
}
void StatisticsManager::GameStep_login_finish_map(const std::string& timeStamp)
{
    HandOver("GameStep_login_finish_map",
        [&](IAnalyseManager& sink) { sink.GameStep_login_finish_map(timeStamp); });
}

void StatisticsManager::GameStep(const std::string& step, const std::string& timeStamp)
{
    // Here the step name is data for the sinks, whereas the login steps above each have a sink
    // method of their own.
    HandOver("GameStep", [&](IAnalyseManager& sink) { sink.GameStep(step, timeStamp); });
}

void StatisticsManager::Register(LoginType registerType, const std::string& duration)
{
    // The user id is read inside the lambda, so once for each sink and under that sink's guard.
    // The same holds for the other operations that add it from the profile.
    HandOver("Register",
        [&](IAnalyseManager& sink) { sink.Register(PersistantData::userId(), registerType, duration); });
}

void StatisticsManager::Login(LoginType /*loginType*/, const std::string& duration)
{
    // HandOver makes the same test, but only after the profile values below have been read and
    // converted; testing first skips that work in the editor.
    if (Tools::IsEditorEnvironment())
        return;
    // Read once before the hand-over, so the sinks all report the same figures even if the profile
    // changes in between. The login type is not passed on.
    const std::string level = std::to_string(PersistantData::CurrentLevel());
    const std::string coins = std::to_string(PersistantData::coin());
    const std::string diamonds = std::to_string(PersistantData::diamond());
    const std::string stars = std::to_string(PersistantData::star());
    const std::string lives = std::to_string(PersistantData::life());
    HandOver("Login", [&](IAnalyseManager& sink) {
        sink.Login(PersistantData::userId(), level, coins, diamonds, stars, lives, duration);
    });
}

void StatisticsManager::EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict)
{
    // One text for each name in _enterLevelItemSlotList, at the same index, so that a sink can
    // pair slotNames with slots.
    std::vector<std::string> slots(_enterLevelItemSlotList.size(), "null");
    // Written before the loop so that id 5, which shares the last slot, overrides it. Ids -1 with
    // A and 2 with B give null, B, null, null, A; adding id 5 with C turns the last one into C.
    if (const auto ad = preItemDict.find(-1); ad != preItemDict.end())
        slots[4] = ad->second;
    for (int key = 1; key <= 5; ++key) {
        if (const auto it = preItemDict.find(key); it != preItemDict.end())
            slots[static_cast<std::size_t>(key - 1)] = it->second;
    }
    // Set before the hand-over, so the start time and both ids are already current while the sinks
    // run.
    _startLevelTimeStamp = Tools::ConvertDateTimeToLong(DateTime::Now());
    // Kept for the ad events that follow. The ids are not cleared when the level ends; the scene
    // check in _curLevelIdForStatistics and _curAssetIdForStatistics decides whether they apply.
    enteredLevelId_ = levelID;
    enteredAssetId_ = assetID;
    const std::vector<std::string> slotNames(_enterLevelItemSlotList.begin(), _enterLevelItemSlotList.end());
    HandOver("EnterLevel", [&](IAnalyseManager& sink) {
        sink.EnterLevel(
            PersistantData::userId(), std::to_string(levelID), std::to_string(assetID), slotNames, slots);
    });
}

void StatisticsManager::ExitLevel(int levelID, int assetID, LevelEndType endType, int remainStep,
    const std::vector<LevelTargetInfo>& levelTargets, int score)
{
    if (Tools::IsEditorEnvironment())
        return;
    // Stays 0 when no attempt was started: the start time is 0 until the first EnterLevel, and
    // subtracting that would report the whole time since 1970. Entered at 5000 and left at 5095
    // gives 95 seconds.
    int duration = 0;
    if (_startLevelTimeStamp > 0)
        duration = static_cast<int>(Tools::ConvertDateTimeToLong(DateTime::Now()) - _startLevelTimeStamp);
    else
        LogManager::LogWarning("StatisticsManager.ExitLevel without EnterLevel: no duration");
    // A win's stars reach the profile only with the finish-level reply.
    int starCount = SavedStars(levelID);
    // The larger count wins, so a weaker replay does not lower the reported stars: 2 saved and 1
    // earned gives 2, while 1 saved and 3 earned gives 3. For other end types the saved count
    // stands, whatever the score.
    if (endType == LevelEndType::Success)
        starCount = std::max(starCount, StarsOfScore(levelID, score));
    // Built once outside the lambda, so the sinks share one pair of arrays instead of each causing
    // a new conversion.
    const GoalArrays goals = Goals(levelTargets);
    HandOver("ExitLevel", [&](IAnalyseManager& sink) {
        sink.ExitLevel(PersistantData::userId(), std::to_string(levelID), std::to_string(assetID),
            EnumName(endType), remainStep, duration, goals.types, goals.left, score, starCount);
    });
}

void StatisticsManager::GetLevelFinishReward(
    const std::string& userIdFromServer, int levelId, int levelAssetId, int packageId, bool isFullStar)
{
    // The user id is the caller's and is not read from the profile as elsewhere.
    HandOver("GetLevelFinishReward", [&](IAnalyseManager& sink) {
        sink.GetLevelFinishReward(userIdFromServer, levelId, levelAssetId, packageId, isFullStar);
    });
}

void StatisticsManager::UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
    const std::vector<LevelTargetInfo>& levelTargets)
{
    const GoalArrays goals = Goals(levelTargets);
    HandOver("UseItemInLevel", [&](IAnalyseManager& sink) {
        sink.UseItem(
            PersistantData::userId(), itemName, levelId, assetID, remainStep, goals.types, goals.left);
    });
}

void StatisticsManager::StartGuide(int guideId)
{
    HandOver(
        "StartGuide", [&](IAnalyseManager& sink) { sink.StartGuide(PersistantData::userId(), guideId); });
}

void StatisticsManager::FinishGuide(int guideId, GuideEndType endType)
{
    HandOver("FinishGuide", [&](IAnalyseManager& sink) {
        sink.FinishGuide(PersistantData::userId(), guideId, EnumName(endType));
    });
}

void StatisticsManager::GetRandomItemInLevel(
    int /*levelAssetId*/, int /*levelId*/, const std::string& /*itemType*/, const std::string& /*userId*/)
{
}

void StatisticsManager::CostCurrency(const CostCurrencyArgs& args)
{
    // args.method is passed on as it is, while EarnCurrency has an enum there and sends its name;
    // the currency type goes out by name in both.
    HandOver("CostCurrency", [&](IAnalyseManager& sink) {
        sink.CostCurrency(PersistantData::userId(), EnumName(args.currencyType), args.value, args.method);
    });
}

void StatisticsManager::EarnCurrency(const EarnCurrencyArgs& args)
{
    HandOver("EarnCurrency", [&](IAnalyseManager& sink) {
        sink.EarnCurrency(
            PersistantData::userId(), EnumName(args.currencyType), args.value, EnumName(args.method));
    });
}

void StatisticsManager::AdQuery(
    const std::string& origin, const std::string& type, const std::string& position)
{
    // The context is looked up anew for each sink. During level 12 with asset 40 it is 12 and 40;
    // outside the level scene both are -1, while the profile's current level is still sent. The
    // other ad events do the same.
    HandOver("AdQuery", [&](IAnalyseManager& sink) {
        sink.AdQuery(PersistantData::userId(), origin, type, position, _curLevelIdForStatistics(),
            _curAssetIdForStatistics(), _curMaxUnlockLevel());
    });
}

void StatisticsManager::AdImpression(
    const std::string& origin, const std::string& type, const std::string& position)
{
    HandOver("AdImpression", [&](IAnalyseManager& sink) {
        sink.AdImpression(PersistantData::userId(), origin, type, position, _curLevelIdForStatistics(),
            _curAssetIdForStatistics(), _curMaxUnlockLevel());
    });
}

void StatisticsManager::AdImpressionFinish(const std::string& origin, const std::string& type,
    const std::string& position, const std::string& result)
{
    // The result goes between the position and the ad context; AdError puts its error code in the
    // same place.
    HandOver("AdImpressionFinish", [&](IAnalyseManager& sink) {
        sink.AdImpressionFinish(PersistantData::userId(), origin, type, position, result,
            _curLevelIdForStatistics(), _curAssetIdForStatistics(), _curMaxUnlockLevel());
    });
}

void StatisticsManager::AdClick(
    const std::string& origin, const std::string& type, const std::string& position)
{
    HandOver("AdClick", [&](IAnalyseManager& sink) {
        sink.AdClick(PersistantData::userId(), origin, type, position, _curLevelIdForStatistics(),
            _curAssetIdForStatistics(), _curMaxUnlockLevel());
    });
}

void StatisticsManager::AdError(const std::string& origin, const std::string& type,
    const std::string& position, const std::string& errorCode)
{
    HandOver("AdError", [&](IAnalyseManager& sink) {
        sink.AdError(PersistantData::userId(), origin, type, position, errorCode, _curLevelIdForStatistics(),
            _curAssetIdForStatistics(), _curMaxUnlockLevel());
    });
}

void StatisticsManager::PrizeWheelActivity(int rewardId, bool isAd)
{
    HandOver("PrizeWheelActivity",
        [&](IAnalyseManager& sink) { sink.PrizeWheelActivity(PersistantData::userId(), rewardId, isAd); });
}

void StatisticsManager::SignInActivity(int rewardId, bool doubleAd)
{
    HandOver("SignInActivity",
        [&](IAnalyseManager& sink) { sink.SignInActivity(PersistantData::userId(), rewardId, doubleAd); });
}

void StatisticsManager::FreeGiftActivity(int coinCount, int receiveTime)
{
    HandOver("FreeGiftActivity", [&](IAnalyseManager& sink) {
        sink.FreeGiftActivity(PersistantData::userId(), coinCount, receiveTime);
    });
}

void StatisticsManager::StarGiftActivity(int rewardId)
{
    HandOver("StarGiftActivity",
        [&](IAnalyseManager& sink) { sink.StarGiftActivity(PersistantData::userId(), rewardId); });
}

void StatisticsManager::BuyDecoration(int decorationID, int priceValue, int noncurrencyType, int status)
{
    // The sink takes these in another order and two of them as text: decoration 7 with price 300,
    // noncurrencyType 1 and status 2 is handed over as 7, "2", 300, "1". Status and
    // noncurrencyType become the same type, so the compiler would not notice them swapped.
    HandOver("BuyDecoration", [&](IAnalyseManager& sink) {
        sink.BuyDecoration(PersistantData::userId(), decorationID, std::to_string(status), priceValue,
            std::to_string(noncurrencyType));
    });
}

void StatisticsManager::SetDecoration(int ornamentID, int priceValue, int noncurrencyType, int status)
{
    // Uses the same order and the same conversions as BuyDecoration.
    HandOver("SetDecoration", [&](IAnalyseManager& sink) {
        sink.SetDecoration(PersistantData::userId(), ornamentID, std::to_string(status), priceValue,
            std::to_string(noncurrencyType));
    });
}

void StatisticsManager::EnterRoom(int RoomID)
{
    HandOver("EnterRoom", [&](IAnalyseManager& sink) { sink.EnterRoom(PersistantData::userId(), RoomID); });
}

void StatisticsManager::OpenRoomList()
{
    // The sink method takes a number after the user id, and each call hands it the constant 1.
    HandOver("OpenRoomList", [&](IAnalyseManager& sink) { sink.OpenRoomList(PersistantData::userId(), 1); });
}

int StatisticsManager::_curLevelIdForStatistics() const
{
    // The scene decides, not the stored id, which still holds the last level after the player has
    // left it. In the level scene before any EnterLevel the result is -1 as well, the initial
    // value.
    return InLevelScene() ? enteredLevelId_ : -1;
}

int StatisticsManager::_curAssetIdForStatistics() const
{
    // Tests the scene on its own; the result still matches the level id, because EnterLevel sets
    // both ids together.
    return InLevelScene() ? enteredAssetId_ : -1;
}

int StatisticsManager::_curMaxUnlockLevel() const
{
    // Comes from the profile, so it does not depend on the scene and can differ from the level
    // being played, for instance when an earlier one is replayed.
    return PersistantData::CurrentLevel();
}

} // namespace MatchCore::Statistics
