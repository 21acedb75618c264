/*
 * Maps a power-up kind to a new object of its single effect. An unlisted kind gets NoPropAction,
 * whose one-entity form does nothing, so the answer is never null and a caller can run it without
 * a special case.
 */
#include "pieces/effects/AirPlaneAction.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/BombAction.hpp"
#include "pieces/effects/NoPropActions.hpp"
#include "pieces/effects/RainbowAction.hpp"
#include "pieces/effects/StripAction.hpp"

namespace MatchCore {

std::shared_ptr<BasePropAction> BasePropAction::GenPropEffectByPropType(PropType selfType)
{
    switch (selfType) {
    case PropType::Bomb:
        return std::make_shared<BombAction>();
    case PropType::HorStrip:
        return std::make_shared<HorStripAction>();
    case PropType::VerStrip:
        return std::make_shared<VerStripAction>();
    case PropType::Rainbow:
        return std::make_shared<RainbowAction>();
    case PropType::AirPlane:
        return std::make_shared<AirPlaneAction>();
    default:
        return std::make_shared<NoPropAction>();
    }
}

} // namespace MatchCore
