#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// A move into an empty square (SwitchFunction::SwitchToEmpty), whichever of the two squares holds
// the entity; both squares stay locked until the move has ended. Nothing happens when neither
// holds a middle-layer entity.
class EmptySwitchAction : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};

class FairyToEmptySwitchAction final : public EmptySwitchAction { };
class PropToEmptySwitchAction final : public EmptySwitchAction { };
class SwitchableBlockToEmptySwitchAction final : public EmptySwitchAction { };

} // namespace MatchCore
