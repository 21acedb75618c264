#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine::UI {

// A plain button: a primary click while it is interactable invokes onClick.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& data) override;

private:
    UIEvent<> onClick_;
};

} // namespace Engine::UI
