#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// Two coloured pieces trade places (SwitchFunction::NormalSwitch with the swap clips), with the
// swap lights from the two squares' positions.
class FairyToFairySwitchAction final : public BaseSwitchAction {
public:
    // Nothing happens unless both squares hold a piece.
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};

} // namespace MatchCore
