/*
 * Moves one coin object along a curved path and then removes it. The constructor settles the
 * control point, StartFly samples the curve and waits out the delay, and DoPath turns the samples
 * into a tween sequence with the clean-up at its end. A shared_ptr must own the object before
 * StartFly, since the callbacks hold a reference from shared_from_this.
 */
#include "ui/CollectCoinCurve.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/tween/BezierUtils.hpp"

#include <cmath>

namespace HotfixModule {

CollectCoinCurve::CollectCoinCurve(
    Engine::GameObject* effect, Engine::Vector3 start, Engine::Vector3 end, float delaySeconds)
    : effectObj(effect)
    , startPos(start)
    , endPos(end)
    , delay(delaySeconds)
{
    float d = startPos.x < endPos.x ? -1.f : 1.f;
    if (std::abs(startPos.x - endPos.x) < 0.1f)
        d = Engine::Random::Instance().Range(0, 2) != 0 ? -1.f : 1.f;
    // The control point lies half the flight's length off its middle, square to the way. From
    // (0,0) to (4,0), side is (0,4) and the control point (2,2); flown back, it is (2,2) again.
    const Engine::Vector3 middle = (startPos + endPos) * 0.5f;
    const float length = Engine::Vector3::Distance(startPos, endPos);
    const Engine::Vector3 way = endPos - startPos;
    // The way turned a quarter about (0, 0, -d).
    const Engine::Vector3 side
        = d > 0.f ? Engine::Vector3 { way.y, -way.x, 0.f } : Engine::Vector3 { -way.y, way.x, 0.f };
    const float sideLength = side.Magnitude();
    // With the same x and y at both ends there is no side to scale, so the middle serves and
    // nothing is divided by zero.
    controlPos = sideLength > 0.f ? middle + side * (length * 0.5f / sideLength) : middle;
}

void CollectCoinCurve::StartFly()
{
    const std::vector<Engine::Vector3> points
        = BezierUtils::GetCubicBeizerList(startPos, controlPos, endPos, kPathPoints);
    auto self = shared_from_this();
    auto wait = Engine::TweenEngine::Instance().CreateSequence();
    wait->AppendInterval(delay);
    wait->AppendCallback([self, points] { self->DoPath(points, kFlySeconds); });
}

void CollectCoinCurve::DoPath(const std::vector<Engine::Vector3>& points, float duration)
{
    Engine::GameObject* coin = effectObj.Get();
    if (!coin || points.empty())
        return;
    coin->transform().SetPosition(points.front());
    auto path = Engine::TweenEngine::Instance().CreateSequence();
    // The first point is the starting place, so 15 points make 14 legs, about 0.036 s each in a
    // 0.5 s flight.
    const float leg = points.size() > 1 ? duration / static_cast<float>(points.size() - 1) : 0.f;
    for (size_t i = 1; i < points.size(); ++i) {
        auto move = Engine::DOMove(coin->transform(), points[i], leg);
        move->SetEase(Engine::Ease::Linear);
        path->Append(move);
    }
    auto self = shared_from_this();
    path->AppendCallback([self] {
        if (Engine::GameObject* done = self->effectObj.Get())
            done->SetActive(false);
    });
    path->AppendInterval(1.f);
    path->AppendCallback([self] { Engine::GameObject::Destroy(self->effectObj.Get()); });
}

} // namespace HotfixModule
