/*
 * Shows the pop-up before a level and gathers what the start will carry. Show reads the level from
 * its arguments and fills title, goals, booster bar, ad offer and stars. While the window is open,
 * the slots broadcast each selection and the listener records it in `_curSelectLevelData`. The
 * start button and the finished ad both go through StartLevelButtonClick, which passes that data
 * to the level entry. Hide ends the listening again.
 */
#include "ui/LevelPrepareWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "backend/PersistantData.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/SelectItemArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/ItemDataManager.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>

namespace HotfixModule {

namespace {

constexpr int kPreLevelItem = 0;

void SetShown(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

} // namespace

void LevelPrepareWindow::GetChild()
{
    EnforceWindow::GetChild();
    // Off and on again, so the node is activated afresh even if it was already on.
    if (Engine::GameObject* normal = FindChildObject("Normal")) {
        normal->SetActive(false);
        normal->SetActive(true);
    }
    // The list runs from Star03 down to Star01 and Show lights its first entries, so a record of
    // two stars shows Star03_Get and Star02_Get.
    const char* stars[] = { "Star03_Get", "Star02_Get", "Star01_Get" };
    for (std::size_t i = 0; i < _starGetList.size(); ++i)
        _starGetList[i] = FindChildObject(stars[i]);
    levelLabel = FindChild<Engine::UI::Text>("_LevelCounText");
    if (Engine::GameObject* list = FindChildObject("_TargetList"))
        _targetList.Bind(&list->transform());
    _itemList.Bind(FindChildObject("_ItemList"));
    board2 = FindChildObject("board2");
    _hpBreakObj = FindChildObject("_Heart");
    mask = FindChildObject("_MaskImage");
    _ADbg = FindChildObject("_ADbg");
    _clickAdsHand = FindChildObject("_clickAdsHand");
    watchAdsItemIcon = FindChild<Engine::UI::Image>("RewardImage");
    _startGameButton = FindChild<UIButton>("_StartGameButton");
    AddButtonListener(_startGameButton, [this] { StartLevelButtonClick(); });
    // The label is looked up from the start button, so the button has to be found first.
    _startBtnText = LabelOf(_startGameButton);
    AddButtonListener(FindChild<UIButton>("_CloseButton"), [this] { CloseBtnClick(); });
    if (Engine::GameObject* closeMask = FindChildObject("_Mask"))
        AddButtonListener(closeMask->GetComponent<UIButton>(), [this] { CloseBtnClick(); });
    auto* ads = FindChild<UIButton>("_WatchAdsButton");
    watchAdsBtn = ads ? &ads->gameObject() : nullptr;
    AddButtonListener(ads, [this] { WatchAds(); });
}

void LevelPrepareWindow::Show(std::any data)
{
    // `args` points into `data`, which is moved to the base class at the end of this method;
    // everything needed from it is copied before that.
    const auto* args = std::any_cast<Native::LevelPrepareWindowArgs>(&data);
    // Any other payload ends the call before the base Show, so nothing on the window changes.
    if (!args) {
        LogManager::LogError("LevelPrepareWindow: the data is not a LevelPrepareWindowArgs");
        return;
    }
    _isInLevel = MacroSceneManager::Instance().IsInLevelScene();
    _currentLevel = args->enterLevelId;
    _levelPrepareType = args->levelPrepareType;
    // Forgets the choices of the previous opening. The slots clear their own marks when
    // ShowItemBar refills them, and they do so without a broadcast, so both sides have to be
    // reset.
    _curSelectLevelData = {};
    AudioManager::Instance().PlayOneShot("Button");
    if (Engine::UI::Text* title = levelLabel.Get())
        title->SetText(Engine::UI::Localization::Format(
            Engine::UI::Localization::Instance().GetText("LevelName"), std::to_string(_currentLevel)));
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            _currentLevel);
    // A level without a row is still shown, with difficulty 1, an empty goal list and no ad
    // boosters.
    ChangeSkinByDifficulty(row ? row->difficulty : 1);
    // The level file's goals summed per kind over all its boards.
    std::vector<std::pair<int, int>> goals;
    if (row)
        for (const auto& [kind, count] :
            MatchCore::Target::LevelTargetTool::GetTargetDataForUI(row->levelAssetId))
            goals.emplace_back(static_cast<int>(kind), count);
    else
        LogManager::LogError("LevelPrepareWindow: level " + std::to_string(_currentLevel) + " has no row");
    _targetList.Show(TargetIconList::FromCounts(goals), TargetIconList::Mode::Count);
    ShowItemBar();
    const bool adsOpen
        = AdsManager::Instance().CheckAdsIsUnlock(AdsManager::GET_ITEM_WHEN_PRE_ENTER_LEVEL_ADS_ID);
    // Set before ShowAdsItem, which hides the button again when there is no booster to offer.
    SetShown(watchAdsBtn, adsOpen);
    if (adsOpen)
        ShowAdsItem(row ? row->adsItems : std::vector<int> {});
    _selectBoost.Listen(Native::GameEvent::SelectStartLevelBoost, [this](const std::any& payload) {
        if (const auto* select = std::any_cast<Native::SelectItemArgs>(&payload))
            _curSelectLevelData.SetItem(
                select->itemID, static_cast<MatchCore::ItemEffectType>(select->itemEffect));
    });
    const auto& records = PersistantData::levelDataDict();
    const auto record = records.find(_currentLevel);
    // A level with no record yet counts as 0 stars.
    const int stars = record == records.end() ? 0 : record->second.levelStar;
    for (std::size_t i = 0; i < _starGetList.size(); ++i)
        SetShown(_starGetList[i], static_cast<int>(i) < stars);
    // Any other type leaves the heart and the button text as they are.
    if (_levelPrepareType == static_cast<int>(Native::LevelPrepareType::TryAgain)) {
        SetShown(_hpBreakObj, true);
        if (Engine::UI::Text* label = _startBtnText.Get())
            label->SetText(Engine::UI::Localization::Instance().GetText("TryAgain"));
    } else if (_levelPrepareType == static_cast<int>(Native::LevelPrepareType::Play)) {
        SetShown(_hpBreakObj, false);
        if (Engine::UI::Text* label = _startBtnText.Get())
            label->SetText(Engine::UI::Localization::Instance().GetText("Play"));
    }
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, true);
}

void LevelPrepareWindow::ShowItemBar()
{
    const std::vector<GameDataModule::ItemData> rows = ItemDataManager::GetItemDataByItemType(kPreLevelItem);
    const int level = PersistantData::CurrentLevel();
    // The board needs at least one booster the player has unlocked. At level 5 a row with
    // unlockLevel 8 still gets a slot in the bar, drawn locked, but does not bring up the board by
    // itself.
    SetShown(board2, std::any_of(rows.begin(), rows.end(), [level](const GameDataModule::ItemData& row) {
        return row.unlockLevel <= level && row.lockState != ItemSlotBar::kNoSlot;
    }));
    _itemList.Show<ItemInGameIcon_LevelPreparWindow>(rows, ItemIconType::InLevelPrepareWindow);
}

void LevelPrepareWindow::ShowAdsItem(const std::vector<int>& adsItems)
{
    // Cleared first, so a failed draw cannot leave the offer of an earlier opening to be granted.
    watchAdsRandomItemData.reset();
    const GameDataModule::ItemData* item = nullptr;
    // One of the level's ad boosters is drawn at random. An empty list and an id without a row
    // both end with a null item.
    if (!adsItems.empty())
        item = ItemDataManager::GetItemData(adsItems[static_cast<std::size_t>(
            Engine::Random::Instance().Range(0, static_cast<int>(adsItems.size())))]);
    if (!item) {
        // Nothing to offer: the button goes rather than offering an empty picture.
        LogManager::LogError(
            "LevelPrepareWindow: level " + std::to_string(_currentLevel) + " has no ad booster to offer");
        SetShown(watchAdsBtn, false);
        return;
    }
    // Keeps a copy of the row, because the reward is only handed out later, when the ad is done.
    watchAdsRandomItemData = *item;
    if (Engine::UI::Image* picture = watchAdsItemIcon.Get())
        picture->SetSprite(AtlasManager::LoadSprite(item->icon));
}

void LevelPrepareWindow::DoShowAnimation()
{
    EnforceWindow::DoShowAnimation();
    // The mask stays up for as long as the opening animation lasts.
    SetShown(mask, true);
    AfterSeconds(GetShowAniTime(),
        [](UIWindow& self) { SetShown(static_cast<LevelPrepareWindow&>(self).mask, false); });
}

void LevelPrepareWindow::Hide()
{
    EnforceWindow::Hide();
    // Puts the mask back, so the window's next opening starts with it on.
    SetShown(mask, true);
    _itemList.Hide();
    // From here on, selection broadcasts no longer change this window's data.
    _selectBoost.Stop();
    ResourcesBarManager::HideResourcesBar(WindowName);
}

void LevelPrepareWindow::FrameUpdate()
{
    EnforceWindow::FrameUpdate();
    // Unscaled time keeps the count-up and the buff clock at real speed whatever the game's time
    // scale is.
    _itemList.Tick(Engine::Time::Instance().UnscaledDeltaTime());
}

void LevelPrepareWindow::StartLevelButtonClick()
{
    // A booster bought a moment ago is still counting up: it selects itself when done.
    if (_itemList.AnyTweening())
        return;
    // Without a life the energy pop-up opens instead and no request is sent; the selected boosters
    // stay recorded.
    if (PersistantData::life() <= 0) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
        return;
    }
    // Show resets the start data, so the level id is filled in here, just before the data is
    // handed over.
    _curSelectLevelData.LevelID = _currentLevel;
    std::function<void()> accepted;
    // Only a first play moves the map marker; for a retry `accepted` stays empty and the level
    // entry skips it. The level is captured by value, so the callback does not depend on the
    // window's field.
    if (_levelPrepareType == static_cast<int>(Native::LevelPrepareType::Play))
        accepted = [level = _currentLevel] {
            // The map marks the level the player now stands on.
            if (HotfixAdapter::HasHotfixFunc("HotfixModule.MainMapCreator", "SetCurHeadStandOnLevelId"))
                HotfixAdapter::CallHotfixFunc(
                    "HotfixModule.MainMapCreator", "SetCurHeadStandOnLevelId", { level });
            else
                LogManager::Log("MainMapCreator.SetCurHeadStandOnLevelId is not there yet");
        };
    _levelEntry.Start(*this, _curSelectLevelData, std::move(accepted));
}

void LevelPrepareWindow::WatchAds()
{
    // Checked before the ad starts, because the start that follows it would be refused without a
    // life.
    if (PersistantData::life() <= 0) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {});
        return;
    }
    AdsManager& ads = AdsManager::Instance();
    ads.ShowRewardedAd(AdsManager::GetAdsData(AdsManager::GET_ITEM_WHEN_PRE_ENTER_LEVEL_ADS_ID),
        WhileAlive<LevelPrepareWindow>([](LevelPrepareWindow& self) { self.GetRewardAndEnterLevel(); }), {});
}

void LevelPrepareWindow::GetRewardAndEnterLevel()
{
    // The booster is entered by its effect with -1 in place of an item id. With no offer stored,
    // the level simply starts without it.
    if (watchAdsRandomItemData)
        _curSelectLevelData.SetItem(
            -1, static_cast<MatchCore::ItemEffectType>(watchAdsRandomItemData->boostType));
    // The start button's own checks apply once more; if one of them stops the start, the booster
    // stays in the data for the next tap.
    StartLevelButtonClick();
}

void LevelPrepareWindow::CloseBtnClick()
{
    // Opened over a running level, closing means leaving it: the main scene loads once the window
    // has closed. Elsewhere only the window goes away.
    if (!_isInLevel) {
        CloseSelfWindow();
        return;
    }
    DoSomethingAfterCloseWindow(
        [] { GameLoadingWindow::ChangeScene(ChangeSceneType::Game2Main, "MainScene"); });
}

} // namespace HotfixModule
