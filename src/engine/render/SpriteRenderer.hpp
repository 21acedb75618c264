#pragma once

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

#include <memory>

namespace Engine {

class ComponentFactory;

// Draws one sprite at its object's transform: the sprite's rectangle around its pivot, in scene
// units (sprite pixels / pixels per unit), tinted by `color`. Flipping mirrors the picture about
// the pivot. Sliced mode draws `size` (scene units) as a nine-patch by the sprite's border.
class SpriteRenderer final : public Renderer {
public:
    enum class DrawMode { Simple, Sliced };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    DrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
    // The drawn size in sliced mode, scene units.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // Nothing is drawn without a sprite.
    void Emit(DrawList& list) override;

    // Registers "SpriteRenderer" for templates. Fields (all optional): "sprite" (a sprite name,
    // resolved through RenderSystem::ResolveSprite),
    // "color" ([r, g, b, a], 0..1), "flipX", "flipY", "sortingLayerName", "sortingOrder",
    // "drawMode" ("Simple" or "Sliced"), "size" ([w, h]), "shader" (a shader name; the renderer
    // gets a material of its own with it).
    static void RegisterTemplateType(ComponentFactory& factory);

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    Vector2 size_ { 1.f, 1.f };
};

} // namespace Engine
