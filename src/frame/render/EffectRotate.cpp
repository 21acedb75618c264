#include "frame/render/EffectRotate.hpp"

#include "engine/core/Time.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

void EffectRotate::Update()
{
    Engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + SpeedZ * Engine::Time::Instance().UnscaledDeltaTime());
}

void EffectRotate::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("EffectRotate", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* rotate = object.AddComponent<EffectRotate>();
        Engine::Json::ReadField(fields, "SpeedX", rotate->SpeedX);
        Engine::Json::ReadField(fields, "SpeedY", rotate->SpeedY);
        Engine::Json::ReadField(fields, "SpeedZ", rotate->SpeedZ);
    });
}
