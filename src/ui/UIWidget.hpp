#pragma once

#include "ui/UIView.hpp"

namespace HotfixModule {

// A widget inside a window (a reward cell, the resource bar): made by the interface manager under
// a parent, shown with its data. Main thread only.
class UIWidget : public UIView {
public:
    // Switches pointer input on every raycaster below the widget (the input shield).
    virtual void SetInteractiveState(bool isShow);
};

} // namespace HotfixModule
