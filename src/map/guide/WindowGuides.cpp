#include "map/guide/WindowGuides.hpp"

#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <any>

namespace HotfixModule {
namespace {

LevelPrepareWindow* PrepareWindow()
{
    return static_cast<LevelPrepareWindow*>(UIManager::GetEnforceWindow(EnforceWindows::LevelPrepareWindow));
}

bool IsPrepareWindow(UIWindow* window)
{
    return window && window == static_cast<UIWindow*>(PrepareWindow());
}

void SetShown(UIWindow* window, const char* node, bool isShow)
{
    Engine::Transform* root = window ? window->transform() : nullptr;
    if (Engine::Transform* part = root ? TransformExt::FindTransform(*root, node) : nullptr)
        part->gameObject().SetActive(isShow);
}

// An activity's answer through the bridge; `fallback` while the activities are not there.
template <class T> T AskActivities(const char* type, const char* method, T fallback)
{
    if (!HotfixAdapter::HasHotfixFunc(type, method))
        return fallback;
    const std::any answer = HotfixAdapter::CallHotfixFunc(type, method);
    const T* value = std::any_cast<T>(&answer);
    return value ? *value : fallback;
}

Engine::Transform* Target(const Engine::ObjectRef& ref)
{
    Engine::GameObject* object = ref.Get();
    return object ? &object->transform() : nullptr;
}

// The button of the prepare pop-up's booster slot `index`, or null.
Engine::Transform* PrepareSlot(UIWindow* window, int index)
{
    Engine::Transform* root = window ? window->transform() : nullptr;
    Engine::Transform* list = root ? TransformExt::FindTransform(*root, "_ItemList") : nullptr;
    if (!list || index < 0)
        return nullptr;
    std::vector<Engine::Transform*> slots;
    for (Engine::Transform* slot : TransformExt::GetChildren(*list))
        if (slot->gameObject().activeInHierarchy())
            slots.push_back(slot);
    if (index >= static_cast<int>(slots.size()))
        return nullptr;
    Engine::Transform* button = TransformExt::FindTransform(*slots[index], "Button");
    return button ? button : slots[index];
}

} // namespace

// --- 201

void UseItemByAdsBeforeBattleGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    _targetLevelId = Level(data.params1, false).value_or(-1);
}

void UseItemByAdsBeforeBattleGuide::OnOpenUIWindow(UIWindow* window)
{
    _hasPrepareWindow = IsPrepareWindow(window);
    // The pop-up still holds the level of its previous showing here.
    if (_hasPrepareWindow && PrepareWindow()->CurrentLevelId() == _targetLevelId)
        SetShown(window, "_ADbg", false);
}

void UseItemByAdsBeforeBattleGuide::OnOpenUIWindowFinish(UIWindow* /*window*/)
{
    LevelPrepareWindow* prepare = _hasPrepareWindow ? PrepareWindow() : nullptr;
    if (!prepare || prepare->CurrentLevelId() != _targetLevelId)
        return;
    Engine::Transform* ads = Node(prepare, "_WatchAdsButton");
    _adsButton = ads ? &ads->gameObject() : nullptr;
    StartGuide();
}

void UseItemByAdsBeforeBattleGuide::StartGuide()
{
    BaseGuide::StartGuide();
    Engine::Transform* ads = Target(_adsButton);
    LevelPrepareWindow* prepare = PrepareWindow();
    if (!ads || !prepare) {
        EndUnreachable("the prepare pop-up has no watch-ad button");
        return;
    }
    LevelMaskManager& mask = LevelMaskManager::Instance();
    // The press asks for the ad as the player's own tap would; its reward grants the booster.
    mask.ShowGuideButtonAdpteBtnSize(*ads, [this] {
        Engine::Transform* button = Target(_adsButton);
        CompleteGuide();
        if (button)
            PressFor(*button);
    });
    mask.ShowLightCircle(*ads);
    SetShown(prepare, "_clickAdsHand", true);
}

void UseItemByAdsBeforeBattleGuide::BeforeGuideFinish()
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideGuideButton();
    mask.HideLightCircle();
    LevelPrepareWindow* prepare = PrepareWindow();
    SetShown(prepare, "_clickAdsHand", false);
    SetShown(prepare, "_ADbg", true);
}

// --- 301

void ClickNormalItemBeforeItemGuide::OnOpenUIWindowFinish(UIWindow* window)
{
    _hasPrepareWindow = IsPrepareWindow(window);
    if (!_hasPrepareWindow)
        return;
    const int level = Level(guideData.params1, true).value_or(-1);
    const int index = Level(guideData.params2, true).value_or(-1);
    if (level < 0 || level != PrepareWindow()->CurrentLevelId() || index < 0)
        return;
    Engine::Transform* slot = PrepareSlot(window, index);
    if (!slot)
        return;
    _targetBtn = &slot->gameObject();
    StartGuide();
}

void ClickNormalItemBeforeItemGuide::StartGuide()
{
    BaseGuide::StartGuide();
    if (Engine::Transform* target = _hasPrepareWindow ? Target(_targetBtn) : nullptr)
        PointAt(*target, false);
    else
        EndUnreachable("the prepare pop-up has no such booster slot");
}

void ClickNormalItemBeforeItemGuide::BeforeGuideFinish()
{
    HidePointer();
}

// --- 302

void EnterLevelGuideInPreBattleWindowGuide::OnOpenUIWindowFinish(UIWindow* window)
{
    if (!IsPrepareWindow(window) || guideData.params1.empty())
        return;
    const int level = Level(guideData.params1, true).value_or(-1);
    if (level >= 0 && level == PrepareWindow()->CurrentLevelId())
        StartGuide();
}

void EnterLevelGuideInPreBattleWindowGuide::StartGuide()
{
    BaseGuide::StartGuide();
    Engine::Transform* start = UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow)
        ? Node(PrepareWindow(), "_StartGameButton")
        : nullptr;
    if (!start) {
        EndUnreachable("no prepare pop-up with a start button is open");
        return;
    }
    PointAt(*start, false);
}

void EnterLevelGuideInPreBattleWindowGuide::BeforeGuideFinish()
{
    HidePointer();
}

// --- 501, 601, 701

UIWindow* MainScreenButtonGuide::MainScreenShowing(const char* slot)
{
    UIWindow* main = UIManager::GetUIWindow(UIWindows::MainWindow);
    Engine::Transform* part = Node(main, slot);
    return part && part->gameObject().activeInHierarchy() ? main : nullptr;
}

void MainScreenButtonGuide::StartOn(const char* button)
{
    _button = button;
    StartGuide();
}

void MainScreenButtonGuide::StartGuide()
{
    BaseGuide::StartGuide();
    Engine::Transform* target
        = _button ? Node(UIManager::GetUIWindow(UIWindows::MainWindow), _button) : nullptr;
    if (!target) {
        EndUnreachable("the main screen does not show its button");
        return;
    }
    PointAt(*target, true);
}

void MainScreenButtonGuide::BeforeGuideFinish()
{
    HidePointer();
}

void ClickLuckyWheelGuide::OnReturnMapAndCanOperation()
{
    if (MainScreenShowing("ButtonWheelP")
        && AskActivities<int>("HotfixModule.ActivityManager", "PrizewheelTimes", 0) == 0)
        StartOn("ButtonWheel");
}

void ClickFreeGiftIconGuide::OnReturnMapAndCanOperation()
{
    if (MainScreenShowing("ButtonFreeGiftP")
        && !Engine::PlayerPrefs::Instance().HasKey(IS_LOOKED_Click_FREE_GIFT_ICON_GUIDE))
        StartOn("ButtonFreeGift");
}

void ClickFreeGiftIconGuide::StartGuide()
{
    Engine::PlayerPrefs::Instance().SetInt(IS_LOOKED_Click_FREE_GIFT_ICON_GUIDE, 1);
    MainScreenButtonGuide::StartGuide();
}

void UseStarGiftGuide::OnReturnMapAndCanOperation()
{
    if (MainScreenShowing("ButtonStarGiftP")
        && AskActivities<bool>("HotfixModule.StarGift", "IsFirstGift", false)
        && AskActivities<bool>("HotfixModule.StarGift", "IsCanReceiveGift", false))
        StartOn("ButtonStarGift");
}

// --- 502, 602

void PopUpButtonGuide::StartGuide()
{
    BaseGuide::StartGuide();
    if (Engine::Transform* target = ShownTarget())
        PointAt(*target, true);
    else
        EndUnreachable("its pop-up is not open");
}

void PopUpButtonGuide::BeforeGuideFinish()
{
    HidePointer();
}

void UseLuckyWheelGuide::OnOpenUIWindowFinish(UIWindow* window)
{
    if (window && window->WindowName == "EnforceWheelWindow")
        StartGuide();
}

Engine::Transform* UseLuckyWheelGuide::ShownTarget() const
{
    return UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceWheelWindow)
        ? Node(UIManager::GetEnforceWindow(EnforceWindows::EnforceWheelWindow), "_SpinButton")
        : nullptr;
}

void UseFreeGiftGuide::OnOpenUIWindowFinish(UIWindow* window)
{
    if (window && window->WindowName == "EnforceBuyCoinByWatchAdsWindow"
        && !Engine::PlayerPrefs::Instance().HasKey(IS_Show_USE_FREE_GIFT_GUIDE))
        StartGuide();
}

Engine::Transform* UseFreeGiftGuide::ShownTarget() const
{
    return UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceBuyCoinByWatchAdsWindow)
        ? Node(UIManager::GetEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow), "_WatchAdsButton")
        : nullptr;
}

void UseFreeGiftGuide::StartGuide()
{
    // Written only when there is a button to press, so that a chained start without the pop-up
    // does not keep the guide from its own hook.
    if (ShownTarget())
        Engine::PlayerPrefs::Instance().SetInt(IS_Show_USE_FREE_GIFT_GUIDE, 1);
    PopUpButtonGuide::StartGuide();
}

} // namespace HotfixModule
