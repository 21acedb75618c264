#pragma once

#include "engine/render/Affine2.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// The base of every component that draws in the scene (sprites, and whatever else draws through
// the render system). While live it is drawn each frame on its object's render layer, by the
// cameras whose culling mask holds that layer, sorted by sorting layer and order.
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is logged and sorts as "Default".
    void SetSortingLayerName(std::string name);
    int sortingLayerValue() const { return sortingLayerValue_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Only what lies inside this scene rectangle is drawn (none: everything); a mask for things
    // that must not show past an edge.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void SetClipRect(std::optional<Rect> worldRect) { clipRect_ = worldRect; }

    // The material shared with other renderers (null: "Sprites/Default").
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first use a copy of the shared one (or a default one),
    // which then replaces it for this renderer only.
    Material& material();

    // The map from this object's local space to the scene, through every parent.
    const Affine2& LocalToWorld() const { return transform().localToWorldMatrix(); }

    // Called by the render system once per frame while live, before the frame is drawn: adds
    // what this renderer shows to `list`, in world space on the object's layer.
    virtual void Emit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // An item with this renderer's layer, sorting, material and world transform; the caller
    // fills colour and shape.
    DrawItem BaseItem() const;

private:
    friend class RenderSystem;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    std::size_t renderSlot_ = kNoSlot; // the render system's list index while signed in
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownMaterial_ = false;
    std::optional<Rect> clipRect_;
};

} // namespace Engine
