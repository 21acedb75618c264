#pragma once

#include "engine/core/Math.hpp"

namespace Native {

// Payload of GetLevelWindowWorldPosAck: where the in-level HUD's panels stand.
struct LevelWindowUIPosArgs final {
    Engine::Vector2 levelWindowPos; // world position of the HUD
    Engine::Vector2 levelTargetPos; // world position of the goal panel
    Engine::Vector2 levelRemainStepPos; // world position of the moves-left panel
    Engine::Vector3 LimitViewport; // moves-left text as a viewport point of the interface camera
};

} // namespace Native
