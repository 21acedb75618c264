#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/ServerClaim.hpp"

#include <array>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace GameDataModule {
struct SignInGiftData;
}

namespace HotfixModule {

class UIButton;

// The daily sign-in pop-up (EnforceWindows::EnforceSignInWindow): a seven-day cycle with the
// days claimed, today and the days to come; days 1 to 6 show one reward each, day 7 up to four.
// The player claims today's gift, or the doubled gift after a rewarded ad; the reward pop-up shows
// what the server granted, and when it closes this pop-up closes and sends
// "HideSignInWindowAck". It has no close button: a refused claim, or one whose reply never comes,
// closes it with a message instead of holding the player. Main thread only.
class EnforceSignInWindow final : public EnforceWindow {
public:
    static constexpr int MAX_DAYS = 7;
    static constexpr int kDay7Slots = 4;
    // Real seconds a claim waits for its reply before it counts as lost: past the client's
    // re-sends, so a slow reply still arrives first.
    static constexpr float kClaimReplyWait = 35.f;

    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;
    void SignInBtnOnClick();
    void WatchAdBtnOnClick();

    int SignInTimes() const { return signInTimes; }
    bool CanSignin() const { return canSignin; }

protected:
    // Binds the two claims and the close button, then hides the close button.
    void GetChild() override;

private:
    struct Node {
        Engine::ObjectRef past, now, future;
        Engine::ComponentRef<Engine::UI::Image> icon;
        Engine::ComponentRef<Engine::UI::Text> num;
    };
    struct Day7Slot {
        Engine::ObjectRef root;
        Engine::ComponentRef<Engine::UI::Image> icon;
        Engine::ComponentRef<Engine::UI::Text> num;
    };

    void RefreshNodes();
    void RefreshRewards();
    void Claim(int packageId, bool doubled);
    void OnSignInAck(const std::any& message);
    // Closes with `messageKey` as a toast; the main screen goes on with its checks.
    void GiveUp(const char* messageKey);

    std::array<Node, MAX_DAYS> _nodes;
    std::array<Day7Slot, kDay7Slots> _day7Slots;
    Engine::ComponentRef<UIButton> _closeBtn;
    int signInTimes = 0;
    bool canSignin = false;
    const GameDataModule::SignInGiftData* currentGiftData = nullptr;
    int currentPackageID = 0;
    bool isDoubleAd = false;
    // Counts the claims, so a reply-wait that ends after its reply does nothing.
    unsigned _claimCount = 0;
    ServerClaim _claim;
    BusListener _signInAck;
    BusListener _rewardClosed;
};

} // namespace HotfixModule
