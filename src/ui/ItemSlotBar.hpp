#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "ui/ItemInGameIcon.hpp"

#include <memory>
#include <vector>

namespace HotfixModule {

// A centred row of booster slots under one parent: slot k shows the k-th row that gets a slot
// (lockState 2 gets none), made from the template on first need and reused by position; slots
// beyond the rows hide. Owned by its window, which ticks it each frame. Main thread only.
class ItemSlotBar final {
public:
    void Bind(Engine::GameObject* parent) { _parent = parent; }

    // Fills the bar with `rows`, new slots of type Slot.
    template <class Slot>
    void Show(const std::vector<GameDataModule::ItemData>& rows, ItemIconType itemIconType)
    {
        std::size_t shown = 0;
        for (const GameDataModule::ItemData& row : rows) {
            if (row.lockState == kNoSlot)
                continue;
            if (shown < _slots.size()) {
                _slots[shown]->Show(row);
            } else {
                std::unique_ptr<ItemInGameIcon> slot
                    = ItemInGameIcon::Make<Slot>(ParentTransform(), row, itemIconType);
                if (!slot)
                    break;
                _slots.push_back(std::move(slot));
            }
            ++shown;
        }
        Arrange(shown);
    }
    // Every slot stops listening.
    void Hide();
    void Tick(float seconds);
    // A slot counts a purchase up.
    bool AnyTweening() const;
    const std::vector<std::unique_ptr<ItemInGameIcon>>& Slots() const { return _slots; }

    static constexpr int kNoSlot = 2;

private:
    Engine::Transform* ParentTransform() const;
    void Arrange(std::size_t shown);

    Engine::ObjectRef _parent;
    std::vector<std::unique_ptr<ItemInGameIcon>> _slots;
};

} // namespace HotfixModule
