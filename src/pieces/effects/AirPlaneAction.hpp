#pragma once

#include "board/data/PropType.hpp"
#include "engine/core/Math.hpp"
#include "pieces/effects/BasePropAction.hpp"

#include <string_view>
#include <vector>

namespace MatchCore {

class CoreEntity;
class EliminateInfo;

// The airplane: blows up its four direct neighbours, pushes the pieces around them and sends a
// child plane to one square chosen anywhere on the board (AirPlaneRange). With a bomb or rocket
// its plane carries that power-up to the target. It ends twice, once when its strike steps are
// done and once when its plane has struck; the board is held until both.
class AirPlaneAction : public BasePropAction {
public:
    enum class GrassResult { None = 0, SpreadSelf = 1, SpreadOther = 2 };

    // ActionStart, then TakeProp with the end of this effect.
    void ExecuteAction(
        const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self) override;
    // The pair effect Blend picks does the work.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
    static std::shared_ptr<BasePropAction> Blend(const std::shared_ptr<CoreEntity>& other);

    // Awaits two ends from here on.
    void ActionStart() override;
    // One end; the second leaves the field listeners.
    void ActionFinish() override;

    // The airplane `self` alone (its own request; grass when its square has grass or `eliminateInfo`
    // spreads; the incoming id with CoverID). `onEndEvent` runs twice: after the strike steps and
    // when the child plane has struck.
    void TakeProp(const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<EliminateInfo>& eliminateInfo, std::function<void()> onEndEvent);
    // The airplane `self` with the bomb or rocket `other`, centred on the one the swap moved (the
    // airplane with `moveAirplane`): the plane carries a power-up of the partner's kind. `onEndEvent`
    // runs twice as above.
    void TakePropByProp(const std::shared_ptr<EliminateInfo>& eliminateInfo,
        const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other, bool moveAirplane,
        std::function<void()> onEndEvent);

    // After explodeDelay: the effect at `position` and the screen shake.
    void GenerateAirplaneExplodeEffect(std::string_view name, Engine::Vector3 position);
    // Pushes `entity`'s square away from `centre` with `power`; nothing without an entity.
    static void PushCircle(const Square& centre, const std::shared_ptr<CoreEntity>& entity, float power);

private:
    void OperationBySingle(const std::shared_ptr<EliminateInfo>& request,
        const std::shared_ptr<CoreEntity>& self, std::vector<Square*> targets, std::vector<Square*> push,
        std::function<void()> onEndEvent);
    void OperationByMultiple(const std::shared_ptr<EliminateInfo>& request,
        const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other, Square* centre,
        GrassResult grass, std::vector<Square*> targets, std::vector<Square*> push,
        std::function<void()> onEndEvent);

    int _triggerCount = 0;
};

// An airplane swapped with a piece, a blocker or nothing: grass from either square is laid on the
// airplane's square, then its single strike with no incoming request. The one-entity form does
// nothing.
class NoProp_AirPlaneAction final : public AirPlaneAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

// An airplane with a bomb or a rocket, whichever of the two fired: centred on the one the player
// moved. The one-entity form does nothing.
class AirPlanePropPairAction : public AirPlaneAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class Bomb_AirPlaneAction final : public AirPlanePropPairAction { };
class Strip_AirPlaneAction final : public AirPlanePropPairAction { };
class AirPlane_BombAction final : public AirPlanePropPairAction { };
class AirPlane_StripAction final : public AirPlanePropPairAction { };

} // namespace MatchCore
