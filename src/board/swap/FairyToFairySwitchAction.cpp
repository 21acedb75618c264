/*
 * Swaps two coloured pieces: once both squares are known to hold one, it starts the swap lights
 * and hands the pieces and the callback to SwitchFunction.
 */
#include "board/swap/FairyToFairySwitchAction.hpp"

#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "board/swap/SwitchFunction.hpp"

#include <utility>

namespace MatchCore {

void FairyToFairySwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    // When either piece is missing, `afterSwitch` is dropped without being run.
    if (!self.HasFairy() || !other.HasFairy())
        return;
    ShowSwitchLights(self.GetPosition(), other.GetPosition(),
        BoardContext::Instance().GameAnimationData().baseSwitchActionAnimationData.effectDelay);
    SwitchFunction::NormalSwitch(self.Fairy(), other.Fairy(), std::move(afterSwitch), true);
}

} // namespace MatchCore
