/*
 * Runs tutorial guides that lead the player to one button in a window or on the main screen. Hooks
 * for a window opening or for the return to the map test the guide's conditions and call
 * StartGuide, which looks the button up and either points at it or ends through EndUnreachable.
 * BeforeGuideFinish then takes down what was put up. Guides on the prepare pop-up carry a flag or
 * a stored target from hook to start, while the others find their button at the start itself. Two
 * free-gift guides also keep a PlayerPrefs key so that their hooks start them once.
 */
#include "map/guide/WindowGuides.hpp"

#include "backend/ActivityManager.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/MainWindow.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "ui/ItemInGameIcon.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/StarGift.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <algorithm>
#include <any>

namespace HotfixModule {
namespace {

LevelPrepareWindow* PrepareWindow()
{
    // The static_cast checks nothing at run time, so this enum value must stay tied to a
    // LevelPrepareWindow. A null result stays null.
    return static_cast<LevelPrepareWindow*>(UIManager::GetEnforceWindow(EnforceWindows::LevelPrepareWindow));
}

bool IsPrepareWindow(UIWindow* window)
{
    return window && window == static_cast<UIWindow*>(PrepareWindow());
}

// Does nothing for a null window or a missing node, so callers may pass whatever the window lookup
// returned.
void SetShown(UIWindow* window, const char* node, bool isShow)
{
    Engine::Transform* root = window ? window->transform() : nullptr;
    if (Engine::Transform* part = root ? TransformExt::FindTransform(*root, node) : nullptr)
        part->gameObject().SetActive(isShow);
}

MainWindow* MainScreen()
{
    // The dynamic_cast gives null both when there is no window and when it is of another type, so
    // callers test for null.
    return dynamic_cast<MainWindow*>(UIManager::GetUIWindow(UIWindows::MainWindow));
}

bool Shows(ActivityType type)
{
    MainWindow* main = MainScreen();
    if (!main)
        return false;
    const auto& shown = main->AllShowActivityTypeList();
    return std::find(shown.begin(), shown.end(), type) != shown.end();
}

Engine::Transform* TransformOf(UIButton* button)
{
    return button ? &button->transform() : nullptr;
}

// Resolves the stored reference at each use and gives null when it yields no object, so a guide
// has to test the result before pointing.
Engine::Transform* Target(const Engine::ObjectRef& ref)
{
    Engine::GameObject* object = ref.Get();
    return object ? &object->transform() : nullptr;
}

// The button of the prepare pop-up's booster slot `index`, or null.
Engine::Transform* PrepareSlot(LevelPrepareWindow* window, int index)
{
    // The size is cast to int to keep the comparison signed. With three slots, 0 to 2 pass, while
    // -1 and 3 give null.
    if (!window || index < 0 || index >= static_cast<int>(window->ItemList().size()))
        return nullptr;
    return TransformOf(window->ItemList()[index]->Button());
}

} // namespace

// --- 201

void UseItemByAdsBeforeBattleGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    // Falls back to -1 when params1 yields no level.
    _targetLevelId = Level(data.params1, false).value_or(-1);
}

void UseItemByAdsBeforeBattleGuide::OnOpenUIWindow(UIWindow* window)
{
    // OnOpenUIWindowFinish reads this flag instead of its own argument, so this hook has to run
    // first for the same window.
    _hasPrepareWindow = IsPrepareWindow(window);
    // The pop-up still holds the level of its previous showing here.
    if (_hasPrepareWindow && PrepareWindow()->CurrentLevelId() == _targetLevelId)
        SetShown(window, "_ADbg", false);
}

void UseItemByAdsBeforeBattleGuide::OnOpenUIWindowFinish(UIWindow* /*window*/)
{
    LevelPrepareWindow* prepare = _hasPrepareWindow ? PrepareWindow() : nullptr;
    // The level is compared again because the opening hook could only see that of the previous
    // showing.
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
    // activeInHierarchy also rejects a button that is itself active under a hidden parent.
    if (!ads || !prepare || !ads->gameObject().activeInHierarchy()) {
        EndUnreachable("the prepare pop-up shows no watch-ad button");
        return;
    }
    LevelMaskManager& mask = LevelMaskManager::Instance();
    // The press asks for the ad as the player's own tap would; its reward grants the booster.
    mask.ShowGuideButtonAdpteBtnSize(*ads, [this] {
        // Fetched before CompleteGuide, so the press that follows works from a local pointer and
        // not from the guide's field.
        Engine::Transform* button = Target(_adsButton);
        CompleteGuide();
        if (button)
            PressFor(*button);
    });
    mask.ShowLightCircle(*ads);
    // This hand is a node of the pop-up, not the overlay's own, so BeforeGuideFinish has to hide
    // it separately.
    SetShown(prepare, "_clickAdsHand", true);
}

void UseItemByAdsBeforeBattleGuide::BeforeGuideFinish()
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideGuideButton();
    mask.HideLightCircle();
    LevelPrepareWindow* prepare = PrepareWindow();
    SetShown(prepare, "_clickAdsHand", false);
    // Undoes the hiding done in OnOpenUIWindow, whatever level the pop-up now holds.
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
    // The negative test comes first so that the -1 fallback for a missing level can't match a
    // window that also reports -1.
    if (level < 0 || level != PrepareWindow()->CurrentLevelId() || index < 0)
        return;
    Engine::Transform* slot = PrepareSlot(PrepareWindow(), index);
    if (!slot)
        return;
    _targetBtn = &slot->gameObject();
    StartGuide();
}

void ClickNormalItemBeforeItemGuide::StartGuide()
{
    BaseGuide::StartGuide();
    // Tested again because the flag follows the latest window passed to the hook, and the stored
    // slot may no longer resolve.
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
    // The showing test comes before PrepareWindow() is dereferenced; a closed pop-up takes the
    // null branch and ends the guide.
    Engine::Transform* start = UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow)
        ? TransformOf(PrepareWindow()->StartGameButton())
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

void MainScreenButtonGuide::StartOn(Engine::Transform* (*button)())
{
    // Keeps the lookup, not its result, so StartGuide finds the button as it stands then. Being a
    // plain function pointer, it accepts only lambdas without captures, which is why each one
    // calls MainScreen() itself.
    _button = button;
    StartGuide();
}

void MainScreenButtonGuide::StartGuide()
{
    BaseGuide::StartGuide();
    Engine::Transform* target = _button ? _button() : nullptr;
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
    // Needs both the wheel among the activities the main screen lists and a PrizewheelTimes of
    // zero.
    if (Shows(ActivityType::PrizeWheel) && ActivityManager::Instance().PrizewheelTimes == 0)
        StartOn([] { return MainScreen() ? TransformOf(MainScreen()->WheelBtn()) : nullptr; });
}

void ClickFreeGiftIconGuide::OnReturnMapAndCanOperation()
{
    if (Shows(ActivityType::FreeGift)
        && !Engine::PlayerPrefs::Instance().HasKey(IS_LOOKED_Click_FREE_GIFT_ICON_GUIDE))
        StartOn([] { return MainScreen() ? TransformOf(MainScreen()->FreeBtn()) : nullptr; });
}

void ClickFreeGiftIconGuide::StartGuide()
{
    // Written before the button is looked up, so even a start that ends as unreachable keeps the
    // hook from starting this guide again. Only the key's presence is tested, not its value.
    Engine::PlayerPrefs::Instance().SetInt(IS_LOOKED_Click_FREE_GIFT_ICON_GUIDE, 1);
    MainScreenButtonGuide::StartGuide();
}

void UseStarGiftGuide::OnReturnMapAndCanOperation()
{
    if (MainScreen() && StarGift::IsFirstGift() && StarGift::IsCanReceiveGift())
        StartOn([] { return MainScreen() ? TransformOf(MainScreen()->StarGiftBtn()) : nullptr; });
}

// --- 502, 602

void PopUpButtonGuide::StartGuide()
{
    BaseGuide::StartGuide();
    // ShownTarget comes from the derived guide and returns null while its pop-up is closed, so a
    // start from elsewhere ends cleanly instead of pointing at nothing.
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
    // The hook matches the window by name while ShownTarget asks by enum value, so the two must
    // keep meaning the same window.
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
    // Looks the target up a second time; without the pop-up it ends through EndUnreachable with
    // the key still unwritten.
    PopUpButtonGuide::StartGuide();
}

} // namespace HotfixModule
