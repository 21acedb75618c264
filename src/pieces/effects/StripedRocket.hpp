#pragma once

#include "board/pool/BaseEffect.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "pieces/effects/StripedData.hpp"

#include <memory>
#include <string_view>

namespace MatchCore {

class BasePropAction;
class EliminateInfo;

// One flying rocket: it strikes its direction's targets one by one as it reaches them, breaks
// the walls between them, stops in front of a square that obstructs rockets (unlocking every
// target beyond) and otherwise flies on past the last target and vanishes. The strikes follow
// game time; the rocket's picture only follows them. Its steps are scheduled on `owner`, which
// holds the board until the last has run.
class StripedRocket final : public std::enable_shared_from_this<StripedRocket> {
public:
    StripedRocket(BaseEffect* rocketEffect, Square* originalSquare, StripedSubData stripedSubData,
        std::shared_ptr<EliminateInfo> eliminateInfo, std::shared_ptr<BasePropAction> owner);

    void Start();
    // Scene positions: target i (one unit short of it for an obstruct), and `destoryPos` beyond
    // `last` along the rocket's direction.
    Engine::Vector3 GetSquarePos(std::size_t index) const;
    Engine::Vector3 GetEndPos(const Square& last) const;

private:
    void MoveToSquare();
    void OnArrive(std::size_t index, bool obstruct, bool isLast);
    void FlyTo(Engine::Vector3 end, float duration, bool hideAtEnd);
    BaseEffect* Effect() const;
    void HideRocket();
    Engine::Vector3 Unit() const;

    Engine::ComponentRef<BaseEffect> rocketEffect;
    int rocketUse_ = 0;
    Square* originalSquare;
    StripedSubData stripedSubData;
    std::shared_ptr<EliminateInfo> eliminateInfo;
    std::size_t currentIndex = 0;
    Engine::Vector3 position_ {};
    std::shared_ptr<BasePropAction> owner_;
};

} // namespace MatchCore
