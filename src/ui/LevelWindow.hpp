#pragma once

#include "board/scoreui/IScoreWindow.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "ui/BusListener.hpp"
#include "ui/ItemSlotBar.hpp"
#include "ui/LevelScoreStarLevelSlider.hpp"
#include "ui/TargetIcon.hpp"
#include "ui/UIWindow.hpp"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// The in-level HUD (UIWindows::LevelWindow): level number, moves left, one icon per goal kind
// with what is still to collect over all boards, the score and its star bar; the pause button opens the
// leave-level pop-up while playing with no booster armed, the speed button switches the game speed-up between
// 0.5 and 0, the skip button (shown only during the end-of-level bonus) skips it. It follows the level
// controller's events, answers its request for the moves panel's position and hands itself to
// the score display when it opens. Below the board stands the bar of in-level boosters (item
// type 2, by unlock level then id; a row with lockState 2 gets no slot), locked while one is armed.
// The options menu (shown from the constant "OpenConfigBtnLevelId" on) switches music and sound
// and leads to the leave-level pop-up; a chain of matches earns a praise word; an offered booster
// ("RandomRewardItemInLevel") drifts across for "RandowmRewardItemIconDuration" seconds and is
// taken by watching a rewarded ad. Main thread only.
class LevelWindow final : public UIWindow, public MatchCore::IScoreWindow {
public:
    void Show(std::any data) override;
    // Every slot stops listening; the window's listeners go.
    void Hide() override;
    void FrameUpdate() override;
    // The booster slots in bar order (the booster guides point at them).
    const std::vector<std::unique_ptr<ItemInGameIcon>>& ItemList() const { return _itemList.Slots(); }
    // The star bar's markers.
    const LevelScoreStarLevelSlider& StarSlider() const { return curStarScoreSlider; }
    // The offered booster's item id while the offer shows, else 0.
    int RewardOfferItemId() const;
    void OnClickOptionButton();
    void SwitchBgmMuteState();
    void SwitchSfxMuteState();
    void OpenLeaveLevelWindow();
    void OnRandomRewardItemBtnClick();
    // The current level score into the score text and the star bar.
    void UpdateScoreUI() override;
    // The star bar's scale from the level row's star scores (its last one fills the bar).
    void InitScoreStarSlider() override;

protected:
    void Init() override;
    void GetChild() override;

private:
    void Refresh();
    // The moves counter: a change of one shows at once, a larger one counts (up in 0.5 s with a
    // flash each step and a last flash at the end, down one a frame).
    void UpdateLimit();
    void ShowStep(int step);
    static void Flash(const Engine::ObjectRef& effect);
    // The goal icons from what is left on every board, counting icons still in flight as not yet
    // collected.
    void UpdateTargets();
    // A goal change: its icon flies to the goal first when the change says so.
    void UpdateLevelTarget(const std::any& change);
    void SendWindowPos();
    void OnSpeedButton();
    // With the constant "IsNeedBannerAdapte" on, the bottom area and the skip button move up by
    // "MoveUpPixelForLevelBanner" interface units to leave the banner its room. Once, in Init.
    void AdpteBottomUIForBannerAds();
    void RedrawChannelMarks();
    void CheckComboTip();
    void RandomRewardItemInLevel(int itemId);
    void TickRewardOffer(float seconds);
    void HideRewardOffer();
    void SendItemInLevel(int itemId);
    void Listen();
    // The armed booster's slot selected and every other locked; with none armed nothing changes.
    void LockItems();
    void UnlockItems();

    Engine::ComponentRef<Engine::UI::Text> _levelNumberText;
    Engine::ComponentRef<Engine::UI::Text> _levelLimitText;
    Engine::ComponentRef<Engine::UI::Text> curScoreText;
    Engine::ObjectRef _scoreProgressObj;
    LevelScoreStarLevelSlider curStarScoreSlider;
    Engine::ObjectRef _bottomUI;
    Engine::ObjectRef _moreOptionTF;
    Engine::ComponentRef<Engine::Animator> _moreOptionAnimator;
    Engine::ObjectRef _bgmSwitchBtnImgObj;
    Engine::ObjectRef _sfxSwitchBtnImgObj;
    bool _optionIsOpen = false;
    // Praise word (its key in "comboTipImgList") to its object.
    std::map<std::string, Engine::ObjectRef> _allPopTipDic;
    Engine::ComponentRef<Engine::Animator> _showTipAnimator;
    // The reward offer: its object, countdown text, moving icon and the ends of its path.
    Engine::ObjectRef rewardItemInLevelObj;
    Engine::ComponentRef<Engine::UI::Text> timeRemainingText;
    Engine::ObjectRef animRoot;
    Engine::ObjectRef startTF;
    Engine::ObjectRef endTF;
    int randowmRewardItemId = 0;
    bool isWatchAd = false;
    bool _offerRunning = false;
    float _offerTime = 0.f;
    float _offerMaxTime = 0.f;
    Engine::ObjectRef _top;
    Engine::ObjectRef _addItemCountNormalEffect;
    Engine::ObjectRef addItemCountFinishEffect;
    int _currentStep = 0;
    // The running count of the moves counter.
    bool _counting = false;
    int _countTarget = 0;
    float _countWait = 0.f;
    float _countElapsed = 0.f;
    float _flashesOffIn = 0.f;
    Engine::ObjectRef _skipWinAnimTF;
    Engine::ObjectRef TargetPanelTrans;
    Engine::ObjectRef RemainStepTrans;
    TargetIconList _targetList;
    // Goal kind to its icons in flight.
    std::map<int, int> _flyingTargets;
    std::vector<GameDataModule::ItemData> _itemDataList;
    ItemSlotBar _itemList;
    std::array<BusListener, 12> _listeners;
};

} // namespace HotfixModule
