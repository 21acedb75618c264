/*
 * Chooses the effect class for a fired power-up and what it was swapped with, and builds a new
 * object for it on each call. The choice runs through function pointers to Make: a switch for
 * partners that are no power-up, and a five by five table for two power-ups. A null answer means
 * that the combination has no effect, so callers must test for it.
 */
#include "pieces/effects/PropActionBlend.hpp"

#include "board/entity/BaseProp.hpp"
#include "pieces/effects/AirPlaneAction.hpp"
#include "pieces/effects/AirPlane_AirPlaneAction.hpp"
#include "pieces/effects/Bomb_BombAction.hpp"
#include "pieces/effects/NoPropActions.hpp"
#include "pieces/effects/RainbowAction.hpp"
#include "pieces/effects/Rainbow_RainbowAction.hpp"
#include "pieces/effects/Strip_BombAction.hpp"
#include "pieces/effects/Strip_StripAction.hpp"

namespace MatchCore {
namespace {

// Gives each class a maker of one common signature, which lets the switch and the table hold plain
// pointers and create nothing until one is called.
template <class Action> std::shared_ptr<BasePropAction> Make()
{
    return std::make_shared<Action>();
}

using Maker = std::shared_ptr<BasePropAction> (*)();

// The single kinds' answers for a partner of no power-up kind.
Maker NoPartner(PropType firing)
{
    switch (firing) {
    case PropType::None:
        return Make<NoProp_NoPropAction>;
    case PropType::Bomb:
        return Make<NoProp_BombAction>;
    case PropType::HorStrip:
        return Make<NoProp_HorStripAction>;
    case PropType::VerStrip:
        return Make<NoProp_VerStripAction>;
    case PropType::AirPlane:
        return Make<NoProp_AirPlaneAction>;
    case PropType::Rainbow:
        return Make<NoProp_RainbowAction>;
    default:
        // A kind outside the listed ones has no maker, so both callers test the pointer before
        // calling it.
        return nullptr;
    }
}

// Rows: the firing kind Bomb .. Rainbow; columns: the partner's kind Bomb .. Rainbow.
constexpr Maker kPairs[5][5] = {
    { Make<Bomb_BombAction>, Make<Strip_BombAction>, Make<Strip_BombAction>, Make<Bomb_AirPlaneAction>,
        Make<Bomb_RainbowAction> },
    { Make<Strip_BombAction>, Make<Strip_StripAction>, Make<Strip_StripAction>, Make<Strip_AirPlaneAction>,
        Make<Strip_RainbowAction> },
    { Make<Strip_BombAction>, Make<Strip_StripAction>, Make<Strip_StripAction>, Make<Strip_AirPlaneAction>,
        Make<Strip_RainbowAction> },
    { Make<AirPlane_BombAction>, Make<AirPlane_StripAction>, Make<AirPlane_StripAction>,
        Make<AirPlane_AirPlaneAction>, Make<AirPlane_RainbowAction> },
    { Make<Rainbow_BombAction>, Make<Rainbow_StripAction>, Make<Rainbow_StripAction>,
        Make<Rainbow_AirPlaneAction>, Make<Rainbow_RainbowAction> },
};

// Guards the table index: it relies on the five kinds being consecutive from Bomb to Rainbow.
bool IsKind(int value)
{
    return value >= static_cast<int>(PropType::Bomb) && value <= static_cast<int>(PropType::Rainbow);
}

} // namespace

std::shared_ptr<BasePropAction> BlendPropAction(PropType firing, const std::shared_ptr<CoreEntity>& other)
{
    if (!other || other->EntityType() != EntityType::Prop) {
        const Maker make = NoPartner(firing);
        return make ? make() : nullptr;
    }
    // The static cast rests on the EntityType check above: whatever reports Prop must be a
    // BaseProp.
    const int partner = static_cast<int>(std::static_pointer_cast<BaseProp>(other)->PropType());
    if (!IsKind(partner))
        return nullptr;
    if (firing == PropType::None) {
        // A power-up of no kind takes the partner's own no-partner effect.
        const Maker make = NoPartner(static_cast<PropType>(partner));
        return make ? make() : nullptr;
    }
    const int row = static_cast<int>(firing);
    if (!IsKind(row))
        return nullptr;
    // Kinds count from 1 and the table from 0. Rainbow (5) fired with Bomb (1) reads kPairs[4][0],
    // Rainbow_BombAction; Bomb fired with Rainbow reads kPairs[0][4], Bomb_RainbowAction. Both
    // indexes have passed IsKind by now.
    return kPairs[row - 1][partner - 1]();
}

} // namespace MatchCore
