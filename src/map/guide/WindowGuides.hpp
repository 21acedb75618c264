#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "map/guide/BaseGuide.hpp"

#include <functional>

// The guides that point at a window's button: the level prepare pop-up's (201, 301, 302), the
// main screen's activity buttons (501, 601, 701) and the activity pop-ups' (502, 602). Each shows
// the circle, the tapping hand and a guide button over its target; the press presses the target
// for the player and completes. Targets are found by their template node names.
namespace HotfixModule {

// 201: the prepare pop-up's watch-ad button for level params1; its booster comes only through
// the ad the button asks for.
class UseItemByAdsBeforeBattleGuide final : public BaseGuide {
public:
    void Init(const GameDataModule::GuideData& data) override;
    void OnOpenUIWindow(UIWindow* window) override;
    void OnOpenUIWindowFinish(UIWindow* window) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;

private:
    Engine::ObjectRef _adsButton;
    int _targetLevelId = -1;
    bool _hasPrepareWindow = false; // the hook saw the prepare pop-up
};

// 301: the prepare pop-up's booster slot params2 for level params1.
class ClickNormalItemBeforeItemGuide final : public BaseGuide {
public:
    void OnOpenUIWindowFinish(UIWindow* window) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;

private:
    bool _hasPrepareWindow = false; // the hook saw the prepare pop-up
    Engine::ObjectRef _targetBtn;
};

// 302: the prepare pop-up's start button for level params1.
class EnterLevelGuideInPreBattleWindowGuide final : public BaseGuide {
public:
    void OnOpenUIWindowFinish(UIWindow* window) override;
    // Points at the start button of the prepare pop-up that shows (also when another guide
    // chains into this one); without one it ends with a logged line.
    void StartGuide() override;
    void BeforeGuideFinish() override;
};

// 501, 601, 701: an activity button of the main screen, once it is back and ready.
class MainScreenButtonGuide : public BaseGuide {
public:
    void StartGuide() override;
    void BeforeGuideFinish() override;

protected:
    // Starts on the main screen's button that `button` finds (null when it has none).
    void StartOn(Engine::Transform* (*button)());

private:
    Engine::Transform* (*_button)() = nullptr;
};

// 501: the prize wheel, while no free spin has been used.
class ClickLuckyWheelGuide final : public MainScreenButtonGuide {
public:
    void OnReturnMapAndCanOperation() override;
};

// 601: the free coins, once per device.
class ClickFreeGiftIconGuide final : public MainScreenButtonGuide {
public:
    static constexpr const char* IS_LOOKED_Click_FREE_GIFT_ICON_GUIDE = "IsLookedClickFreeGiftIconGuide";
    void OnReturnMapAndCanOperation() override;
    void StartGuide() override;
};

// 701: the first star gift, once the stars reach it.
class UseStarGiftGuide final : public MainScreenButtonGuide {
public:
    void OnReturnMapAndCanOperation() override;
};

// 502 and 602: a button of an activity pop-up once its show animation ended.
class PopUpButtonGuide : public BaseGuide {
public:
    void StartGuide() override;
    void BeforeGuideFinish() override;

protected:
    // The target on the pop-up while it shows, else null.
    virtual Engine::Transform* ShownTarget() const = 0;
};

// 502: the prize wheel's spin button.
class UseLuckyWheelGuide final : public PopUpButtonGuide {
public:
    void OnOpenUIWindowFinish(UIWindow* window) override;

protected:
    Engine::Transform* ShownTarget() const override;
};

// 602: the free-coins pop-up's watch-ad button, once per device.
class UseFreeGiftGuide final : public PopUpButtonGuide {
public:
    static constexpr const char* IS_Show_USE_FREE_GIFT_GUIDE = "IsShowUseFreeGiftGuide";
    void OnOpenUIWindowFinish(UIWindow* window) override;
    void StartGuide() override;

protected:
    Engine::Transform* ShownTarget() const override;
};

} // namespace HotfixModule
