/*
 * Both squares are locked before the move starts and released by its completion callback, which
 * holds plain pointers, so the squares must outlive the move.
 */
#include "board/swap/EmptySwitchAction.hpp"

#include "board/field/Square.hpp"
#include "board/swap/SwitchFunction.hpp"

#include <utility>

namespace MatchCore {

void EmptySwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    if (!self.HasMiddleEntity() && !other.HasMiddleEntity())
        return;
    self.SetBlocker(true);
    other.SetBlocker(true);
    Square* first = &self;
    Square* second = &other;
    SwitchFunction::SwitchToEmpty(self, other, [first, second, afterSwitch = std::move(afterSwitch)] {
        // Unlocking comes first so that afterSwitch may lock the squares again.
        first->SetBlocker(false);
        second->SetBlocker(false);
        if (afterSwitch)
            afterSwitch();
    });
}

} // namespace MatchCore
