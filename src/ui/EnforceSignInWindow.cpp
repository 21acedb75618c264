/*
 * Runs one sign-in claim at a time from button to reward. Show copies the sign-in state from
 * ActivityManager, draws the days and starts listening; either button leads to Claim, which sends
 * the request and starts a time limit. OnSignInAck then moves the window on to the next day and
 * opens the reward pop-up, whose closing closes this window. A refusal or a timeout ends in GiveUp
 * instead. Both ways out broadcast OnCloseSignInWindow, so whoever waits for it can go on.
 */
#include "ui/EnforceSignInWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/ActivityManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/SignInGiftDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/WindowCalls.hpp"

namespace HotfixModule {

namespace {

constexpr const char* kIconPrefix = "MatchCoreAtlas_Core-ItemIcon_";

using WindowCalls::ComponentUnder;
using WindowCalls::ObjectUnder;

void ShowReward(
    Engine::UI::Image* icon, Engine::UI::Text* num, const std::string& iconName, const std::string& amount)
{
    if (icon)
        icon->SetSprite(AtlasManager::LoadSprite(kIconPrefix + iconName));
    // An amount of "0" shows no number. RefreshRewards passes "0" when a row has an icon but no
    // matching amount.
    if (num)
        num->SetText(amount == "0" ? std::string() : amount);
}

using WindowCalls::Broadcast;

} // namespace

void EnforceSignInWindow::GetChild()
{
    EnforceWindow::GetChild();
    for (int day = 1; day <= MAX_DAYS; ++day) {
        Engine::GameObject* node = FindChildObject("SignInNode" + std::to_string(day));
        Engine::Transform* root = node ? &node->transform() : nullptr;
        // Days count from 1 in the scene names and from 0 in the array.
        Node& slot = _nodes[day - 1];
        slot.past = ObjectUnder(root, "PastBG");
        slot.now = ObjectUnder(root, "NowBG");
        slot.future = ObjectUnder(root, "FutureBG");
        // The last day has a group of item slots in place of the single icon and number, so its
        // node's own icon and num stay unbound.
        if (day < MAX_DAYS) {
            slot.icon = ComponentUnder<Engine::UI::Image>(root, "ItemIcon");
            slot.num = ComponentUnder<Engine::UI::Text>(root, "NumText");
            continue;
        }
        Engine::GameObject* group = ObjectUnder(root, "Day7ItemGroup");
        for (int j = 1; j <= kDay7Slots; ++j) {
            Engine::GameObject* item
                = ObjectUnder(group ? &group->transform() : nullptr, "Day7Item" + std::to_string(j));
            Engine::Transform* itemRoot = item ? &item->transform() : nullptr;
            _day7Slots[j - 1] = { item, ComponentUnder<Engine::UI::Image>(itemRoot, "ItemIcon1"),
                ComponentUnder<Engine::UI::Text>(itemRoot, "NumText1") };
        }
    }
    AddButtonListener(FindChild<UIButton>("_SignInBtn"), [this] { SignInBtnOnClick(); });
    AddButtonListener(FindChild<UIButton>("_WatchAdBtn"), [this] { WatchAdBtnOnClick(); });
    _closeBtn = FindChild<UIButton>("_CloseButton");
    AddButtonListener(_closeBtn.Get(), [this] { CloseSelfWindow(); });
    if (UIButton* close = _closeBtn.Get())
        close->gameObject().SetActive(false);
}

void EnforceSignInWindow::Show(std::any data)
{
    EnforceWindow::Show(std::move(data));
    const ActivityManager& activities = ActivityManager::Instance();
    signInTimes = activities.SigninGiftTimes;
    canSignin = activities.CanSignin;
    // Clears the claim state of an earlier showing, since both buttons refuse to act while a claim
    // is waiting.
    _claim.Forget();
    RefreshNodes();
    RefreshRewards();
    // Both listeners run only from Show to Hide, so a reply or a closed reward pop-up does not
    // reach a hidden window.
    _signInAck.Listen("ActivitySignInEventAck", [this](const std::any& message) { OnSignInAck(message); });
    _rewardClosed.Listen(Native::GameEvent::OnCloseShowRewardWindow, [this](const std::any&) {
        DoSomethingAfterCloseWindow([] { Broadcast(Native::GameEvent::OnCloseSignInWindow); });
    });
}

void EnforceSignInWindow::Hide()
{
    EnforceWindow::Hide();
    _signInAck.Stop();
    _rewardClosed.Stop();
}

void EnforceSignInWindow::RefreshNodes()
{
    // May be null when no row fits; the two claim buttons then do nothing. OnSignInAck raises
    // signInTimes before it calls this method, so the pointer moves to the next gift.
    currentGiftData = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::SignInGiftDataSet>()
                          .GetSignInGiftDataBySignInTimes(signInTimes);
    // Index of today within the cycle, from 0 to 6. With 9 sign-ins it is 2: days 1 and 2 are
    // past, day 3 is today. With 7 it is 0 and a new cycle begins. Adding MAX_DAYS keeps a
    // negative count in range, as C++ gives -1 % 7 = -1, which becomes 6.
    const int today = ((signInTimes % MAX_DAYS) + MAX_DAYS) % MAX_DAYS;
    const std::string pattern = Engine::UI::Localization::Instance().GetText("EnforceSignInWindow_Day");
    for (int day = 1; day <= MAX_DAYS; ++day) {
        Node& node = _nodes[day - 1];
        // All three looks go off first, because the node may still show its state from an earlier
        // refresh.
        for (Engine::ObjectRef* look : { &node.past, &node.now, &node.future })
            if (Engine::GameObject* object = look->Get())
                object->SetActive(false);
        Engine::GameObject* shown = (day - 1 < today ? node.past
                : day - 1 == today                   ? node.now
                                                     : node.future)
                                        .Get();
        if (!shown)
            continue;
        shown->SetActive(true);
        if (auto* text = ComponentUnder<Engine::UI::Text>(&shown->transform(), "DateText"))
            text->SetText(Engine::UI::Localization::Format(pattern, std::to_string(day)));
    }
}

void EnforceSignInWindow::RefreshRewards()
{
    const auto& rows = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::SignInGiftDataSet>()
                           .SignInGiftDataList;
    for (std::size_t i = 0; i < rows.size() && i < MAX_DAYS; ++i) {
        const auto& row = rows[i];
        // Every row but the last fills a single-reward node; the last one in the list fills the
        // day-seven slots. With seven rows that is i = 6.
        if (i + 1 < rows.size()) {
            if (!row.iconList.empty())
                ShowReward(_nodes[i].icon.Get(), _nodes[i].num.Get(), row.iconList.front(),
                    row.numList.empty() ? std::string("0") : row.numList.front());
            continue;
        }
        for (int j = 0; j < kDay7Slots; ++j) {
            Day7Slot& slot = _day7Slots[j];
            // The icon list decides how many slots show: two icons leave slots 0 and 1 active and
            // hide 2 and 3. Icons beyond kDay7Slots are not shown.
            const bool used = j < static_cast<int>(row.iconList.size());
            if (Engine::GameObject* root = slot.root.Get())
                root->SetActive(used);
            if (used)
                ShowReward(slot.icon.Get(), slot.num.Get(), row.iconList[j],
                    j < static_cast<int>(row.numList.size()) ? row.numList[j] : std::string("0"));
        }
    }
}

void EnforceSignInWindow::SignInBtnOnClick()
{
    // Refuses a second press while the first claim is still waiting for its answer.
    if (!canSignin || _claim.IsWaiting() || !currentGiftData)
        return;
    Claim(currentGiftData->packageId, false);
}

void EnforceSignInWindow::WatchAdBtnOnClick()
{
    if (!canSignin || _claim.IsWaiting() || !currentGiftData)
        return;
    // The id is taken at the press and carried into the callback, so the claim after the ad is for
    // the gift that was on offer then.
    const int package = currentGiftData->doublePackageId;
    AdsManager::Instance().ShowRewardedAd(
        AdsManager::GetAdsData(AdsManager::SIGNIN_ADS_ID), [this, package] { Claim(package, true); }, {});
}

void EnforceSignInWindow::Claim(int packageId, bool doubled)
{
    currentPackageID = packageId;
    isDoubleAd = doubled;
    // Marked as waiting before the request goes out, so that a reply finds the claim open however
    // soon it comes.
    _claim.Send();
    const unsigned claim = ++_claimCount;
    ActivityManager::Instance().SignIn(packageId);
    AfterSeconds(kClaimReplyWait, [claim](UIWindow& window) {
        auto& self = static_cast<EnforceSignInWindow&>(window);
        // The number ties the timer to its own claim. If claim 1 is over and claim 2 is waiting
        // when the first timer ends, 1 differs from 2 and claim 2 keeps its full time.
        if (self._claim.IsWaiting() && self._claimCount == claim)
            self.GiveUp("SignInNoReply");
    });
}

void EnforceSignInWindow::OnSignInAck(const std::any& message)
{
    bool granted = false;
    // False means the message does not settle a waiting claim, so nothing changes; granted counts
    // only after true.
    if (!_claim.TakeReply(message, granted))
        return;
    if (!granted) {
        GiveUp("SignInFailed");
        return;
    }
    ActivityManager::Instance().SignInAck();
    // The local state moves on before RefreshNodes, which draws from signInTimes. currentPackageID
    // is left alone there, so the reward pop-up gets the package just claimed and not the next
    // day's.
    canSignin = false;
    ++signInTimes;
    MatchCore::Statistics::StatisticsManager::Instance().SignInActivity(currentPackageID, isDoubleAd);
    RefreshNodes();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, currentPackageID);
}

void EnforceSignInWindow::GiveUp(const char* messageKey)
{
    // Ends the wait first, so the timer of this claim finds nothing waiting.
    _claim.Drop();
    // The main screen asks again only after the server's next activity answer.
    ActivityManager::Instance().CanSignin = false;
    canSignin = false;
    UIManager::ShowToast(std::string(messageKey));
    // The same message as after a normal claim, so a failure does not hold up its listeners.
    DoSomethingAfterCloseWindow([] { Broadcast(Native::GameEvent::OnCloseSignInWindow); });
}

} // namespace HotfixModule
