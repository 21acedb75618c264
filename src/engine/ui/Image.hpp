#pragma once

#include "engine/ui/Graphic.hpp"

#include <memory>

namespace Engine {
struct Sprite;
class Material;
} // namespace Engine

namespace Engine::UI {

// A picture (or, without a sprite, a plain rectangle of its colour) filling its rectangle.
// A filled image shows only the fraction `fillAmount` of itself.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Where the filled part starts. Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top.
    using FillOrigin = int;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // None: the default sprite material.
    const std::shared_ptr<const Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // 0..1, clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    // A quad of the rectangle (the filled part of it), textured by the sprite when it has a
    // picture, else plain.
    void Emit(DrawItem item, DrawList& list) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const Material> material_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.f;
};

} // namespace Engine::UI
