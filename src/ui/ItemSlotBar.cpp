/*
 * Passes hiding, ticking and the count-up query on to the slots and lays them out around the
 * middle of the parent. Show in the header fills the slots first and then calls Arrange with the
 * number in use.
 */
#include "ui/ItemSlotBar.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace HotfixModule {

Engine::Transform* ItemSlotBar::ParentTransform() const
{
    Engine::GameObject* parent = _parent.Get();
    return parent ? &parent->transform() : nullptr;
}

void ItemSlotBar::Hide()
{
    for (const auto& slot : _slots)
        slot->Hide();
}

void ItemSlotBar::Tick(float seconds)
{
    for (const auto& slot : _slots)
        slot->Tick(seconds);
}

bool ItemSlotBar::AnyTweening() const
{
    return std::any_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->IsTweening(); });
}

void ItemSlotBar::Arrange(std::size_t shown)
{
    Engine::GameObject* parent = _parent.Get();
    auto* bar = parent ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Engine::GameObject* object = _slots[i]->Object();
        if (!object)
            continue;
        // Slots left over from a longer earlier row are kept for reuse, only hidden. Skipping them
        // below also means `shown` is at least 1 wherever it divides.
        object->SetActive(i < shown);
        auto* rect = object->GetComponent<Engine::UI::RectTransform>();
        if (!bar || !rect || i >= shown)
            continue;
        // Slots close up when the row is narrower than their width.
        const float step = std::min(rect->sizeDelta().x, bar->sizeDelta().x / static_cast<float>(shown));
        // Three slots 100 wide in a bar of 240 get a step of 80 and stand at -80, 0 and 80.
        rect->SetAnchoredPosition(
            { (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f) * step, 0.f });
    }
}

} // namespace HotfixModule
