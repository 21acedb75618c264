#include "engine/render/CameraView.hpp"

#include <algorithm>

namespace Engine {

Rect CameraView::PixelRect(Vector2 screenSize) const
{
    return { viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
        viewport.height * screenSize.y };
}

float CameraView::Aspect(Vector2 screenSize) const
{
    Rect px = PixelRect(screenSize);
    return px.height > 0.f ? px.width / px.height : 1.f;
}

float CameraView::PixelsPerUnit(Vector2 screenSize) const
{
    return orthographicSize > 0.f ? PixelRect(screenSize).height / (2.f * orthographicSize) : 0.f;
}

Affine2 CameraView::WorldToScreen(Vector2 screenSize) const
{
    float ppu = PixelsPerUnit(screenSize);
    return Affine2::Translate(PixelRect(screenSize).Center()) * Affine2::Scale({ ppu, ppu })
        * Affine2::Rotate(-rotation) * Affine2::Translate(-position);
}

Affine2 CameraView::ScreenToWorld(Vector2 screenSize) const
{
    // Built from the inverse steps rather than by inverting, so dyadic values stay exact.
    float ppu = PixelsPerUnit(screenSize);
    float unitsPerPixel = ppu > 0.f ? 1.f / ppu : 0.f;
    return Affine2::Translate(position) * Affine2::Rotate(rotation)
        * Affine2::Scale({ unitsPerPixel, unitsPerPixel })
        * Affine2::Translate(-PixelRect(screenSize).Center());
}

Vector2 CameraView::WorldToScreenPoint(Vector2 world, Vector2 screenSize) const
{
    return WorldToScreen(screenSize).Apply(world);
}

Vector2 CameraView::ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const
{
    return ScreenToWorld(screenSize).Apply(screen);
}

Rect CameraView::WorldBounds(Vector2 screenSize) const
{
    Rect px = PixelRect(screenSize);
    Affine2 toWorld = ScreenToWorld(screenSize);
    Vector2 corners[4] = { toWorld.Apply({ px.x, px.y }), toWorld.Apply({ px.x + px.width, px.y }),
        toWorld.Apply({ px.x, px.y + px.height }), toWorld.Apply({ px.x + px.width, px.y + px.height }) };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return { minX, minY, maxX - minX, maxY - minY };
}

} // namespace Engine
