#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/RenderSystem.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace Engine {

void SpriteRenderer::Emit(DrawList& list)
{
    if (!sprite_)
        return;
    DrawItem item = BaseItem();
    item.color = color_;
    QuadShape quad;
    quad.sprite = sprite_;
    Rect bounds = sprite_->LocalBounds();
    if (drawMode_ == DrawMode::Sliced) {
        bounds = { -sprite_->pivot.x * size_.x, -sprite_->pivot.y * size_.y, size_.x, size_.y };
        quad.sliced = true;
        quad.borderScale = 1.f / sprite_->pixelsPerUnit;
    }
    // Mirroring about the pivot: the rectangle flips side, the picture flips inside it.
    if (flipX_)
        bounds.x = -(bounds.x + bounds.width);
    if (flipY_)
        bounds.y = -(bounds.y + bounds.height);
    quad.rect = bounds;
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    item.shape = std::move(quad);
    list.Add(std::move(item));
}

void SpriteRenderer::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("SpriteRenderer", [](GameObject& object, const nlohmann::json& fields) {
        SpriteRenderer* renderer = object.AddComponent<SpriteRenderer>();
        std::string spriteName;
        Json::ReadField(fields, "sprite", spriteName);
        if (!spriteName.empty())
            renderer->SetSprite(RenderSystem::Instance().ResolveSprite(spriteName));
        TemplateFields::ReadColor(fields, "color", renderer->color_);
        Json::ReadField(fields, "flipX", renderer->flipX_);
        Json::ReadField(fields, "flipY", renderer->flipY_);
        std::string sortingLayer = renderer->sortingLayerName();
        Json::ReadField(fields, "sortingLayerName", sortingLayer);
        renderer->SetSortingLayerName(sortingLayer);
        int order = renderer->sortingOrder();
        Json::ReadField(fields, "sortingOrder", order);
        renderer->SetSortingOrder(order);
        TemplateFields::ReadEnum(fields, "drawMode", renderer->drawMode_,
            { { "Simple", DrawMode::Simple }, { "Sliced", DrawMode::Sliced } });
        TemplateFields::ReadVector2(fields, "size", renderer->size_);
        std::string shader;
        Json::ReadField(fields, "shader", shader);
        if (!shader.empty())
            renderer->SetSharedMaterial(std::make_shared<Material>(shader));
    });
}

} // namespace Engine
