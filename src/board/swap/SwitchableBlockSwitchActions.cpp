#include "board/swap/SwitchableBlockSwitchActions.hpp"

#include "board/field/Square.hpp"
#include "board/swap/SwitchFunction.hpp"

#include <utility>

namespace MatchCore {
namespace {

void TradePlaces(Square& self, Square& other, std::function<void()> afterSwitch)
{
    if (!self.HasMiddleEntity() || !other.HasMiddleEntity())
        return;
    SwitchFunction::NormalSwitch(self.MiddleEntity(), other.MiddleEntity(), std::move(afterSwitch), false);
}

} // namespace

void SwitchableBlockToFairySwitchAction::Switch(
    Square& self, Square& other, std::function<void()> afterSwitch)
{
    TradePlaces(self, other, std::move(afterSwitch));
}

void SwitchableBlockToPropSwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    TradePlaces(self, other, std::move(afterSwitch));
}

void SwitchableBlockToSwitchableBlockSwitchAction::Switch(
    Square& self, Square& other, std::function<void()> afterSwitch)
{
    TradePlaces(self, other, std::move(afterSwitch));
}

void SwitchableBlockToRainbowSwitchAction::Switch(
    Square& self, Square& other, std::function<void()> afterSwitch)
{
    TradePlaces(self, other, std::move(afterSwitch));
}

void SwitchableBlockToEmptySwitchAction::Switch(
    Square& self, Square& other, std::function<void()> afterSwitch)
{
    SwitchFunction::SwitchToEmpty(self, other, std::move(afterSwitch));
}

} // namespace MatchCore
