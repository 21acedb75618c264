#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"

#include <cstdint>
#include <string>

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

class UIButton;

// The lives pop-up (EnforceWindows::EnforceBuyEnergyWindow): the lives or the unlimited-lives
// badge with a countdown; short of lives the player refills them for "fillUpEnergyCost" coins or
// gets one for a rewarded ad, full the start button opens the current level. The lives come only
// after the server took the coins or granted the ad's life. Main thread only.
class EnforceBuyEnergyWindow final : public EnforceWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;
    void CloseSelfWindow() override;
    void PayBtnOnClick();
    void WatchAdsBtnOnClick();
    void StartBtnOnClick();

    // "hh:mm:ss" of a span in milliseconds, hours counted in full (26 hours read 26).
    static std::string CountdownText(std::int64_t milliseconds);

protected:
    void GetChild() override;

private:
    void Refresh();
    void UpdateButtons();
    void UpdateTips(bool unlimited, bool shortOfLives);
    void OnCostAck(const std::any& message);
    void OnAddAck();

    Engine::ComponentRef<UIButton> closeBtn, watchAdsBtn, payCoinBtn, starButton;
    Engine::ComponentRef<Engine::UI::Text> watchAdsBtnText, costText, bottomTipText, topTipText,
        curLifeCountText, curLifeCDText;
    Engine::ObjectRef unlimitedImgObj;
    std::string fullLifeTip, nextLifeRecoverTime, unlimitedLifeTip1, unlimitedLifeTip2;
    bool _watchAds = false;
    int _livesAsked = 0;
    bool _waitingForLives = false;
    BusListener _coinChanged, _lifeTime, _lifeCount, _costAck, _addAck;
};

} // namespace HotfixModule
