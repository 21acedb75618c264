/*
 * Fills and runs the column of activity buttons on the main screen, together with the settings
 * button. The slots and buttons are looked up once, and each show then walks the activity list to
 * rebind clicks, order the slots and decide which are visible. The shown kinds go into a list that
 * other code reads through a getter. The star gift's display is handed to StarGift, which needs
 * its widgets before the first refresh, so the lookup has to run before a show. While the screen
 * is up, a server answer refreshes the star gift; hiding ends that.
 */
#include "map/MainWindow.hpp"

#include "backend/PersistantData.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/StarGift.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/WindowCalls.hpp"

#include <charconv>

namespace HotfixModule {

namespace {

using WindowCalls::ComponentUnder;
using WindowCalls::ObjectUnder;

// Replaces the button's clicks with `call`.
void Rebind(UIButton* button, std::function<void()> call)
{
    // A template without this button leaves the reference null, and the activity then has nothing
    // to bind.
    if (!button)
        return;
    // The refresh runs on every show, so without this removal the calls would pile up and one tap
    // would open the same window several times.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(call));
}

} // namespace

void MainWindow::GetActivityChild()
{
    configBtn = FindChild<UIButton>("_ConfigButton");
    AddButtonListener(configBtn.Get(), [this] { OnConfigButton(); });
    Engine::GameObject* left = FindChildObject("ActivityLeft");
    _activityLayoutGroup = left ? left->GetComponent<Engine::UI::VerticalLayoutGroup>() : nullptr;
    wheelTF = ObjectUnder(left, "ButtonWheelP");
    wheelBtn = ComponentUnder<UIButton>(wheelTF.Get(), "ButtonWheel");
    freeTF = ObjectUnder(left, "ButtonFreeGiftP");
    freeBtn = ComponentUnder<UIButton>(freeTF.Get(), "ButtonFreeGift");
    starGiftTF = ObjectUnder(left, "ButtonStarGiftP");
    starGiftBtn = ComponentUnder<UIButton>(starGiftTF.Get(), "ButtonStarGift");
    Engine::GameObject* star = starGiftTF.Get();
    StarGift::Init(ComponentUnder<Engine::UI::Text>(star, "_Text"),
        ComponentUnder<Engine::UI::Image>(star, "_Bar"), ComponentUnder<Engine::UI::Image>(star, "_ItemIcon"),
        ObjectUnder(star, "IconNew"), FindChildObject("guangxian"));
}

// Draws the column at once from the activities already held, then asks the server for newer
// counters. The listener is set before the request goes out, so the answer cannot arrive unheard.
void MainWindow::ShowActivities()
{
    RefreshActivityBtnState();
    // The counters the server sends back move the star gift on.
    _activityDataAck.Listen("GetActivityDataAck", [](const std::any&) { StarGift::UpdateUI(); });
    ActivityManager::Instance().SendGetActivityDataEvent();
}

void MainWindow::HideActivities()
{
    _activityDataAck.Stop();
}

void MainWindow::RefreshActivityBtnState()
{
    _allShowActivityTypeList.clear();
    const int level = PersistantData::CurrentLevel();
    int position = 0;
    for (const ActivityElement& element : ActivityManager::Instance().GetAllAtivities()) {
        Engine::GameObject* slot = nullptr;
        switch (element.ActivityType) {
        case ActivityType::StartGift:
            slot = starGiftTF.Get();
            StarGift::UpdateUI();
            Rebind(starGiftBtn.Get(), [] { StarGift::TryGetStarGift(); });
            break;
        case ActivityType::FreeGift:
            slot = freeTF.Get();
            Rebind(freeBtn.Get(),
                [] { UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {}); });
            break;
        case ActivityType::PrizeWheel: {
            slot = wheelTF.Get();
            // A text that is no number leaves this at 0, and the button is still bound, opening
            // the wheel with group 0.
            int group = 0;
            const std::string& arg = element.ActivityArg;
            if (std::from_chars(arg.data(), arg.data() + arg.size(), group).ec != std::errc())
                LogManager::LogError("MainWindow: the prize wheel's group \"" + arg + "\" is not a number");
            Rebind(wheelBtn.Get(),
                [group] { UIManager::ShowEnforceWindow(EnforceWindows::EnforceWheelWindow, group); });
            break;
        }
        default:
            break;
        }
        // The place is counted before the slot check, so a kind without a slot still uses one up:
        // for free gift, an unknown kind and prize wheel, the wheel asks for index 2, not 1.
        const int index = position++;
        if (!slot)
            continue;
        // The unlock level itself counts: with UnlockLevel 5 the button shows at level 5 and stays
        // hidden at 4.
        const bool shown = element.IsOpen && level >= element.UnlockLevel;
        slot->transform().SetSiblingIndex(index);
        slot->SetActive(shown);
        if (shown)
            _allShowActivityTypeList.push_back(element.ActivityType);
    }
    // Laid out last, once the order and visibility of the slots are final.
    if (Engine::UI::VerticalLayoutGroup* layout = _activityLayoutGroup.Get())
        layout->LayoutNow();
}

void MainWindow::OnConfigButton()
{
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSettingWindow, {});
}

UIButton* MainWindow::WheelBtn() const
{
    return wheelBtn.Get();
}

UIButton* MainWindow::FreeBtn() const
{
    return freeBtn.Get();
}

UIButton* MainWindow::StarGiftBtn() const
{
    return starGiftBtn.Get();
}

} // namespace HotfixModule
