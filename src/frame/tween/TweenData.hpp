#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/Ease.hpp"

#include <functional>

namespace Engine {
class Transform;
}

// One straight move played by the board's per-step move tween: positions in the scene.
struct TweenData final {
    // Stores the values and places the target at `startPos` at once.
    TweenData(Engine::Transform& targetTF, Engine::Vector3 startPos, Engine::Vector3 endPos, float duration,
        Engine::Ease easeType, std::function<void()> onCompleted);

    Engine::ObjectRef targetTF; // the object whose transform moves
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    float duration = 0.f; // seconds
    Engine::Ease easeType = Engine::Ease::Linear;
    std::function<void()> onCompleted; // may be empty
};
