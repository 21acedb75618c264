#pragma once

#include "ui/EnforceWindow.hpp"

namespace HotfixModule {

// The "no moves" banner while the level controller reshuffles a board
// (EnforceWindows::EnforceNoMovesWindow); it hides by itself after kShowTime. Main thread only.
class EnforceNoMovesWindow final : public EnforceWindow {
public:
    static constexpr float kShowTime = 1.2f; // real seconds

protected:
    void DoShowAnimation() override;
};

} // namespace HotfixModule
