#pragma once

#include "engine/core/Math.hpp"
#include "pieces/effects/StripedData.hpp"

#include <memory>
#include <string_view>

namespace MatchCore {

class BaseEffect;
class BasePropAction;
class EliminateInfo;

// Launches the rockets of one strike: the burst at the centre, then per direction a rocket with
// its own request (sharing the strike's id), which appears after `genRocketDelay` and departs
// `itemDestoryStartDelay` later. Its steps are scheduled on `owner`.
class StripedDrill final {
public:
    StripedDrill() = delete;

    // Returns the strike's duration in seconds (the longest direction's): genRocketDelay +
    // itemDestoryStartDelay + destoryItemInterval x its targets + pushAroundDuration. It leaves
    // out the rockets' flight, which `owner` holds the board for.
    static float ExecuteEffect(BasePropAction& owner, std::string_view explodeEffect, Square* center,
        const StripedData& data, const std::shared_ptr<EliminateInfo>& request, float genRocketDelay,
        std::string_view rocketEffectName);
    // The unit vector of a direction in the scene.
    static Engine::Vector3 GetRocketDir(DrillDirection dir);

private:
    static float ExecuteEffectRocket(BasePropAction& owner, Square* center, const StripedSubData& sub,
        const std::shared_ptr<EliminateInfo>& request, float genRocketDelay,
        std::string_view rocketEffectName);
    static BaseEffect* GenRocketEffectObj(std::string_view name, Square* center, DrillDirection dir);
};

} // namespace MatchCore
