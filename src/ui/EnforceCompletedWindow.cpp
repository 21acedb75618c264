/*
 * Shows the result of a finished level and leads the player on. Show gathers the level row, the
 * score and the saved record, draws a possible extra by chance and fills the view from them.
 * Taking the extra sends a star change to the server, and its reply re-reads the record and lights
 * the stars. The next button may bring an interstitial first, then the way leads to the map, the
 * buy-lives pop-up or the next level. Once _isReceivedRewardByAds is set, neither button starts an
 * ad.
 */
#include "ui/EnforceCompletedWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/ChangeLevelStarEvent.hpp"
#include "backend/PersistantData.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>
#include <cmath>

namespace HotfixModule {

namespace {

// An object that is gone is skipped, so callers need not check.
void SetShown(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

} // namespace

// Decides whether the player may get all missing stars for an ad. With 3 thresholds and 1 star the
// target is 3 and the label count 2. A null row counts as 0 thresholds and returns at the first
// check, so levelData can be read further down.
EnforceCompletedWindow::GetRewardByAdsInfo EnforceCompletedWindow::GetRewardByAdsInfo::Draw(
    const GameDataModule::LevelData* levelData, int curStarCount, int roll)
{
    GetRewardByAdsInfo info;
    const int n = levelData ? static_cast<int>(levelData->starNeedScoreList.size()) : 0;
    if (curStarCount >= n) {
        LogManager::Log("EnforceCompletedWindow: no star is missing, no extra");
        return info;
    }
    // A roll below p x 100 (whole percent) fires, so p of the rolls do: 0 never, 1 always.
    const int r = roll;
    // A probability of 0.3 gives 30, so rolls 0 to 29 win and 30 to 99 do not. Rounding keeps a
    // float product just under a whole percent from losing one roll.
    if (r >= static_cast<int>(std::lround(levelData->getFullStarByAdsProbability * 100.f))) {
        LogManager::Log("EnforceCompletedWindow: roll " + std::to_string(r) + ", no extra");
        return info;
    }
    info._targetStarCount = n;
    info._getRewardByAdsType = GetRewardByAdsType::Star;
    info._packageUIShowType = PackageUIShowType::Star;
    info._addCountForUI = n - curStarCount;
    LogManager::Log("EnforceCompletedWindow: roll " + std::to_string(r) + ", the full stars for an ad");
    return info;
}

void EnforceCompletedWindow::GetChild()
{
    EnforceWindow::GetChild();
    // The three name lists run in parallel, and their order is the order in which the stars light
    // up: left, right, middle. With 2 stars the middle one stays dark. Each index must name the
    // image and both effects of the same star.
    const char* stars[] = { "_LeftStarImg", "_RightStarImg", "_MiddleStarImg" };
    const char* appear[] = { "xing02", "xing03", "xing01" };
    const char* loop[] = { "xing02_chixu", "xing03_chixu", "xing01_chixu" };
    for (std::size_t i = 0; i < _allLightStarImgList.size(); ++i) {
        _allLightStarImgList[i] = FindChildObject(stars[i]);
        _allLightStarAppearEffectList[i] = FindChildObject(appear[i]);
        _allLightStarLoopEffectList[i] = FindChildObject(loop[i]);
    }
    _scoreProgressImg = FindChild<Engine::UI::Image>("_Progress");
    _curScoreText = FindChild<Engine::UI::Text>("_ScoreText");
    _bestScoreText = FindChild<Engine::UI::Text>("_BestScoreText");
    _curLevelText = FindChild<Engine::UI::Text>("_LevelText");
    _getRewardByAdsRoot = FindChildObject("ADItemButtonScale");
    if (Engine::GameObject* num = FindChildObject("NumIcon"))
        if (Engine::Transform* label = TransformExt::FindTransform(num->transform(), "Text"))
            _getRewardNumText = label->gameObject().GetComponent<Engine::UI::Text>();
    const char* starRewards[] = { "Star1", "Star2", "Star3" };
    for (std::size_t i = 0; i < _starRewardObjs.size(); ++i)
        _starRewardObjs[i] = FindChildObject(starRewards[i]);
    _coinRewardObj = FindChildObject("ItemCoin");
    _itemRewardObj = FindChildObject("ItemSpade");
    _heartRewardObj = FindChildObject("ItemHeart");
    AddButtonListener(FindChild<UIButton>("_NextButton"), [this] { OnClickEnterBtn(); });
    AddButtonListener(FindChild<UIButton>("ADItemButton"), [this] { AdsBtnClick(); });
}

void EnforceCompletedWindow::Show(std::any data)
{
    // Data of another type is logged, and the window goes on with the level id it already holds.
    if (const int* level = std::any_cast<int>(&data))
        _levelId = *level;
    else
        LogManager::LogError("EnforceCompletedWindow: the data is not a level id");
    _isReceivedRewardByAds = false;
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            _levelId);
    // Without a row no stars light, the bar stays at 0 and Draw gives no extra, but the window
    // still opens.
    if (row)
        _levelData = *row;
    else {
        _levelData.reset();
        LogManager::LogError("EnforceCompletedWindow: level " + std::to_string(_levelId) + " has no row");
    }
    _curLevelScore = MatchCore::ScoreManager::Instance().CurLevelTotalScore();
    // The profile's record, which the finish reply has already updated.
    const auto& records = PersistantData::levelDataDict();
    const auto record = records.find(_levelId);
    _curStarCount = record == records.end() ? 0 : record->second.levelStar;
    const int savedBest = record == records.end() ? 0 : record->second.score;
    auto& localization = Engine::UI::Localization::Instance();
    if (Engine::UI::Text* text = _curScoreText.Get())
        text->SetText(std::to_string(_curLevelScore));
    if (Engine::UI::Text* best = _bestScoreText.Get())
        best->SetText(Engine::UI::Localization::Format(
            localization.GetText("BestScore"), std::to_string(std::max(savedBest, _curLevelScore))));
    if (Engine::UI::Text* title = _curLevelText.Get())
        title->SetText(
            Engine::UI::Localization::Format(localization.GetText("LevelName"), std::to_string(_levelId)));
    ShowStars();
    // Choosing between the member and an empty vector yields a temporary, which the const
    // reference keeps alive until Show ends.
    const auto& thresholds = _levelData ? _levelData->starNeedScoreList : std::vector<int> {};
    // The bar measures against the last star threshold: 1500 of 3000 fills half. With no
    // thresholds, or a last one of 0 or less, it is set to 0 and the division is skipped.
    if (Engine::UI::Image* fill = _scoreProgressImg.Get())
        fill->SetFillAmount(thresholds.empty() || thresholds.back() <= 0
                ? 0.f
                : static_cast<float>(_curLevelScore) / static_cast<float>(thresholds.back()));
    // Needs _curStarCount from above. The draw happens once per show, and a later click on the ad
    // button uses this stored result.
    _curGetRewardByAdsInfo
        = GetRewardByAdsInfo::Draw(row, _curStarCount, Engine::Random::Instance().Range(0, 100));
    ShowRewardByAds();
    AudioManager::Instance().PlayOneShot("level_end_star");
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, false);
}

// Lights the stars from index 0 up to _curStarCount and switches the others off, so it can run
// again after an ad has added stars. A level without thresholds lights none, whatever the record
// says.
void EnforceCompletedWindow::ShowStars()
{
    const bool hasThresholds = _levelData && !_levelData->starNeedScoreList.empty();
    for (std::size_t i = 0; i < _allLightStarImgList.size(); ++i) {
        const bool lit = hasThresholds && static_cast<int>(i) < _curStarCount;
        SetShown(_allLightStarImgList[i], lit);
        SetShown(_allLightStarAppearEffectList[i], lit);
        SetShown(_allLightStarLoopEffectList[i], lit);
    }
}

// Everything is hidden first, so an offer from an earlier show cannot remain. The button comes
// back only when the ad is unlocked and Draw gave an extra.
void EnforceCompletedWindow::ShowRewardByAds()
{
    for (const Engine::ObjectRef& star : _starRewardObjs)
        SetShown(star, false);
    for (const Engine::ObjectRef* extra :
        { &_coinRewardObj, &_itemRewardObj, &_heartRewardObj, &_getRewardByAdsRoot })
        SetShown(*extra, false);
    if (!AdsManager::Instance().CheckAdsIsUnlock(AdsManager::GET_PACKAGE_ON_LEVEL_FINISH_ADS_ID)
        || _curGetRewardByAdsInfo._getRewardByAdsType == GetRewardByAdsType::None)
        return;
    SetShown(_getRewardByAdsRoot, true);
    if (Engine::UI::Text* number = _getRewardNumText.Get())
        number->SetText("+" + std::to_string(_curGetRewardByAdsInfo._addCountForUI));
    switch (_curGetRewardByAdsInfo._packageUIShowType) {
    case PackageUIShowType::Star:
        for (const Engine::ObjectRef& star : _starRewardObjs)
            SetShown(star, true);
        break;
    case PackageUIShowType::Coin:
        SetShown(_coinRewardObj, true);
        break;
    case PackageUIShowType::Item:
        SetShown(_coinRewardObj, true);
        SetShown(_itemRewardObj, true);
        SetShown(_heartRewardObj, true);
        break;
    case PackageUIShowType::None:
        break;
    }
}

void EnforceCompletedWindow::Hide()
{
    EnforceWindow::Hide();
    _changeLevelStarAck.Stop();
    ResourcesBarManager::HideResourcesBar(WindowName);
}

void EnforceCompletedWindow::AdsBtnClick()
{
    AdsManager& ads = AdsManager::Instance();
    // The flag is set by the server's reply, so a click after the reward has come does not start
    // another ad.
    if (!ads.CheckAdsIsUnlock(AdsManager::GET_PACKAGE_ON_LEVEL_FINISH_ADS_ID) || _isReceivedRewardByAds)
        return;
    ads.ShowRewardedAd(AdsManager::GetAdsData(AdsManager::GET_PACKAGE_ON_LEVEL_FINISH_ADS_ID),
        WhileAlive<EnforceCompletedWindow>(
            [](EnforceCompletedWindow& self) { self.GetPackageRewardByAds(); }),
        {});
}

void EnforceCompletedWindow::GetPackageRewardByAds()
{
    if (_curGetRewardByAdsInfo._getRewardByAdsType != GetRewardByAdsType::Star)
        return;
    // The wait starts before the request is sent, so the reply cannot be missed. The star count is
    // read back from the profile instead of being taken from _targetStarCount, so the view shows
    // what was recorded.
    _changeLevelStarAck.Wait(ChangeLevelStarEvent::ChangeLevelStarAck, [this](const std::any&) {
        SetShown(_getRewardByAdsRoot, false);
        const auto& records = PersistantData::levelDataDict();
        const auto record = records.find(_levelId);
        _curStarCount = record == records.end() ? 0 : record->second.levelStar;
        ShowStars();
        _isReceivedRewardByAds = true;
        MatchCore::Statistics::StatisticsManager::Instance().GetLevelFinishReward(
            PersistantData::userId(), _levelId, _levelData ? _levelData->levelAssetId : 0, -1, true);
    });
    ChangeLevelStarEvent::Send(
        { PersistantData::userId(), _levelId, _curGetRewardByAdsInfo._targetStarCount });
}

void EnforceCompletedWindow::OnClickShareBtn()
{
    UIManager::ShowToast(std::string("FunctionNoOpen"));
}

// A player who took the ad reward is spared the interstitial. Both branches end in the same check;
// with an interstitial it runs from the ad's callback.
void EnforceCompletedWindow::OnClickEnterBtn()
{
    AdsManager& ads = AdsManager::Instance();
    if (ads.CheckAdsIsUnlock(AdsManager::PASS_LEVEL_CLICK_NEXT_BTN_ADS_ID) && !_isReceivedRewardByAds) {
        ads.ShowInterstitialAd(AdsManager::GetAdsData(AdsManager::PASS_LEVEL_CLICK_NEXT_BTN_ADS_ID),
            WhileAlive<EnforceCompletedWindow>(
                [](EnforceCompletedWindow& self) { self.CheckGoStraightToTheNextLevelBeforeLevel(); }));
        return;
    }
    CheckGoStraightToTheNextLevelBeforeLevel();
}

// Levels up to the constant go straight on: if it is 10, level 10 leads to the next level and
// level 11 back to the map. Going straight on also needs at least one life.
void EnforceCompletedWindow::CheckGoStraightToTheNextLevelBeforeLevel()
{
    const int straightUpTo
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::NormalConstantDataSet>()
              .GetIntByKey("GoStraightToTheNextLevelBeforeLevel");
    const auto toMap = [] { GameLoadingWindow::ChangeScene(ChangeSceneType::Game2Main, "MainScene"); };
    if (_levelId > straightUpTo) {
        DoSomethingAfterCloseWindow(toMap);
        return;
    }
    if (PersistantData::life() <= 0) {
        // toMap is captured by value because this lambda is handed over to run after the window
        // has closed, when the local is gone.
        DoSomethingAfterCloseWindow([toMap] {
            UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
            // Without the buy-lives pop-up the player would be left on a finished level.
            if (!UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceBuyEnergyWindow))
                toMap();
        });
        return;
    }
    // The level to enter is the profile's current one, not _levelId plus one.
    MatchCore::StartLevelData next;
    next.LevelID = PersistantData::CurrentLevel();
    _levelEntry.Start(*this, next);
}

} // namespace HotfixModule
