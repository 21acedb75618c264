#pragma once

#include "blockers/BlockLook.hpp"
#include "blockers/OneHitBlock.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore {

// A cookie the player can swap and gravity moves: a layer sprite per layer left; it breaks layer
// by layer and leaves 0.2 s after its last. Swapped with a rainbow it goes back and no move is used.
class CookieBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Cookie; }
    void GetChild() override;
    void SetIcon() override { layers_.Show(IconName(), Floor()); }
    void ShowDestroyEffect() override;
    void PostEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void OnSingleClick() override;
    void Switch(const std::shared_ptr<BaseProp>& other) override;
    using BaseBlock::Switch;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseProp>& other) override;
    using BaseBlock::CreateSwitchAction;

private:
    LayerSprites layers_;
};

// A pizza to bring down to a collector square: collected there on landing or when offered; any
// taken hit removes it at once.
class PizzaBlock final : public OneHitBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Pizza; }
    // Only on a collector square, and by the default rule.
    bool CanCollect() override;
    // Score, Destroying, drawn from order 600, "collect", then it leaves and is released.
    void CollectBlock() override;
    // The landing step, then collection.
    void OnReachFinalSquareHandle(Engine::Vector2 direction) override;
    void OnSingleClick() override { PlayAnim("triggered"); }
    void Switch(const std::shared_ptr<BaseProp>& other) override;
    using BaseBlock::Switch;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseProp>& other) override;
    using BaseBlock::CreateSwitchAction;
};

} // namespace MatchCore
