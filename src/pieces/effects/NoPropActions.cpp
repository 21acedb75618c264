/*
 * Fires a power-up that has no other power-up to combine with. The bomb and strip actions first
 * lay grass on the own square, then run their inherited strike through TakeProp, handing it the
 * finish callback as its end event and leaving the incoming request unused. NoPropAction strikes
 * nothing itself: it asks the pair dispatch for an effect and forwards the call.
 */
#include "pieces/effects/NoPropActions.hpp"

#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "pieces/effects/PropActionBlend.hpp"

namespace MatchCore {

void SpreadGrassFromPartner(const CoreEntity& self, const CoreEntity* other)
{
    // Either side may lack a square: without an own square nothing is laid, and without a partner
    // square the own one alone decides.
    Square* own = self.square();
    const Square* theirs = other ? other->square() : nullptr;
    if (own && (own->CanSpreadGrassToOther() || (theirs && theirs->CanSpreadGrassToOther())))
        own->SetGrass();
}

void NoPropAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    // The dispatch can answer null, and then nothing happens at all.
    const std::shared_ptr<BasePropAction> pair = Blend(other);
    if (!pair)
        return;
    // Puts the power-up first, so the two entities change places when `self` is null or not a
    // power-up.
    if (self && self->EntityType() == EntityType::Prop)
        pair->ExecuteAction(info, self, other);
    else
        pair->ExecuteAction(info, other, self);
}

std::shared_ptr<BasePropAction> NoPropAction::Blend(const std::shared_ptr<CoreEntity>& other)
{
    return BlendPropAction(PropType::None, other);
}

void NoProp_BombAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    SpreadGrassFromPartner(*self, other.get());
    TakeProp(self, nullptr, FinishCallback());
}

void NoProp_HorStripAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    SpreadGrassFromPartner(*self, other.get());
    ActionStart();
    TakeProp(self, nullptr, FinishCallback());
}

void NoProp_VerStripAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    SpreadGrassFromPartner(*self, other.get());
    ActionStart();
    TakeProp(self, nullptr, FinishCallback());
}

} // namespace MatchCore
