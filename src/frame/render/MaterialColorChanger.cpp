#include "frame/render/MaterialColorChanger.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

void MaterialColorChanger::Awake()
{
    Engine::Renderer* renderer = gameObject().GetComponent<Engine::Renderer>();
    renderer_ = renderer;
    if (renderer) {
        renderer->material();
        material_ = renderer->sharedMaterial();
    }
}

void MaterialColorChanger::Update()
{
    if (material_ && renderer_)
        material_->SetColor("_TintColor", color);
}

void MaterialColorChanger::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("MaterialColorChanger", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* changer = object.AddComponent<MaterialColorChanger>();
        Engine::TemplateFields::ReadColor(fields, "color", changer->color);
    });
}
