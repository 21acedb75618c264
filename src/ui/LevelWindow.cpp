/*
 * Runs the in-level HUD: moves counter, goals, score stars, item slots, option menu, combo words
 * and the timed reward offer. Show resets this state and subscribes to the bus; Hide unsubscribes.
 * The level-loaded event then fills the HUD through Refresh, and later events update single parts.
 * FrameUpdate advances what runs over time: the slots, the offer's countdown, the flash timer and
 * the moves count. Goals flying to their icons are tallied in _flyingTargets, so the shown numbers
 * fall on landing rather than on collection.
 */
#include "ui/LevelWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/PersistantData.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/ScoreManager.hpp"
#include "board/scoreui/ScoreUIManger.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelWindowUIPosArgs.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/ItemDataManager.hpp"
#include "ui/LevelTargetText.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>

namespace HotfixModule {

namespace {

// The item type whose rows fill the HUD's slot bar.
constexpr int kInLevelItem = 2;

const GameDataModule::NormalConstantDataSet& Constants()
{
    return GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::NormalConstantDataSet>();
}

void SetShown(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

// The game speed the speed button sets when the current speed is not above 0.
constexpr float kSpeedUp = 0.5f;
// How long the moves counter takes to count up.
constexpr float kCountUpSeconds = 0.5f;

// Drops z, as the position message carries flat points; a part that is gone reports the origin.
Engine::Vector2 WorldXY(const Engine::ObjectRef& object)
{
    const Engine::GameObject* live = object.Get();
    const Engine::Vector3 p = live ? live->transform().position() : Engine::Vector3 {};
    return { p.x, p.y };
}

} // namespace

// Finds the HUD's parts by object name and wires its buttons. A renamed prefab object leaves its
// reference empty, and most uses then skip that part without an error, so names here and in the
// prefab must change together.
void LevelWindow::GetChild()
{
    UIWindow::GetChild();
    _levelNumberText = FindChild<Engine::UI::Text>("LevelNumberText");
    _levelLimitText = FindChild<Engine::UI::Text>("LevelLimitText");
    if (Engine::GameObject* list = FindChildObject("TargetList"))
        _targetList.Bind(&list->transform());
    curScoreText = FindChild<Engine::UI::Text>("_ScoreText");
    _scoreProgressObj = FindChildObject("_Progress");
    _top = FindChildObject("_Top");
    _addItemCountNormalEffect = FindChildObject("ui_tongyong_zengjia_xiao");
    addItemCountFinishEffect = FindChildObject("ui_tongyong_zengjia_da");
    // Both count effects start switched off; Flash turns them on and FrameUpdate turns them off
    // again.
    for (Engine::ObjectRef* effect : { &_addItemCountNormalEffect, &addItemCountFinishEffect })
        if (Engine::GameObject* live = effect->Get())
            live->SetActive(false);
    _itemList.Bind(FindChildObject("ItemList"));
    TargetPanelTrans = FindChildObject("_TargetListPos");
    RemainStepTrans = FindChildObject("_02BG");
    auto* skip = FindChild<UIButton>("SkipWinButton");
    _skipWinAnimTF = skip ? &skip->gameObject() : nullptr;
    if (Engine::GameObject* button = _skipWinAnimTF.Get())
        button->SetActive(false);
    AddButtonListener(skip, [] { MatchCore::CoreManager::Instance().SkipWinAnim(); });
    AddButtonListener(FindChild<UIButton>("_OptionButton"), [this] { OnClickOptionButton(); });
    AddButtonListener(FindChild<UIButton>("_SpeedButton"), [this] { OnSpeedButton(); });
    _bottomUI = FindChildObject("_Bottom");
    _moreOptionTF = FindChildObject("_OptionButtonMore");
    if (Engine::GameObject* menu = _moreOptionTF.Get())
        if (Engine::Transform* leave = TransformExt::FindTransform(menu->transform(), "CloseButton"))
            AddButtonListener(
                leave->gameObject().GetComponent<UIButton>(), [this] { OpenLeaveLevelWindow(); });
    if (Engine::GameObject* anim = FindChildObject("_BottomOption_anim"))
        _moreOptionAnimator = anim->GetComponent<Engine::Animator>();
    AddButtonListener(FindChild<UIButton>("_MusicButton"), [this] { SwitchBgmMuteState(); });
    AddButtonListener(FindChild<UIButton>("_SoundButton"), [this] { SwitchSfxMuteState(); });
    _bgmSwitchBtnImgObj = FindChildObject("_MusicButtonOpen");
    _sfxSwitchBtnImgObj = FindChildObject("_SoundButtonOpen");
    // The map key is the bare word and the object's name has a leading underscore. CheckComboTip
    // looks up the configured words by this key, so a new word needs an entry here and an object
    // in the prefab.
    for (const char* word : { "Good", "Great", "Wonderful", "Unbelievable" })
        _allPopTipDic[word] = FindChildObject(std::string("_") + word);
    if (Engine::GameObject* tip = FindChildObject("_EnforceCombFontWindow_anim"))
        _showTipAnimator = tip->GetComponent<Engine::Animator>();
    rewardItemInLevelObj = FindChildObject("_RewardItemInLevel");
    timeRemainingText = FindChild<Engine::UI::Text>("_Time");
    animRoot = FindChildObject("AnimRoot");
    startTF = FindChildObject("StartPos");
    endTF = FindChildObject("EndPos");
    AddButtonListener(FindChild<UIButton>("_HotAirBalloon"), [this] { OnRandomRewardItemBtnClick(); });
}

void LevelWindow::Init()
{
    UIWindow::Init();
    AdpteBottomUIForBannerAds();
    _itemDataList = ItemDataManager::GetItemDataByItemType(kInLevelItem);
    // Slots run by unlock level, and items unlocked at the same level by id, so the order doesn't
    // depend on the data table's.
    std::stable_sort(_itemDataList.begin(), _itemDataList.end(), [](const auto& a, const auto& b) {
        return a.unlockLevel != b.unlockLevel ? a.unlockLevel < b.unlockLevel : a.id < b.id;
    });
}

// Lifts the bottom bar and the skip button by a configured distance when the banner setting is on.
// The shift is added to the present position, so each further call would lift them again; it
// belongs in Init and not in Show.
void LevelWindow::AdpteBottomUIForBannerAds()
{
    if (!Constants().GetBoolByKey("IsNeedBannerAdapte", false))
        return;
    const float up = Constants().GetFloatByKey("MoveUpPixelForLevelBanner");
    for (const Engine::ObjectRef* part : { &_bottomUI, &_skipWinAnimTF })
        if (Engine::GameObject* live = part->Get())
            if (auto* rect = live->GetComponent<Engine::UI::RectTransform>()) {
                const Engine::Vector2 at = rect->anchoredPosition();
                rect->SetAnchoredPosition({ at.x, at.y + up });
            }
}

void LevelWindow::Listen()
{
    using Native::GameEvent;
    // Builds a handler with the wanted state baked in, so one lambda serves both the show and the
    // hide event. The button is resolved when the event arrives.
    const auto skipButton = [this](bool show) {
        return [this, show](const std::any&) {
            if (Engine::GameObject* button = _skipWinAnimTF.Get())
                button->SetActive(show);
        };
    };
    const auto topBar = [this](bool show) {
        return [this, show](const std::any&) {
            if (Engine::GameObject* top = _top.Get())
                top->SetActive(show);
        };
    };
    // Each subscription has its own fixed slot in _listeners, and Hide stops them all by walking
    // the array. A new event needs an unused index and an array large enough for it.
    _listeners[0].Listen(GameEvent::LevelLoadEnd, [this](const std::any&) { Refresh(); });
    _listeners[1].Listen(GameEvent::UpdateLevelLimit, [this](const std::any&) { UpdateLimit(); });
    _listeners[2].Listen(
        GameEvent::UpdateLevelTarget, [this](const std::any& change) { UpdateLevelTarget(change); });
    _listeners[3].Listen(GameEvent::GetLevelWindowWorldPosReq, [this](const std::any&) { SendWindowPos(); });
    _listeners[4].Listen(GameEvent::ShowSkipWinAnimBtn, skipButton(true));
    _listeners[5].Listen(GameEvent::HideSkipWinAnimBtn, skipButton(false));
    _listeners[6].Listen(GameEvent::PlayLevelWindowAppearAni, topBar(true));
    _listeners[7].Listen(GameEvent::PlayLevelWindowDisappearAni, topBar(false));
    _listeners[8].Listen(GameEvent::LockItems, [this](const std::any&) { LockItems(); });
    _listeners[9].Listen(GameEvent::UnlockItems, [this](const std::any&) { UnlockItems(); });
    _listeners[10].Listen(GameEvent::OnFieldStatic, [this](const std::any&) { CheckComboTip(); });
    _listeners[11].Listen(GameEvent::RandomRewardItemInLevel, [this](const std::any& payload) {
        // The pointer form of any_cast gives null for a payload that isn't an int, so such an
        // event is ignored instead of throwing.
        if (const int* itemId = std::any_cast<int>(&payload))
            RandomRewardItemInLevel(*itemId);
    });
}

void LevelWindow::Show(std::any data)
{
    UIWindow::Show(std::move(data));
    // A pop-up of the last level may have sent the HUD away; each level starts with it shown.
    if (Engine::GameObject* top = _top.Get())
        top->SetActive(true);
    _counting = false;
    // Starting from 0 with no count running makes the first UpdateLimit after loading count up to
    // the level's limit.
    ShowStep(0);
    _optionIsOpen = false;
    SetShown(_moreOptionTF, false);
    // The bottom bar with the options stays hidden until the player's level reaches the configured
    // one.
    SetShown(_bottomUI, PersistantData::CurrentLevel() >= Constants().GetIntByKey("OpenConfigBtnLevelId"));
    HideRewardOffer();
    _itemList.Show<ItemInGameIcon>(_itemDataList, ItemIconType::InLevelWindow);
    Listen();
    // The score UI gets a lookup, not a pointer, so it asks for the HUD afresh each time. A hidden
    // HUD or a window of another type gives null.
    MatchCore::ScoreUIManger::Init([]() -> MatchCore::IScoreWindow* {
        auto* hud = dynamic_cast<LevelWindow*>(UIManager::GetUIWindow(UIWindows::LevelWindow));
        return hud && hud->IsVisible() ? hud : nullptr;
    });
}

// Ends the offer, closes the slots and stops every listener, so no bus event changes the HUD until
// Show subscribes again.
void LevelWindow::Hide()
{
    UIWindow::Hide();
    HideRewardOffer();
    _itemList.Hide();
    for (BusListener& listener : _listeners)
        listener.Stop();
}

// While an item is armed, its slot is marked as checked and the other slots are locked. With
// nothing armed (type 0) the slots stay as they are.
void LevelWindow::LockItems()
{
    ILevelFlow* level = ServiceSlot<ILevelFlow>::Get();
    const int armed = level ? level->ActivatedItemType() : 0;
    if (armed == 0)
        return;
    for (const auto& slot : _itemList.Slots()) {
        if (slot->ItemType() == armed)
            slot->Check(true);
        else
            slot->LockBoost();
    }
}

// Resets every slot without asking which item was armed, since the armed type may already be
// cleared when this event comes.
void LevelWindow::UnlockItems()
{
    for (const auto& slot : _itemList.Slots()) {
        slot->Check(false);
        slot->UnLockBoost();
    }
}

// Fills the HUD for the level just loaded. The flying tally has to be emptied before
// UpdateTargets, which adds it to the goal counts; leftovers would inflate the new level's
// numbers.
void LevelWindow::Refresh()
{
    if (Engine::UI::Text* number = _levelNumberText.Get())
        number->SetText("LV." + std::to_string(MatchCore::CoreManager::Instance().CurrentLevelID()));
    ChangeSkinByDifficulty(
        LevelTargetText::SkinDifficulty(MatchCore::CoreManager::Instance().CurrentLevelID()));
    UpdateLimit();
    // A new level: no icon of the last one is still on its way.
    _flyingTargets.clear();
    UpdateTargets();
    InitScoreStarSlider();
}

void LevelWindow::UpdateLimit()
{
    const int target = MatchCore::CoreManager::Instance().Limit();
    // Compared with the number now on screen, not with the target of a running count.
    if (target - _currentStep == 1 || _currentStep - target == 1) {
        // One move used or given: at once, leaving a running count alone.
        ShowStep(target);
        return;
    }
    _countTarget = target;
    _counting = target != _currentStep;
    _countElapsed = 0.f;
    // Up: one step each 0.5 s / delta, so the count takes 0.5 s; down: one a frame.
    const int delta = target - _currentStep;
    // From 0 to 25 the wait is 0.5 / 25 = 0.02 s a step. A wait of 0 is the mark for counting
    // down, which FrameUpdate handles as one step per frame.
    _countWait = delta > 0 ? kCountUpSeconds / static_cast<float>(delta) : 0.f;
    _flashesOffIn = 0.f;
}

void LevelWindow::FrameUpdate()
{
    UIWindow::FrameUpdate();
    // Unscaled time, so the counter, the slots and the offer keep their pace when the time scale
    // changes.
    const float dt = Engine::Time::Instance().UnscaledDeltaTime();
    _itemList.Tick(dt);
    TickRewardOffer(dt);
    // The timer is lowered inside the condition and tested for having just run out, so the effects
    // are switched off once and not on each later frame.
    if (_flashesOffIn > 0.f && (_flashesOffIn -= dt) <= 0.f)
        for (Engine::ObjectRef* effect : { &_addItemCountNormalEffect, &addItemCountFinishEffect })
            if (Engine::GameObject* live = effect->Get())
                live->SetActive(false);
    if (!_counting)
        return;
    _countElapsed += dt;
    // A long frame may take several steps: with a wait of 0.02 s and 0.05 s elapsed, two steps are
    // shown and 0.01 s carries over to the next frame.
    while (_counting && (_countWait <= 0.f || _countElapsed >= _countWait)) {
        _countElapsed -= _countWait;
        const bool up = _countTarget > _currentStep;
        ShowStep(_currentStep + (up ? 1 : -1));
        if (up)
            Flash(_addItemCountNormalEffect);
        // Reaching the target ends the count in either direction, plays the larger effect and sets
        // both effects to go off half a second later.
        if (_currentStep == _countTarget) {
            _counting = false;
            Flash(addItemCountFinishEffect);
            _flashesOffIn = kCountUpSeconds;
        }
        // Without this break a downward count, whose wait is 0, would run to its target within a
        // single frame.
        if (_countWait <= 0.f)
            break;
    }
}

// Every change of the shown number goes through here, which keeps _currentStep equal to the text;
// UpdateLimit and the count both start from it.
void LevelWindow::ShowStep(int step)
{
    _currentStep = step;
    if (Engine::UI::Text* limit = _levelLimitText.Get())
        limit->SetText(std::to_string(step));
}

void LevelWindow::Flash(const Engine::ObjectRef& effect)
{
    if (Engine::GameObject* live = effect.Get()) {
        // Switched off first, because activating an object that is already active changes nothing;
        // this way each step of a count triggers the effect anew.
        live->SetActive(false);
        live->SetActive(true);
    }
}

// Redraws the goals as what the boards still need plus what is in flight. With 7 left on the
// boards and 2 icons flying, the HUD shows 9; a goal at 0 with one icon flying still shows 1, so
// it isn't ticked before the icon lands.
void LevelWindow::UpdateTargets()
{
    std::vector<std::pair<int, int>> goals = LevelTargetText::CurrentGoalList();
    for (auto& [kind, count] : goals)
        if (const auto flying = _flyingTargets.find(kind); flying != _flyingTargets.end())
            count += flying->second;
    _targetList.Show(TargetIconList::FromCounts(goals), TargetIconList::Mode::TickWhenDone);
}

// Sends a collected goal flying to its HUD icon and redraws once it arrives. When the level flow
// names no kind for the change, or that kind has no icon to fly to, the goals are redrawn at once.
void LevelWindow::UpdateLevelTarget(const std::any& change)
{
    ILevelFlow* level = ServiceSlot<ILevelFlow>::Get();
    const std::optional<int> kind = level ? level->FlyingLevelTarget(change) : std::nullopt;
    TargetIcon* icon = kind ? _targetList.Get(*kind) : nullptr;
    if (!icon || !icon->Object()) {
        UpdateTargets();
        return;
    }
    // Tallied before the flight starts, so the landing callback finds its entry and any redraw in
    // between still counts this goal as outstanding.
    ++_flyingTargets[*kind];
    const int flyingKind = *kind;
    level->FlyLevelTarget(change, icon->Object()->transform().position(),
        WhileAlive<LevelWindow>([flyingKind](LevelWindow& self) {
            // The entry may be missing, since Refresh empties the tally when a new level loads. It
            // is erased at zero so that only kinds in flight remain.
            if (auto flying = self._flyingTargets.find(flyingKind);
                flying != self._flyingTargets.end() && --flying->second <= 0)
                self._flyingTargets.erase(flying);
            self.UpdateTargets();
            // Looked up again after the redraw instead of captured at take-off, so the effect
            // plays on the icon that now shows this kind.
            if (TargetIcon* landed = self._targetList.Get(flyingKind))
                landed->ShowEffect();
        }));
}

// Puts the level's total score into the text and the star bar together, so the two can't disagree.
void LevelWindow::UpdateScoreUI()
{
    const int score = MatchCore::ScoreManager::Instance().CurLevelTotalScore();
    if (Engine::UI::Text* text = curScoreText.Get())
        text->SetText(std::to_string(score));
    curStarScoreSlider.UpdateSlider(score);
}

void LevelWindow::InitScoreStarSlider()
{
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            MatchCore::CoreManager::Instance().CurrentLevelID());
    // Init leaves the bar drawn at score 0, so the real score has to be applied after it.
    curStarScoreSlider.Init(_scoreProgressObj.Get(), row);
    UpdateScoreUI();
}

// Answers a position request by broadcasting where the window, the goal panel and the moves
// counter stand in world space, plus the counter's place in the viewport.
void LevelWindow::SendWindowPos()
{
    Native::LevelWindowUIPosArgs args;
    if (const Engine::GameObject* root = sceneObject()) {
        const Engine::Vector3 p = root->transform().position();
        args.levelWindowPos = { p.x, p.y };
    }
    args.levelTargetPos = WorldXY(TargetPanelTrans);
    args.levelRemainStepPos = WorldXY(RemainStepTrans);
    if (const Engine::Camera* camera = RenderManager::Instance().UICamera()) {
        const Engine::UI::Text* limit = _levelLimitText.Get();
        const Engine::Vector3 world = limit ? limit->gameObject().transform().position() : Engine::Vector3 {};
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        const float width = camera->pixelWidth();
        const float height = camera->pixelHeight();
        // Pixels become shares of the camera's size: x 540 on a width of 1080 gives 0.5, while z
        // is passed on unchanged. Without a camera or with an empty view the field keeps its
        // default.
        if (width > 0.f && height > 0.f)
            args.LimitViewport = { screen.x / width, screen.y / height, screen.z };
    }
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetLevelWindowWorldPosAck, args);
}

// Opens or closes the option menu. It does nothing while a level guide runs or an item is armed,
// so the menu can't cut into either.
void LevelWindow::OnClickOptionButton()
{
    ILevelFlow* level = ServiceSlot<ILevelFlow>::Get();
    if (!level || level->IsLevelGuideRunning() || level->ActivatedItemType() != 0)
        return;
    const bool wasOpen = _optionIsOpen;
    _optionIsOpen = !_optionIsOpen;
    if (Engine::Animator* animator = _moreOptionAnimator.Get())
        animator->SetTrigger(wasOpen ? "close" : "open");
    SetShown(_moreOptionTF, _optionIsOpen);
    // The marks are refreshed on each opening, because the mute state may have changed elsewhere
    // while the menu was closed.
    if (_optionIsOpen)
        RedrawChannelMarks();
}

void LevelWindow::RedrawChannelMarks()
{
    const AudioManager& audio = AudioManager::Instance();
    // The mark stands for an audible channel, hence the negation.
    SetShown(_bgmSwitchBtnImgObj, !audio.IsBgmMute());
    SetShown(_sfxSwitchBtnImgObj, !audio.isSoundMute());
}

void LevelWindow::SwitchBgmMuteState()
{
    AudioManager& audio = AudioManager::Instance();
    // The present mute state is the argument: true goes in while the music is muted, false while
    // it plays. The sound switch below follows the same pattern.
    audio.BGMSwitch(audio.IsBgmMute());
    RedrawChannelMarks();
}

void LevelWindow::SwitchSfxMuteState()
{
    AudioManager& audio = AudioManager::Instance();
    audio.SoundSwitch(audio.isSoundMute());
    RedrawChannelMarks();
}

void LevelWindow::OpenLeaveLevelWindow()
{
    // The leave button sits inside the open menu, so this toggle closes it before the pop-up
    // appears.
    OnClickOptionButton();
    ILevelFlow* level = ServiceSlot<ILevelFlow>::Get();
    // The toggle above may have refused without telling, so its conditions are tested again here;
    // the game must also still be playing.
    if (level && !level->IsLevelGuideRunning() && level->ActivatedItemType() == 0
        && MatchCore::CoreManager::Instance().GameIsPlaying())
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceLeaveLevelWindow, {});
}

// Picks the praise word for the current combo once the board has come to rest. The words come from
// configuration, ordered from the smallest combo up.
void LevelWindow::CheckComboTip()
{
    if (!MatchCore::ScoreManager::IsShowScoreUI())
        return;
    const int combo = MatchCore::ScoreManager::Instance().CurComboCount();
    const std::vector<std::string> words = Constants().GetStringListByKey("comboTipImgList");
    // All words are hidden before the combo is checked, so at most one shows and a combo of 0
    // clears the last one.
    for (const auto& [word, object] : _allPopTipDic)
        SetShown(object, false);
    if (combo <= 0 || words.empty())
        return;
    // Combo 1 takes the first word, and combos beyond the list keep the last: with 4 words, combo
    // 7 gives index min(7, 4) - 1 = 3. The check for an empty list above keeps this subtraction
    // from wrapping round.
    const std::string& word = words[std::min(static_cast<std::size_t>(combo), words.size()) - 1];
    const auto found = _allPopTipDic.find(word);
    if (found == _allPopTipDic.end())
        return;
    SetShown(found->second, true);
    if (Engine::Animator* animator = _showTipAnimator.Get())
        animator->SetTrigger("play");
}

// Starts a timed offer of the given item, replacing the item and time of one already running.
void LevelWindow::RandomRewardItemInLevel(int itemId)
{
    randowmRewardItemId = itemId;
    isWatchAd = false;
    SetShown(rewardItemInLevelObj, true);
    _offerMaxTime = _offerTime = Constants().GetFloatByKey("RandowmRewardItemIconDuration");
    _offerRunning = true;
    // A tick of zero seconds puts the icon at its start and writes the time right away, not a
    // frame later. A configured duration of 0 ends the offer here.
    TickRewardOffer(0.f);
}

// Counts the offer down and moves its icon from the start to the end position. While the ad is
// being watched the countdown stands still, so the offer can't expire behind it.
void LevelWindow::TickRewardOffer(float seconds)
{
    if (!_offerRunning || isWatchAd)
        return;
    _offerTime -= seconds;
    if (_offerTime <= 0.f) {
        _offerTime = 0.f;
        HideRewardOffer();
        return;
    }
    const Engine::GameObject* start = startTF.Get();
    const Engine::GameObject* end = endTF.Get();
    if (Engine::GameObject* icon = animRoot.Get(); icon && start && end) {
        const Engine::Vector3 a = start->transform().position();
        const Engine::Vector3 b = end->transform().position();
        // The share is the time left, so it falls from 1 at the start position to 0 at the end.
        // With 3 of 12 seconds left it is 0.25, and the icon has covered three quarters of the
        // way.
        const float share = _offerMaxTime > 0.f ? std::clamp(_offerTime / _offerMaxTime, 0.f, 1.f) : 0.f;
        icon->transform().SetPosition({ b.x + (a.x - b.x) * share, b.y + (a.y - b.y) * share, 0.f });
    }
    if (Engine::UI::Text* text = timeRemainingText.Get())
        text->SetText(std::to_string(static_cast<int>(_offerTime)) + "s");
}

// Ends the offer whether it was shown, expired or taken, and clears the item id; whoever still
// needs the id must copy it first.
void LevelWindow::HideRewardOffer()
{
    _offerRunning = false;
    isWatchAd = false;
    randowmRewardItemId = 0;
    SetShown(rewardItemInLevelObj, false);
}

int LevelWindow::RewardOfferItemId() const
{
    return _offerRunning ? randowmRewardItemId : 0;
}

void LevelWindow::OnRandomRewardItemBtnClick()
{
    if (!_offerRunning)
        return;
    // Set before the ad is requested, which freezes the countdown in TickRewardOffer.
    isWatchAd = true;
    // Copied for the reward callback, since HideRewardOffer sets the member back to 0 before the
    // item is sent.
    const int itemId = randowmRewardItemId;
    // Every ad ends in its close action, a failed one too: that releases the frozen offer.
    AdsManager::Instance().ShowRewardedAd(AdsManager::GetAdsData(AdsManager::RANDOWM_REWARD_ITEM_ID),
        WhileAlive<LevelWindow>([itemId](LevelWindow& self) {
            self.isWatchAd = false;
            self.HideRewardOffer();
            self.SendItemInLevel(itemId);
        }),
        WhileAlive<LevelWindow>([](LevelWindow& self) { self.isWatchAd = false; }));
}

// Reports the won item to analytics and has the level use it for free. An id without a row is
// logged and goes no further.
void LevelWindow::SendItemInLevel(int itemId)
{
    const GameDataModule::ItemData* row = ItemDataManager::GetItemData(itemId);
    if (!row) {
        LogManager::LogError("LevelWindow: the offered item " + std::to_string(itemId) + " has no row");
        return;
    }
    const auto& level = MatchCore::CoreManager::Instance();
    MatchCore::Statistics::StatisticsManager::Instance().GetRandomItemInLevel(
        level.CurrentLevelData() ? level.CurrentLevelData()->LevelID : 0, level.CurrentLevelID(),
        MatchCore::EnumName(static_cast<MatchCore::ItemEffectType>(row->boostType)),
        PersistantData::userId());
    if (ILevelFlow* flow = ServiceSlot<ILevelFlow>::Get())
        flow->UseFreeItem(row->boostType);
}

void LevelWindow::OnSpeedButton()
{
    auto& level = MatchCore::CoreManager::Instance();
    // Toggles between two values: any speed above 0 goes to 0, otherwise it becomes 0.5.
    level.SetGameSpeed(level.GameSpeed() > 0.f ? 0.f : kSpeedUp);
}

} // namespace HotfixModule
