#pragma once

#include "board/data/FairyType.hpp"
#include "engine/core/Math.hpp"
#include "pieces/effects/BasePropAction.hpp"

#include <vector>

namespace MatchCore {

class CoreEntity;
class EliminateInfo;

// The rainbow: rays fly to every piece of one colour and those squares are struck. Alone it takes
// the most numerous colour; with a piece (or a blocker) the partner's kind; with a bomb, rocket
// or airplane it turns the pieces of the most numerous colour into that power-up and fires them,
// the last converted first. The ray order draws from the level's random source.
class RainbowAction : public BasePropAction {
public:
    void ExecuteAction(
        const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self) override;
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
    static std::shared_ptr<BasePropAction> Blend(const std::shared_ptr<CoreEntity>& other);

    void TakeProp(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        std::function<void()> onEndEvent);
    void TakePropByFairy(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, std::function<void()> onEndEvent);
    void TakePropByProp(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, std::function<void()> onEndEvent);

private:
    void OperationByFairy(const std::shared_ptr<EliminateInfo>& request,
        const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
        std::vector<Square*> targets, std::function<void()> onDestroySelf, std::function<void()> onEndEvent);
    void OperationByProp(const std::shared_ptr<EliminateInfo>& request,
        const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
        std::vector<Square*> targets, PropType kind, std::function<void()> onDestroySelf,
        std::function<void()> onEndEvent);
    // Launches a ray to each target with a middle entity, spread over raycastAllDuration, in the
    // seeded order; `onReach` runs as each arrives. Returns when the last has arrived plus the
    // tail.
    float RaycastToAll(Engine::Vector3 from, const std::vector<Square*>& targets, float tail,
        const std::function<void(Square*)>& onReach);
    static std::function<void()> HoldNearStrikes(const std::shared_ptr<EliminateInfo>& info);
};

// A rainbow fired with a piece or a blocker: the colour strike of the partner's kind.
class NoProp_RainbowAction final : public RainbowAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

// A rainbow with a bomb, rocket or airplane, whichever of the two fired: the conversion strike
// centred on the rainbow.
class RainbowPropPairAction : public RainbowAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class Rainbow_BombAction final : public RainbowPropPairAction { };
class Rainbow_StripAction final : public RainbowPropPairAction { };
class Rainbow_AirPlaneAction final : public RainbowPropPairAction { };
class Bomb_RainbowAction final : public RainbowPropPairAction { };
class Strip_RainbowAction final : public RainbowPropPairAction { };
class AirPlane_RainbowAction final : public RainbowPropPairAction { };

} // namespace MatchCore
