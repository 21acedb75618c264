#include "engine/render/Renderer.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

void Renderer::SetSortingLayerName(std::string name)
{
    sortingLayerValue_ = SortingLayer::GetLayerValueFromName(name);
    sortingLayerName_ = SortingLayer::Exists(name) ? std::move(name) : "Default";
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    sharedMaterial_ = std::move(material);
    ownMaterial_ = false;
}

Material& Renderer::material()
{
    if (!ownMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *sharedMaterial_;
}

void Renderer::OnEnable()
{
    RenderSystem::Instance().Register(*this);
}

void Renderer::OnDisable()
{
    // Scene teardown at quit must not make a render system just to sign out of it.
    if (Runtime::Current().Has<RenderSystem>())
        RenderSystem::Instance().Unregister(*this);
}

DrawItem Renderer::BaseItem() const
{
    DrawItem item;
    item.space = DrawSpace::World;
    item.layer = gameObject().layer();
    item.sortingLayer = sortingLayerValue_;
    item.sortingOrder = sortingOrder_;
    item.transform = LocalToWorld();
    item.material = sharedMaterial_;
    item.clip = clipRect_;
    return item;
}

} // namespace Engine
