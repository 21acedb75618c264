#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>

namespace Engine {

// Pixels kept unscaled at each edge when a sprite is drawn sliced (nine-patch).
struct SpriteBorder {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;

    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
};

// A named rectangle of an atlas page. Immutable once its atlas is loaded; shared by the atlas and
// everyone who draws it, so a sprite stays drawable after its atlas is released.
struct Sprite final {
    std::string name; // the whole sprite name, atlas prefix included
    std::shared_ptr<Texture> texture; // the page
    Rect rect; // pixels in the page; x, y is the top-left corner
    Vector2 pivot { 0.5f, 0.5f }; // 0..1 of the rect, from its bottom-left corner
    float pixelsPerUnit = 100.f; // sprite pixels per scene unit
    SpriteBorder border; // pixels, for sliced drawing

    // Size in scene units when drawn at scale one.
    Vector2 UnitSize() const { return { rect.width / pixelsPerUnit, rect.height / pixelsPerUnit }; }
    // The rectangle in scene units relative to the pivot, as a sprite renderer draws it.
    Rect LocalBounds() const
    {
        Vector2 size = UnitSize();
        return { -pivot.x * size.x, -pivot.y * size.y, size.x, size.y };
    }
};

} // namespace Engine
