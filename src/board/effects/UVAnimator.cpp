#include "board/effects/UVAnimator.hpp"

#include "board/data/GameTime.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

constexpr float kPushSeconds = 0.8f;
// A push's timer is a sum of float steps; this close to its end counts as the end.
constexpr float kTimeEpsilon = 1e-5f;
constexpr float kPowerScale = 0.001f;

} // namespace

void UVAnimator::Init()
{
    if (!_spriteRenderer) {
        Engine::Transform* parent = transform().parent();
        Engine::GameObject& from = parent ? parent->gameObject() : gameObject();
        _spriteRenderer = from.GetComponentInChildren<Engine::SpriteRenderer>(true);
    }
    if (!_originMaterial && _spriteRenderer)
        _originMaterial = _spriteRenderer->sharedMaterial();
    InitShaderParams();
    isDirty_ = false;
}

void UVAnimator::InitShaderParams()
{
    _uvMoveBehaviours.clear();
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->SetSharedMaterial(_originMaterial);
}

void UVAnimator::BounceMove(Engine::Vector2, float power, Engine::Vector2 direction)
{
    float sin = 0.f;
    float cos = 0.f;
    if (direction == Engine::Vector2 { 0.f, -1.f })
        cos = 1.f;
    else if (direction == Engine::Vector2 { 0.f, 1.f })
        cos = -1.f;
    else if (direction == Engine::Vector2 { -1.f, 0.f })
        sin = 1.f;
    else if (direction == Engine::Vector2 { 1.f, 0.f })
        sin = -1.f;
    AddPush(BounceCurve, power, sin, cos);
}

void UVAnimator::BoomMove(Engine::Vector2 blastPosition, Engine::Vector2 piecePosition, float power)
{
    AddPushAway(BoomCurve, blastPosition, piecePosition, power);
}

void UVAnimator::AirPlaneBoomMove(Engine::Vector2 blastPosition, Engine::Vector2 piecePosition, float power)
{
    AddPushAway(AirPlaneBoomCurve, blastPosition, piecePosition, power);
}

void UVAnimator::StripBoomMove(Engine::Vector2 blastPosition, Engine::Vector2 piecePosition, float power)
{
    AddPushAway(StripBoomCurve, blastPosition, piecePosition, power);
}

void UVAnimator::AddPushAway(const Engine::AnimationCurve& curve, Engine::Vector2 blastPosition,
    Engine::Vector2 piecePosition, float power)
{
    const Engine::Vector2 d = piecePosition - blastPosition;
    const float length = d.Magnitude();
    if (length <= 0.000001f)
        return;
    AddPush(curve, power, d.x / length, d.y / length);
}

void UVAnimator::AddPush(const Engine::AnimationCurve& curve, float power, float sin, float cos)
{
    _uvMoveBehaviours.push_back({ 0.f, sin, cos, power, curve });
    isDirty_ = true;
}

void UVAnimator::FixedUpdate()
{
    if (!isDirty_)
        return;
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (_uvMoveBehaviours.empty()) {
        if (renderer)
            renderer->SetSharedMaterial(_originMaterial);
        isDirty_ = false;
        return;
    }
    float x = 0.f;
    float y = 0.f;
    const float step = GameTime::fixedDeltaTime();
    for (auto it = _uvMoveBehaviours.begin(); it != _uvMoveBehaviours.end();) {
        it->Timer += step;
        if (it->Timer + kTimeEpsilon >= kPushSeconds) {
            it = _uvMoveBehaviours.erase(it);
            continue;
        }
        const float v = it->Curve.Evaluate(it->Timer);
        x += v * (it->Power * kPowerScale) * it->Sin;
        y += v * (it->Power * kPowerScale) * it->Cos;
        ++it;
    }
    if (renderer) {
        renderer->material().SetFloat("_BoomOffsetX", x);
        renderer->material().SetFloat("_BoomOffsetY", -y);
    }
}

void UVAnimator::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("UVAnimator", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* animator = object.AddComponent<UVAnimator>();
        Engine::Json::ReadField(fields, "BounceCurve", animator->BounceCurve);
        Engine::Json::ReadField(fields, "BoomCurve", animator->BoomCurve);
        Engine::Json::ReadField(fields, "AirPlaneBoomCurve", animator->AirPlaneBoomCurve);
        Engine::Json::ReadField(fields, "StripBoomCurve", animator->StripBoomCurve);
    });
}

} // namespace MatchCore
