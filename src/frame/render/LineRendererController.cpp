#include "frame/render/LineRendererController.hpp"

#include "engine/anim/LineRenderer.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

void LineRendererController::Awake()
{
    lineRenderer_ = gameObject().GetComponent<Engine::LineRenderer>();
}

void LineRendererController::Update()
{
    if (Engine::LineRenderer* line = lineRenderer_.Get()) {
        line->startWidth = width;
        line->endWidth = width;
    }
}

void LineRendererController::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("LineRendererController", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* controller = object.AddComponent<LineRendererController>();
        Engine::Json::ReadField(fields, "width", controller->width);
    });
}
