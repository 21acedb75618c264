/*
 * Carries out a power-up's swaps with another power-up, a piece, a blocker or an empty square.
 * Each Switch overload picks an action and hands it to PlaySwitch with a continuation. The action
 * animates first, then the two squares exchange their entities, and only then does the
 * continuation fire the power-up through SwitchManager and report the result to EndPropSwitch. A
 * rainbow moved into an empty square takes its own path, which exchanges the entities twice and
 * fires nothing.
 */
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Square.hpp"
#include "board/match/CombineManager.hpp"
#include "board/swap/EmptySwitchAction.hpp"
#include "board/swap/NormalSwitchAction.hpp"
#include "board/swap/PropSwitchActions.hpp"
#include "board/swap/SwitchManager.hpp"

#include <utility>

namespace MatchCore {

// Runs `after` only once SwitchEntityLogic has exchanged the entities, so `after` finds the moving
// power-up on its second square, the target. Without a square or an action nothing starts, not
// even the sound.
void BaseProp::PlaySwitch(
    std::shared_ptr<BaseSwitchAction> action, Square& to, std::function<void(Square&, Square&)> after)
{
    Square* from = square();
    if (!from || !action)
        return;
    SwitchManager::Instance().PlaySwitchToSE();
    Square* target = &to;
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    // The callback holds the action and the power-up, so both live until the animation has
    // finished, whatever the board lets go of meanwhile.
    action->Switch(*from, to, [action, from, target, self, after = std::move(after)] {
        BaseSwitchAction::SwitchEntityLogic(*from, *target);
        after(*from, *target);
    });
}

void BaseProp::SwitchThereAndBack(std::shared_ptr<BaseSwitchAction> action, Square& to)
{
    Square* from = square();
    if (!from || !action)
        return;
    SwitchManager::Instance().PlaySwitchBackSE();
    Square* target = &to;
    action->Switch(*from, to, [action, from, target] {
        BaseSwitchAction::SwitchEntityLogic(*from, *target);
        // The squares are passed in the same order as before; what differs is that the exchange
        // above has already swapped their entities. The failure is reported only when this second
        // run ends.
        action->Switch(*from, *target, [from, target] {
            BaseSwitchAction::SwitchEntityLogic(*from, *target);
            SwitchManager::Instance().OnSwitchFail();
        });
    });
}

void BaseProp::Switch(const std::shared_ptr<BaseProp>& other)
{
    Square* to = other ? other->square() : nullptr;
    if (!to)
        return;
    PlaySwitch(CreateSwitchAction(other), *to, [other](Square& from, Square& target) {
        SwitchManager& switches = SwitchManager::Instance();
        // The argument is evaluated first, so the power-up has fired or refused before
        // EndPropSwitch hears of it.
        switches.EndPropSwitch(switches.FireSwitchedProp(target, other, {}), from, target);
    });
}

void BaseProp::Switch(const std::shared_ptr<BaseFairy>& other)
{
    Square* to = other ? other->square() : nullptr;
    if (!to)
        return;
    const bool rainbow = PropType() == MatchCore::PropType::Rainbow;
    const std::shared_ptr<BaseProp> self = std::static_pointer_cast<BaseProp>(shared_from_this());
    PlaySwitch(CreateSwitchAction(other), *to, [self, other, rainbow](Square& from, Square& target) {
        // The check comes after the exchange, so it sees the piece on the square the power-up
        // left, and before the firing, which takes the same piece as its partner.
        if (!rainbow)
            CombineManager::Instance().TryCombinAndGenPropForSingleFairy(other, false);
        SwitchManager& switches = SwitchManager::Instance();
        // The spared squares are worked out here, not before the animation, because they depend on
        // the square the power-up fires from, which is now `target`.
        const bool fired = switches.FireSwitchedProp(target, other, self->NoNearEliminateSquares(&target));
        switches.EndPropSwitch(fired, from, target);
    });
}

void BaseProp::Switch(const std::shared_ptr<BaseBlock>& other)
{
    Square* to = other ? other->square() : nullptr;
    if (!to)
        return;
    const std::shared_ptr<BaseProp> self = std::static_pointer_cast<BaseProp>(shared_from_this());
    PlaySwitch(CreateSwitchAction(other), *to, [self, other](Square& from, Square& target) {
        other->TryCollectBlock();
        SwitchManager& switches = SwitchManager::Instance();
        const bool fired = switches.FireSwitchedProp(target, other, self->NoNearEliminateSquares(&target));
        switches.EndPropSwitch(fired, from, target);
    });
}

void BaseProp::Switch(Square& other)
{
    Square* from = square();
    if (!from)
        return;
    auto action = std::make_shared<PropToEmptySwitchAction>();
    if (PropType() == MatchCore::PropType::Rainbow) {
        SwitchManager::Instance().PlaySwitchToSE();
        Square* target = &other;
        action->Switch(*from, other, [action, from, target] {
            BaseSwitchAction::SwitchEntityLogic(*from, *target);
            SwitchManager& switches = SwitchManager::Instance();
            switches.PlaySwitchBackSE();
            action->Switch(
                *from, *target, [from, target] { BaseSwitchAction::SwitchEntityLogic(*from, *target); });
            // Called right after the way back is started, without waiting for it, whereas
            // SwitchThereAndBack reports from the callback of its second run.
            switches.OnSwitchFail();
        });
        return;
    }
    // Asked before anything moves, so the answer describes the old square as it was with the
    // power-up still on it.
    const bool isSpread = from->CanSpreadGrassToOther();
    const std::shared_ptr<BaseProp> self = std::static_pointer_cast<BaseProp>(shared_from_this());
    PlaySwitch(std::move(action), other, [self, isSpread](Square& start, Square& target) {
        SwitchManager& switches = SwitchManager::Instance();
        const bool fired
            = switches.FireSwitchedProp(target, nullptr, self->NoNearEliminateSquares(&target), isSpread);
        switches.EndPropSwitch(fired, start, target);
    });
}

std::shared_ptr<BaseSwitchAction> BaseProp::CreateSwitchAction(const std::shared_ptr<BaseProp>& other)
{
    // A null partner gives a null action, which PlaySwitch takes as nothing to do.
    return other ? CreatePropSwitchAction(PropType(), other->PropType()) : nullptr;
}

std::shared_ptr<BaseSwitchAction> BaseProp::CreateSwitchAction(const std::shared_ptr<BaseFairy>&)
{
    return std::make_shared<PropToFairySwitchAction>();
}

std::shared_ptr<BaseSwitchAction> BaseProp::CreateSwitchAction(const std::shared_ptr<BaseBlock>&)
{
    return std::make_shared<PropToSwitchableBlockSwitchAction>();
}

} // namespace MatchCore
