#include "frame/render/StressReceiver.hpp"

#include "engine/core/PerlinNoise.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace {
// How fast the noise is walked: samples per game second.
constexpr float kNoiseSpeed = 25.f;

void ReadVector3(const nlohmann::json& fields, const char* key, Engine::Vector3& out)
{
    std::vector<float> v;
    Engine::Json::ReadField(fields, key, v);
    if (v.size() == 3)
        out = { v[0], v[1], v[2] };
    else if (!v.empty())
        Engine::Json::ReportBadField(key, "expected [x, y, z]");
}
} // namespace

void StressReceiver::InduceStress(float stress, float fade, float duration)
{
    _trauma = Engine::Mathf::Clamp01(stress);
    _duration = duration;
    TraumaExponent = fade;
    _timer = 0.f;
}

void StressReceiver::Update()
{
    if (_duration == 0.f)
        return;
    float curve = FadeCurve.Evaluate(_timer / _duration);
    _timer += Engine::Time::Instance().DeltaTime();
    float shake = curve * _trauma;
    Engine::Transform& t = transform();
    if (shake > 0.f) {
        float time = static_cast<float>(Engine::Time::Instance().GameTime()) * kNoiseSpeed;
        auto n = [&](int k) { return 2.f * Engine::PerlinNoise(static_cast<float>(k), time) - 1.f; };
        Engine::Vector3 move { MaximumTranslationShake.x * n(0), MaximumTranslationShake.y * n(1),
            MaximumTranslationShake.z * n(2) };
        Engine::Vector3 turn { MaximumAngularShake.x * n(3), MaximumAngularShake.y * n(4),
            MaximumAngularShake.z * n(5) };
        move = move * shake;
        turn = turn * shake;
        t.SetLocalPosition(t.localPosition() - _lastPosition + move);
        t.SetLocalRotation(t.localRotation() - _lastRotation.z + turn.z);
        _lastPosition = move;
        _lastRotation = turn;
    } else if (_lastPosition != Engine::Vector3 {} || _lastRotation != Engine::Vector3 {}) {
        t.SetLocalPosition(t.localPosition() - _lastPosition);
        t.SetLocalRotation(t.localRotation() - _lastRotation.z);
        _lastPosition = {};
        _lastRotation = {};
    }
}

void StressReceiver::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("StressReceiver", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* receiver = object.AddComponent<StressReceiver>();
        Engine::Json::ReadField(fields, "TraumaExponent", receiver->TraumaExponent);
        ReadVector3(fields, "MaximumAngularShake", receiver->MaximumAngularShake);
        ReadVector3(fields, "MaximumTranslationShake", receiver->MaximumTranslationShake);
        Engine::Json::ReadField(fields, "FadeCurve", receiver->FadeCurve);
    });
}
