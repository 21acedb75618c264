/*
 * Sells one set of an item for coins in two server steps. Show copies the item row and its set,
 * OnClickObtainBtn sends the spend, CostBaseResourceACK asks for the items once it is accepted,
 * and ItemAddEventACK closes the window. The loading mask goes up with the spend and comes down on
 * a refusal or on the item reply. Both itemData and itemSetData must be filled for a purchase to
 * start.
 */
#include "ui/EnforceBuyItemWindow.hpp"

#include "analytics/StatisticsManager.hpp"
#include "backend/CostBaseResourceEvent.hpp"
#include "backend/PersistantData.hpp"
#include "backend/ResourceEvents.hpp"
#include "board/data/ItemEffectType.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void EnforceBuyItemWindow::GetChild()
{
    EnforceWindow::GetChild();
    itemIcon = FindChild<Engine::UI::Image>("ItemIcon");
    countText = FindChild<Engine::UI::Text>("CountText");
    costText = FindChild<Engine::UI::Text>("CostText");
    title = FindChild<Engine::UI::Text>("_TitleText");
    descText = FindChild<Engine::UI::Text>("_DescText");
    AddButtonListener(FindChild<UIButton>("ObtainButton"), [this] { OnClickObtainBtn(); });
    AddButtonListener(FindChild<UIButton>("CloseButton"), [this] { CloseSelfAndPlayLevelWindowApeparAni(); });
    if (Engine::GameObject* mask = FindChildObject("_Mask"))
        AddButtonListener(mask->GetComponent<UIButton>(), [this] { CloseSelfAndPlayLevelWindowApeparAni(); });
}

void EnforceBuyItemWindow::Show(std::any data)
{
    // row points into data, so it must not be read after data is moved into EnforceWindow::Show
    // below. Anything but an item row stops here, before the base class shows the window or the
    // listeners start.
    const auto* row = std::any_cast<GameDataModule::ItemData>(&data);
    itemData.reset();
    itemSetData.reset();
    if (!row) {
        LogManager::LogError("EnforceBuyItemWindow: the data is not an item row");
        return;
    }
    itemData = *row;
    const auto* set = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ItemSetDataSet>()
                          .GetItemSetDataByID(row->itemSetId);
    // Without a set the window still opens, but count and price stay blank and the obtain button
    // does nothing.
    if (set)
        itemSetData = *set;
    else
        LogManager::LogError("EnforceBuyItemWindow: item " + std::to_string(row->id) + " has no item set "
            + std::to_string(row->itemSetId));
    auto& localization = Engine::UI::Localization::Instance();
    if (Engine::UI::Image* picture = itemIcon.Get())
        picture->SetSprite(AtlasManager::LoadSprite(row->icon));
    if (Engine::UI::Text* text = countText.Get())
        text->SetText(set ? "+" + std::to_string(set->count) : "");
    if (Engine::UI::Text* text = costText.Get())
        text->SetText(set ? std::to_string(set->cost) : "");
    if (Engine::UI::Text* text = title.Get())
        text->SetText(localization.GetText(row->uiName));
    if (Engine::UI::Text* text = descText.Get())
        text->SetText(localization.GetText(row->uiDesc));
    // Noted once at opening, because closing uses it to decide whether the HUD is told to appear
    // again.
    levelPrepareWindowIsShowing = UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow);
    _spending = false;
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, levelPrepareWindowIsShowing, true);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowDisappearAni);
    _costAck.Listen(
        CostBaseResourceEvent::CostBaseResource_ACK, [this](const std::any& p) { CostBaseResourceACK(p); });
    _itemAddAck.Listen(ItemAddEvent::ItemAddEvent_ACK, [this](const std::any&) { ItemAddEventACK(); });
}

void EnforceBuyItemWindow::Hide()
{
    EnforceWindow::Hide();
    _costAck.Stop();
    _itemAddAck.Stop();
}

void EnforceBuyItemWindow::OnClickObtainBtn()
{
    // _spending keeps a second tap from paying twice while the first reply is due.
    if (!itemData || !itemSetData || _spending)
        return;
    if (PersistantData::coin() < itemSetData->cost) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {});
        return;
    }
    AudioManager::Instance().PlayOneShot("BonusCreate");
    // Raised before the send, because CostBaseResourceACK ignores a reply while it is false.
    _spending = true;
    CostBaseResourceEvent::Send({ PersistantData::userId(), itemSetData->cost, 0, 0, 0 });
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
}

// _spending also keeps out spend replies that come when this window is waiting for none. It is
// cleared for either answer, so the player can try again after a refusal. A message that is not a
// bool counts as refused.
void EnforceBuyItemWindow::CostBaseResourceACK(const std::any& accepted)
{
    if (!_spending || !itemData || !itemSetData)
        return;
    _spending = false;
    const bool* ok = std::any_cast<bool>(&accepted);
    if (!ok || !*ok) {
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideLoadingMask);
        UIManager::ShowToast(std::string("SpendRefused"));
        return;
    }
    // Reported only once the spend is accepted. The reason joins the effect's name and the set's
    // count, so a set of 3 ends in _3.
    MatchCore::Statistics::StatisticsManager::Instance().CostCurrency({ CurrencyType::coin, itemSetData->cost,
        MatchCore::EnumName(static_cast<MatchCore::ItemEffectType>(itemData->boostType)) + "_"
            + std::to_string(itemSetData->count) });
    ItemAddEvent::Send({ PersistantData::userId(), { itemData->id }, { itemSetData->count } });
}

void EnforceBuyItemWindow::ItemAddEventACK()
{
    CloseSelfAndPlayLevelWindowApeparAni();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideLoadingMask);
}

// The close button, the mask and the item reply all close through here; CloseSelfWindow alone
// would leave out the HUD message.
void EnforceBuyItemWindow::CloseSelfAndPlayLevelWindowApeparAni()
{
    if (!levelPrepareWindowIsShowing)
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowAppearAni);
    CloseSelfWindow();
    ResourcesBarManager::HideResourcesBar(WindowName);
}

} // namespace HotfixModule
