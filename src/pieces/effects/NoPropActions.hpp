#pragma once

#include "pieces/effects/BombAction.hpp"
#include "pieces/effects/StripAction.hpp"

namespace MatchCore {

// The effect of a power-up of no known kind: alone nothing; with a partner, the partner's pair
// effect with the power-up first.
class NoPropAction final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
    static std::shared_ptr<BasePropAction> Blend(const std::shared_ptr<CoreEntity>& other);
};

// Nothing at all.
class NoProp_NoPropAction final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&,
        const std::shared_ptr<CoreEntity>&) override
    {
    }
};

// A bomb or rocket swapped with a piece, a blocker or nothing: grass from either square is laid
// on the power-up's square, then its single strike, with no incoming request. The one-entity form
// does nothing.
class NoProp_BombAction final : public BombAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class NoProp_HorStripAction final : public HorStripAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class NoProp_VerStripAction final : public VerStripAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

// Grass from the square of `self` or `other` is laid on the square of `self`.
void SpreadGrassFromPartner(const CoreEntity& self, const CoreEntity* other);

} // namespace MatchCore
