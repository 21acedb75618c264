#include "engine/anim/TrailRenderer.hpp"

#include "engine/anim/EffectShapes.hpp"
#include "engine/anim/RendererFields.hpp"
#include "engine/core/Time.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace Engine {

void TrailRenderer::LateUpdate()
{
    float dt = Time::Instance().DeltaTime();
    for (Point& p : points_)
        p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
    Vector2 here = transform().position().XY();
    if (emitting
        && (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance))
        points_.push_back({ here, 0.f });
}

void TrailRenderer::Emit(DrawList& list)
{
    LineStrip strip { {}, {}, startWidth, endWidth, startColor, endColor, false };
    for (const Point& p : points_) {
        strip.points.push_back(p.position);
        strip.along.push_back(time > 0.f ? p.age / time : 1.f); // 0 at the object
    }
    DrawItem base = BaseItem();
    base.transform = Affine2::Identity(); // the points are world positions
    strip.Emit(base, list);
}

void TrailRenderer::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("TrailRenderer", [](GameObject& object, const nlohmann::json& fields) {
        auto* trail = object.AddComponent<TrailRenderer>();
        Json::ReadField(fields, "time", trail->time);
        Json::ReadField(fields, "minVertexDistance", trail->minVertexDistance);
        Json::ReadField(fields, "startWidth", trail->startWidth);
        Json::ReadField(fields, "endWidth", trail->endWidth);
        TemplateFields::ReadColor(fields, "startColor", trail->startColor);
        TemplateFields::ReadColor(fields, "endColor", trail->endColor);
        Json::ReadField(fields, "emitting", trail->emitting);
        ReadRendererFields(fields, *trail);
    });
}

} // namespace Engine
