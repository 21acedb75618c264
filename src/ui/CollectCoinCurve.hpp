#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <memory>
#include <vector>

namespace HotfixModule {

// One coin flying along a curve from where coins were earned to the coin counter: after `delay`
// seconds it moves through 15 points of the curve start - control - end in kFlySeconds
// (straight, equal-time legs), then goes inactive and is destroyed a second later. The curve
// bulges to the left of the way when the coin flies right and to the right when it flies left;
// a vertical flight picks a side at random. Keeps itself alive until its coin is gone. Main
// thread only.
class CollectCoinCurve final : public std::enable_shared_from_this<CollectCoinCurve> {
public:
    static constexpr int kPathPoints = 15;
    static constexpr float kFlySeconds = 0.5f;

    CollectCoinCurve(
        Engine::GameObject* effectObj, Engine::Vector3 startPos, Engine::Vector3 endPos, float delay);

    void StartFly();

    Engine::Vector3 ControlPos() const { return controlPos; }

private:
    void DoPath(const std::vector<Engine::Vector3>& points, float duration);

    Engine::ObjectRef effectObj;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    Engine::Vector3 controlPos;
    float delay;
};

} // namespace HotfixModule
