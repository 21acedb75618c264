#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// Two rainbows: "xiaochu_damofang_" + the direction from the moving square to the partner's plays
// at the moving square, both rainbows are hidden and trade places over the double-rainbow
// record's swicthDuration; `afterSwitch` runs when the partner arrives. No state changes.
class RainbowToRainbowSwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};

} // namespace MatchCore
