#pragma once

#include "blockers/BlockLook.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore {

// A blocker that any taken hit removes at once (cola, pizza), drawn by its layer sprites.
class OneHitBlock : public BaseBlock {
public:
    void GetChild() override;
    void SetIcon() override { layers_.Show(IconName(), Floor()); }
    // No layer is left: Destroying, then the default end.
    void FinalEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;

protected:
    LayerSprites layers_;
};

} // namespace MatchCore
