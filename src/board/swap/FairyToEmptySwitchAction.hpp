#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// A coloured piece moves into an empty square (SwitchFunction::SwitchToEmpty), whichever of the
// two squares holds it; both squares stay locked until the move has ended. Nothing happens when
// neither holds a middle-layer entity.
class FairyToEmptySwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};

} // namespace MatchCore
