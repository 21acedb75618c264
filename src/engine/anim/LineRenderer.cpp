#include "engine/anim/LineRenderer.hpp"

#include "engine/anim/EffectShapes.hpp"
#include "engine/anim/RendererFields.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace Engine {

void LineRenderer::SetPositionCount(int count)
{
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index >= 0 && index < positionCount())
        positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3 {};
}

void LineRenderer::Emit(DrawList& list)
{
    LineStrip strip { {}, {}, startWidth, endWidth, startColor, endColor, loop };
    std::size_t n = positions_.size();
    std::size_t segments = n < 2 ? 1 : (loop ? n : n - 1);
    for (std::size_t i = 0; i < n; ++i) {
        strip.points.push_back(positions_[i].XY());
        strip.along.push_back(static_cast<float>(i) / static_cast<float>(segments));
    }
    DrawItem base = BaseItem();
    if (useWorldSpace)
        base.transform = Affine2::Identity();
    strip.Emit(base, list);
}

void LineRenderer::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("LineRenderer", [](GameObject& object, const nlohmann::json& fields) {
        auto* line = object.AddComponent<LineRenderer>();
        Json::ReadField(fields, "startWidth", line->startWidth);
        Json::ReadField(fields, "endWidth", line->endWidth);
        TemplateFields::ReadColor(fields, "startColor", line->startColor);
        TemplateFields::ReadColor(fields, "endColor", line->endColor);
        Json::ReadField(fields, "useWorldSpace", line->useWorldSpace);
        Json::ReadField(fields, "loop", line->loop);
        std::vector<std::vector<float>> points;
        Json::ReadField(fields, "positions", points);
        for (const auto& p : points)
            if (p.size() >= 2)
                line->positions_.push_back({ p[0], p[1], p.size() > 2 ? p[2] : 0.f });
        ReadRendererFields(fields, *line);
    });
}

} // namespace Engine
