#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/ServerClaim.hpp"

#include <string>

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

class UIButton;

// The free-coins pop-up (EnforceWindows::EnforceBuyCoinByWatchAdsWindow): a daily-limited number
// of coin gifts ("getCoinByWatchAdsLimited", enforced by the server), each for one rewarded ad.
// The coins fly to the bar only once the server granted the gift. Main thread only.
class EnforceBuyCoinByWatchAdsWindow final : public EnforceWindow {
public:
    static constexpr const char* kCoinIcon = "UIPrefabs/CoinIcon";

    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;
    void CloseSelfWindow() override;
    void WatchAdsBtnOnClick();
    UIButton* WatchAdsBtn() const { return watchAdsBtn.Get(); }

    int RemainingCount() const { return remainingCount; }
    int CurrentPackageID() const { return currentPackageID; }

protected:
    void GetChild() override;

private:
    void ChooseGift();
    void UpdateLimitText();
    void ShowBeforeAd();
    void ShowAfterAd();
    void OnFreeGiftAck(const std::any& message);

    Engine::ComponentRef<UIButton> watchAdsBtn, closeBtn, receiveButton;
    Engine::ComponentRef<Engine::UI::Text> watchTimesText, coinCount;
    Engine::ObjectRef unopenGiftIcon, openGiftIcon, groupCoin, coinIcon;
    int getCoinByWatchAdsLimited = 0;
    int remainingCount = 0;
    int currentPackageID = 0;
    int currentGetCoin = 0;
    ServerClaim _claim;
    std::string freeGiftLimitDesc;
    BusListener _ack;
};

} // namespace HotfixModule
