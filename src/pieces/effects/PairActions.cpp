/*
 * Plays a pair as two separate strikes: the single effect of `self` runs with the incoming
 * request, then `other` is made visible, put back on its square at full scale and struck through a
 * fresh request.
 */
#include "pieces/effects/PairActions.hpp"

#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Square.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace MatchCore {

void SeparateFiringPairAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    const auto firing = std::dynamic_pointer_cast<BaseProp>(self);
    const auto partner = std::dynamic_pointer_cast<BaseProp>(other);
    // Without a firing power-up the partner is not struck either.
    if (!firing)
        return;
    if (const std::shared_ptr<BasePropAction> single = GenPropEffectByPropType(firing->PropType()))
        single->ExecuteAction(info, firing);
    else
        firing->DestorySelfFromSquare();
    // Checked after the first effect has started, because the reset below needs the square the
    // partner stands on at that moment.
    if (!partner || !partner->square())
        return;
    if (Engine::GameObject* object = partner->sceneObject())
        object->SetActive(true);
    if (Engine::Transform* own = partner->transform())
        own->SetPosition(partner->square()->GetPosition());
    if (Engine::Transform* child = partner->CodeTweenerTrans())
        child->SetLocalScale({ 1.f, 1.f, 1.f });
    // The call needs a result to fill in; its content is not read.
    EliminateResult result;
    partner->TryAbsoluteEliminate(std::make_shared<EliminateInfo>(), result);
}

} // namespace MatchCore
