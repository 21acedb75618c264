#pragma once

#include "board/data/FairyType.hpp"
#include "board/entity/BaseBlock.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <array>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace MatchCore {

// A machine that takes hits without breaking; every third hit turns up to three random pieces of
// the board into bread. Only an absolute strike removes it.
class BreadMachineBlock final : public BaseBlock {
public:
    static constexpr int TriggerCount = 3;
    static constexpr FairyType ItemNextType = FairyType::Bread;
    static constexpr int ItemCount = 3;

    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::BreadMachine; }
    // The strike rules of a blocker, without its state test, layers, effects or score: a taken
    // hit only counts toward the next conversion.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void GetChild() override;
    void SetIcon() override;
    void PostEliminate() override;
    void FinalEliminate() override { SetElimanateFinished(true); }
    int CurrentTriggerCount() const { return _currentTriggerCount; }

private:
    void Convert();

    // "Machine1" .. "Machine3", "Bread1", "Bread2".
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 5> renderers_;
    int _currentTriggerCount = 0;
    std::vector<Square*> _involvedItems;
    std::vector<Square*> _itemList;
};

} // namespace MatchCore
