/*
 * Runs one booster slot: it draws a table row, reacts to taps and to item events, and plays the
 * count-up after a purchase. Init binds the template's parts and ends in Show, which fills the
 * slot and starts listening; Hide ends the listening, and Show begins it again for a reused slot.
 * RefreshInfo and ShowCount do the redrawing, and ShowCount decides between buff time, number and
 * plus sign. `checkOn` holds the selection and `isTweening` the count-up, and both keep
 * event-driven redraws from overwriting what the slot currently shows.
 */
#include "ui/ItemInGameIcon.hpp"

#include "backend/BuffManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/ResourceEvents.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/SelectItemArgs.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/ItemDataManager.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIConfig.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace HotfixModule {

namespace {

constexpr int kPreLevelItem = 0;
constexpr int kInLevelItem = 2;
constexpr float kCountUpSeconds = 1.f;
constexpr Engine::Color kLockedTint { 0.45f, 0.45f, 0.5f, 1.f };

Engine::GameObject* Part(Engine::GameObject& root, const char* name)
{
    Engine::Transform* found = TransformExt::FindTransform(root.transform(), name);
    if (!found)
        LogManager::LogError(std::string("ItemInGameIcon: the template has no ") + name);
    return found ? &found->gameObject() : nullptr;
}

template <class T> T* PartComponent(Engine::GameObject& root, const char* name)
{
    Engine::GameObject* part = Part(root, name);
    return part ? part->GetComponent<T>() : nullptr;
}

// Does nothing for an empty reference, so the callers need not check whether the template had the
// part.
void SetActive(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

bool ActiveSelf(const Engine::ObjectRef& object)
{
    const Engine::GameObject* live = object.Get();
    return live && live->activeSelf();
}

} // namespace

// A null result makes the caller, Make, drop the new slot before Init runs.
Engine::GameObject* ItemInGameIcon::LoadTemplate(Engine::Transform* parent)
{
    const std::string path = std::string(UIConfig::UIPrefabPath) + "ItemInGameIcon";
    Engine::GameObject* object = ResourceManager::AssetLoader().LoadObj(path);
    if (!object) {
        LogManager::LogError("ItemInGameIcon: no template " + path);
        return nullptr;
    }
    object->transform().SetParent(parent, false);
    object->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    return object;
}

void ItemInGameIcon::Init(
    Engine::GameObject* obj, const GameDataModule::ItemData& row, ItemIconType itemIconType)
{
    gameObject = obj;
    isTweening = false;
    _itemIconType = itemIconType;
    if (obj) {
        icon = PartComponent<Engine::UI::Image>(*obj, "ItemIcon");
        button = Part(*obj, "Button");
        lockObj = Part(*obj, "LockIcon");
        plusObj = Part(*obj, "_PlusIcon");
        countLabel = PartComponent<Engine::UI::Text>(*obj, "_CountLabel");
        checkObj = Part(*obj, "_CheckIcon");
        unlockLevelText = PartComponent<Engine::UI::Text>(*obj, "LockText2");
        bg_CountLabel = Part(*obj, "_CountLabelBG");
        indicatorObj = Part(*obj, "Indicator");
        // TabName is virtual and is called here, after construction, so the prepare variant binds
        // its "Tab3" and the base slot "Tab2".
        checkBGObj = Part(*obj, TabName());
        _addItemCountNormalEffect = Part(*obj, "ui_tongyong_zengjia_xiao");
        addItemCountFinishEffect = Part(*obj, "ui_tongyong_zengjia_da");
    }
    // The handler keeps a plain pointer to this slot, so the slot has to stay at one address;
    // ItemSlotBar holds its slots by unique_ptr, which keeps them in place when its vector grows.
    if (UIButton* tap = Button())
        tap->Init([this] { OnClick(); });
    // Both effects start hidden; Flash is what turns them on.
    SetActive(_addItemCountNormalEffect, false);
    SetActive(addItemCountFinishEffect, false);
    Show(row);
    if (Engine::UI::Text* text = unlockLevelText.Get())
        text->SetText(std::to_string(row.unlockLevel));
}

UIButton* ItemInGameIcon::Button() const
{
    Engine::GameObject* live = button.Get();
    return live ? live->GetComponent<UIButton>() : nullptr;
}

void ItemInGameIcon::Show(const GameDataModule::ItemData& row)
{
    UpdateData(row);
    _listeners[0].Listen(ItemAddEvent::ItemAddEvent_ACK, [this](const std::any& p) { Item_Add_ACK(p); });
    _listeners[1].Listen(ItemUseEvent::ItemUseEvent_ACK, [this](const std::any&) {
        // RefreshInfo hides the check mark, so a selected slot is left alone.
        if (!checkOn)
            RefreshInfo();
    });
    _listeners[2].Listen(Native::GameEvent::UseItem, [this](const std::any& payload) {
        // The pointer form of any_cast yields null for a payload of another type instead of
        // throwing. Every listening slot gets the event, and the id picks the one concerned.
        const int* id = std::any_cast<int>(&payload);
        if (!id || *id != data.id)
            return;
        ItemDataManager::UseItem(*id, 1);
        RefreshInfo();
    });
}

void ItemInGameIcon::UpdateData(const GameDataModule::ItemData& row)
{
    data = row;
    checkOn = false;
    RefreshInfo();
    // Either the row itself locks the booster or the player's level is too low: with unlockLevel
    // 10, level 9 is locked and level 10 is open.
    const bool locked = data.lockState == 1 || PersistantData::CurrentLevel() < data.unlockLevel;
    // Remembers a lock that comes from the data, so that LockBoost and UnLockBoost leave such a
    // slot untouched.
    initIsLock = locked;
    SetActive(lockObj, locked);
    SetActive(indicatorObj, !locked);
    // A locked booster's picture is greyed.
    if (Engine::UI::Image* picture = icon.Get())
        picture->SetColor(locked ? kLockedTint : Engine::Color { 1.f, 1.f, 1.f, 1.f });
}

void ItemInGameIcon::Hide()
{
    StopBuffTimer();
    StopCountUp();
    for (BusListener& listener : _listeners)
        listener.Stop();
}

void ItemInGameIcon::RefreshInfo()
{
    // Has to precede ShowCount, whose HasBuff call asks for the buff of this type.
    _itemType = data.boostType;
    if (Engine::UI::Image* picture = icon.Get())
        picture->SetSprite(AtlasManager::LoadSprite(data.icon));
    ShowCount();
    SetActive(checkObj, false);
    SetActive(checkBGObj, TabShown(false));
}

void ItemInGameIcon::ShowCount()
{
    Engine::UI::Text* label = countLabel.Get();
    // A running buff takes precedence over the number and the plus sign, even during a count-up.
    if (HasBuff()) {
        if (label) {
            label->SetText(GetBuffTime());
            label->gameObject().SetActive(true);
        }
        SetActive(plusObj, false);
        StartBuffTimer();
        return;
    }
    // The count-up owns the label while it runs; writing the final number here would spoil it.
    if (isTweening)
        return;
    const int count = ItemCount();
    if (label)
        label->SetText(std::to_string(count));
    ShowPlus(count <= 0);
}

// Plus sign and count label exclude each other: exactly one of the two is switched on.
void ItemInGameIcon::ShowPlus(bool show)
{
    SetActive(plusObj, show);
    if (Engine::UI::Text* label = countLabel.Get())
        label->gameObject().SetActive(!show);
}

int ItemInGameIcon::ItemCount() const
{
    return ItemDataManager::GetItemCount(data.id);
}

bool ItemInGameIcon::IsLocked() const
{
    // The lock picture itself is the state, so a lock set by the data and one set by LockBoost
    // both count.
    return ActiveSelf(lockObj);
}

bool ItemInGameIcon::HasBuff() const
{
    return _itemType != 0 && BuffManager::HasBuff(_itemType);
}

std::string ItemInGameIcon::GetBuffTime() const
{
    const std::int64_t ticks = BuffManager::GetBuffEndTime(_itemType).Ticks() - DateTime::Now().Ticks();
    // An end time already past is clamped to 0 and reads "00:00".
    const std::int64_t seconds = std::max<std::int64_t>(ticks / DateTime::TicksPerSecond, 0);
    char text[32];
    // 3725 seconds give "1:02:05", since 3725 / 60 % 60 is 2 and 3725 % 60 is 5; 125 seconds give
    // "02:05".
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
            static_cast<long long>(seconds % 60));
    return text;
}

void ItemInGameIcon::StartBuffTimer()
{
    _buffTimerOn = true;
    _buffTimerElapsed = 0.f;
}

void ItemInGameIcon::StopBuffTimer()
{
    _buffTimerOn = false;
}

void ItemInGameIcon::OnClick()
{
    // Comes before every early return, so any tap, the slot's own included, ends the count-up even
    // when nothing else happens.
    StopCountUp();
    ILevelFlow* levelFlow = ServiceSlot<ILevelFlow>::Get();
    if (!levelFlow || levelFlow->IsLevelGuideRunning())
        return;
    if (checkOn) {
        UnCheckBoost();
        return;
    }
    // An in-level booster is armed without setting `checkOn`, so the level flow is asked which
    // type is active; a second tap on it cancels. Type 0 is left out, as it would match no real
    // booster.
    if (levelFlow->ActivatedItemType() == _itemType && _itemType != 0) {
        UnCheckBoost();
        return;
    }
    if (IsLocked())
        return;
    auto& level = MatchCore::CoreManager::Instance();
    // The debug setting lifts the stock check only for slots in the level window.
    const bool unlimited = _itemIconType == ItemIconType::InLevelWindow && level.DebugSetting().UnlimitedItem;
    if (ItemCount() <= 0 && !unlimited) {
        // In the level the buy pop-up opens only while the board would accept an item; a pre-level
        // slot has no such condition.
        if (data.itemType == kInLevelItem && !level.CanUseItem())
            return;
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyItemWindow, data);
        return;
    }
    if (data.itemType == kInLevelItem) {
        // The board receives the position of the button, or of the whole slot when the button is
        // gone.
        const Engine::GameObject* at = button.Get() ? button.Get() : gameObject.Get();
        level.UseItem(static_cast<MatchCore::ItemEffectType>(_itemType), data.id,
            at ? at->transform().position() : Engine::Vector3 {});
    } else if (data.itemType == kPreLevelItem) {
        Check(true);
    }
}

void ItemInGameIcon::UnCheckBoost()
{
    checkOn = false;
    if (data.itemType == kInLevelItem)
        MatchCore::CoreManager::Instance().CancelUseItem();
    else if (data.itemType == kPreLevelItem)
        Check(false);
}

void ItemInGameIcon::Check(bool checkIt)
{
    checkOn = checkIt;
    // Selecting and unselecting send the same id and effect, so the payload does not tell which of
    // the two happened.
    if (data.itemType == kPreLevelItem)
        Engine::MessageBus::Instance().Broadcast(
            Native::GameEvent::SelectStartLevelBoost, Native::SelectItemArgs { data.id, _itemType });
    SetActive(checkObj, checkOn);
    SetActive(checkBGObj, TabShown(checkOn));
    // A selected slot shows its check mark in place of number and plus sign; unselecting brings
    // back whichever ShowCount chooses.
    if (!checkOn) {
        ShowCount();
    } else {
        SetActive(plusObj, false);
        if (Engine::UI::Text* label = countLabel.Get())
            label->gameObject().SetActive(false);
    }
}

// A temporary lock over an open slot. `checkOn` is not changed, which lets UnLockBoost restore the
// selection marks afterwards.
void ItemInGameIcon::LockBoost()
{
    if (initIsLock)
        return;
    SetActive(lockObj, true);
    SetActive(checkObj, false);
    SetActive(checkBGObj, TabShown(false));
    SetActive(bg_CountLabel, false);
    SetActive(plusObj, false);
    if (Engine::UI::Text* label = countLabel.Get())
        label->gameObject().SetActive(false);
}

void ItemInGameIcon::UnLockBoost()
{
    if (initIsLock)
        return;
    SetActive(lockObj, false);
    SetActive(checkObj, checkOn);
    SetActive(checkBGObj, TabShown(checkOn));
    SetActive(bg_CountLabel, true);
    ShowCount();
}

void ItemInGameIcon::Item_Add_ACK(const std::any& payload)
{
    // The redraw comes before the count-up starts, so the "0" written by StartCountUp is what
    // remains on the label.
    if (!checkOn)
        RefreshInfo();
    // The payload lists the ids that were added; only a slot whose own id is among them counts up.
    const auto* added = std::any_cast<std::vector<int>>(&payload);
    if (added && std::find(added->begin(), added->end(), data.id) != added->end())
        StartCountUp();
}

void ItemInGameIcon::StartCountUp()
{
    // Counts to the whole stock, not just the amount added: with 2 left and 3 bought, it runs from
    // 0 to 5.
    _tweenTarget = ItemCount();
    if (_tweenTarget <= 0) {
        // Nothing to count: over at once, so it never holds a start back.
        StopCountUp();
        return;
    }
    isTweening = true;
    _tweenShown = 0;
    _tweenElapsed = 0.f;
    // The numbers share one second: a target of 5 gives 0.2 s each. The early return above keeps
    // the divisor from being 0.
    _tweenStep = kCountUpSeconds / static_cast<float>(_tweenTarget);
    if (Engine::UI::Text* label = countLabel.Get()) {
        label->SetText("0");
        label->gameObject().SetActive(true);
    }
    SetActive(plusObj, false);
    LogManager::Log("perDuration = " + std::to_string(_tweenStep));
}

void ItemInGameIcon::StopCountUp()
{
    if (!isTweening)
        return;
    // Cleared before ShowCount, which would otherwise return without writing the number.
    isTweening = false;
    ShowCount();
}

void ItemInGameIcon::Tick(float seconds)
{
    // The text is worked out from the clock each time, so dropping the fraction beyond one second
    // does not make the shown time drift.
    if (_buffTimerOn && (_buffTimerElapsed += seconds) >= 1.f) {
        _buffTimerElapsed = 0.f;
        if (Engine::UI::Text* label = countLabel.Get())
            label->SetText(GetBuffTime());
    }
    if (!isTweening)
        return;
    _tweenElapsed += seconds;
    // A loop, because one long frame can cover several steps: with a step of 0.2 s, a frame of 0.5
    // s shows two numbers and carries 0.1 s over. A target of 5 is reached at 1 s, and the tap
    // follows at 1.2 s.
    while (isTweening && _tweenElapsed >= _tweenStep) {
        _tweenElapsed -= _tweenStep;
        if (_tweenShown == _tweenTarget) {
            // One step after the last number the slot taps itself, which ends the count-up.
            OnClick();
            return;
        }
        ++_tweenShown;
        Flash(_addItemCountNormalEffect);
        if (Engine::UI::Text* label = countLabel.Get())
            label->SetText(std::to_string(_tweenShown));
        if (_tweenShown == _tweenTarget) {
            Flash(addItemCountFinishEffect);
            // `isTweening` is still set here, so without a buff this redraw leaves the label
            // alone, and the slot still counts as busy until its tap.
            if (!checkOn)
                RefreshInfo();
        }
    }
}

void ItemInGameIcon::Flash(const Engine::ObjectRef& effect)
{
    // Off first, so an effect still active from the previous number is activated again rather than
    // just staying on.
    SetActive(effect, false);
    SetActive(effect, true);
}

} // namespace HotfixModule
