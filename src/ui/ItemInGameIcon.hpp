#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "ui/BusListener.hpp"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace HotfixModule {

class UIButton;

// Where a booster slot stands.
enum class ItemIconType : int { InLevelWindow = 0, InFailedWindow = 1, InLevelPrepareWindow = 2 };

// One booster slot, an instance of "UIPrefabs/ItemInGameIcon" owned by the window that made it
// and reused from level to level. An in-level booster (item type 2) is armed on the board by a
// tap; a pre-level booster (item type 0) is selected for the next start ("SelectStartLevelBoost"
// on each change). A slot with nothing left opens the buy-item pop-up, and after a purchase counts
// its new number up within 1 s and then taps itself. Its timings advance by Tick. The template's
// node names ("Button", "ItemIcon", "LockIcon", "_PlusIcon", "_CountLabel", "_CheckIcon", "Tab2",
// "Tab3") are stable: the guides point at them. Main thread only.
class ItemInGameIcon {
public:
    virtual ~ItemInGameIcon() = default;

    // A slot of `ItemIconType` made from the template under `parent` and filled with `data`; none
    // when the template is missing (logged).
    template <class Slot>
    static std::unique_ptr<Slot> Make(
        Engine::Transform* parent, const GameDataModule::ItemData& data, ItemIconType itemIconType)
    {
        auto slot = std::make_unique<Slot>();
        Engine::GameObject* object = LoadTemplate(parent);
        if (!object)
            return nullptr;
        slot->Init(object, data, itemIconType);
        return slot;
    }

    // Once per slot: finds the template's parts, binds the tap, then Show(data).
    void Init(Engine::GameObject* obj, const GameDataModule::ItemData& data, ItemIconType itemIconType);
    // Fills the slot with `data` and listens to the item acknowledgements and "UseItem".
    void Show(const GameDataModule::ItemData& data);
    // Keeps the row, clears the selection and redraws; the lock follows the row and the player's level.
    void UpdateData(const GameDataModule::ItemData& data);
    // Stops the buff timer and the listening.
    void Hide();
    void RefreshInfo();
    // The count, or the buff's time left while a buff of the slot's kind runs.
    void ShowCount();
    // The tap (see the class comment); also the end of the purchase count-up.
    void OnClick();
    // Selects or unselects the slot; a pre-level booster announces it.
    void Check(bool checkIt);
    void UnCheckBoost();
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;
    void ShowPlus(bool show);
    int ItemCount() const;
    bool HasBuff() const;
    // The buff's time left as "mm:ss", or "h:mm:ss" from an hour on.
    std::string GetBuffTime() const;
    void StartBuffTimer();
    void StopBuffTimer();
    // Advances the purchase count-up and the buff timer by `seconds` of real time; the owning
    // window calls it each frame.
    void Tick(float seconds);

    bool IsTweening() const { return isTweening; }
    bool CheckOn() const { return checkOn; }
    int ItemID() const { return data.id; }
    int ItemType() const { return _itemType; }
    const GameDataModule::ItemData& Data() const { return data; }
    Engine::GameObject* Object() const { return gameObject.Get(); }
    UIButton* Button() const;

protected:
    // The selection tab: "Tab2" shown while not selected; the prepare variant's "Tab3" only while
    // selected.
    virtual const char* TabName() const { return "Tab2"; }
    virtual bool TabShown(bool selected) const { return !selected; }

private:
    static Engine::GameObject* LoadTemplate(Engine::Transform* parent);
    void StartCountUp();
    void StopCountUp();
    void Item_Add_ACK(const std::any& payload);
    static void Flash(const Engine::ObjectRef& effect);

    Engine::ObjectRef gameObject;
    int _itemType = 0; // the row's ItemEffectType
    ItemIconType _itemIconType = ItemIconType::InLevelWindow;
    Engine::ObjectRef button;
    Engine::ComponentRef<Engine::UI::Image> icon;
    Engine::ComponentRef<Engine::UI::Text> countLabel;
    Engine::ObjectRef lockObj;
    Engine::ObjectRef plusObj;
    Engine::ObjectRef checkObj;
    Engine::ObjectRef checkBGObj;
    Engine::ComponentRef<Engine::UI::Text> unlockLevelText;
    Engine::ObjectRef bg_CountLabel;
    Engine::ObjectRef indicatorObj;
    Engine::ObjectRef _addItemCountNormalEffect;
    Engine::ObjectRef addItemCountFinishEffect;
    GameDataModule::ItemData data;
    bool checkOn = false;
    bool initIsLock = false;
    bool isTweening = false;
    // The purchase count-up: its target, the number shown, the step and the time into it; the
    // tap comes one step after the last number.
    int _tweenTarget = 0;
    int _tweenShown = 0;
    float _tweenStep = 0.f;
    float _tweenElapsed = 0.f;
    bool _buffTimerOn = false;
    float _buffTimerElapsed = 0.f;
    std::array<BusListener, 3> _listeners;
};

// The pre-level booster slot of the level prepare pop-up: its selection tab "Tab3" shows while
// the booster is chosen.
class ItemInGameIcon_LevelPreparWindow final : public ItemInGameIcon {
protected:
    const char* TabName() const override { return "Tab3"; }
    bool TabShown(bool selected) const override { return selected; }
};

} // namespace HotfixModule
